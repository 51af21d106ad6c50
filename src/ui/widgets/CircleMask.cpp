#include "ui/widgets/CircleMask.h"

#include "host/Vibration.h"
#include "state/GameData.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/Templates.h"

#include <QQuickItem>

#include <cmath>

namespace brivane {

namespace {
CircleMask::Vibrator& InstalledVibrator() {
    static CircleMask::Vibrator vibrator = [](int ms) { Vibration::Vibrate(ms); };
    return vibrator;
}
} // namespace

CircleMask::Vibrator CircleMask::SetVibrator(Vibrator vibrator) {
    return std::exchange(InstalledVibrator(), std::move(vibrator));
}

CircleMask::CircleMask(const ui::View& avatar)
    : countdown_({[this](double fraction, double left) { SetFillAmount(fraction, left); },
                  [](const QString& sound) { G::PlaySound(sound); },
                  [](int ms) {
                      if (InstalledVibrator())
                          InstalledVibrator()(ms);
                  }}) {
    Load(ui::Templates::UiUrl(QStringLiteral("widgets/CircleMask.qml")),
         ui::NameTable(QStringLiteral("CircleMask"))
             .Add(QStringLiteral("proImage"), proImage_)
             .Add(QStringLiteral("Number"), numberText_),
         avatar.Item());
    SetEnabled(false);
    // A hidden avatar has nobody thinking behind it.
    if (QQuickItem* item = avatar.Item())
        visibility_ = QObject::connect(item, &QQuickItem::visibleChanged, item, [this, item] {
            if (!item->isVisible())
                countdown_.Stop();
        });
}

CircleMask::~CircleMask() {
    QObject::disconnect(visibility_);
}

void CircleMask::SetEnabled(bool enabled) {
    proImage_.SetEnabled(enabled);
    numberText_.SetActive(enabled);
}

void CircleMask::Enable(double secondsLeft, bool tick) {
    if (secondsLeft >= 0)
        SetEnabled(true);
    // A negative start only stops the running countdown.
    countdown_.Start(secondsLeft, GameData::Shared().ThinkTime, tick);
}

void CircleMask::Disable() {
    countdown_.Stop();
    SetEnabled(false);
}

void CircleMask::SetFillAmount(double fraction, double secondsLeft) {
    if (!proImage_.ActiveSelf())
        SetEnabled(true);
    if (fraction <= 0)
        numberText_.Hide();
    proImage_.SetFillAmount(fraction);
    numberText_.SetText(QString::number(static_cast<int>(std::ceil(secondsLeft))));
}

void CircleMask::SetTextColor(const QColor& color) {
    numberText_.SetColor(color);
}

} // namespace brivane
