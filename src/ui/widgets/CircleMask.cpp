/*
 * Draws the turn countdown over an avatar. Enable shows the ring and number and starts the
 * countdown, whose callbacks drive SetFillAmount, the sounds and the vibration. SetFillAmount
 * turns the fraction into a stepped fill, a colour and whole seconds. Disable, or the avatar
 * becoming invisible, stops the countdown.
 */
#include "ui/widgets/CircleMask.h"

#include "host/Vibration.h"
#include "state/GameData.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/Templates.h"
#include "ui/widgets/RingArc.h"

#include <QQuickItem>

#include <algorithm>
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
                      // Looked up at each call, so a vibrator installed later also serves rings
                      // already made; an empty one means no vibration.
                      if (InstalledVibrator())
                          InstalledVibrator()(ms);
                  }}) {
    ui::View ringArea;
    Load(ui::Templates::UiUrl(QStringLiteral("widgets/CircleMask.qml")),
         ui::NameTable(QStringLiteral("CircleMask"))
             .Add(QStringLiteral("ringArea"), ringArea)
             .Add(QStringLiteral("Number"), numberText_),
         avatar.Item());
    if (QQuickItem* area = ringArea.Item()) {
        auto* ring = new ui::RingArc(area, area->property("radius").toDouble(), area->property("lineWidth").toDouble());
        ring->setObjectName(QStringLiteral("proImage"));
        proImage_ = ui::Image(ring);
    }
    SetEnabled(false);
    // A hidden avatar has nobody thinking behind it.
    if (QQuickItem* item = avatar.Item())
        visibility_ = QObject::connect(item, &QQuickItem::visibleChanged, item, [this, item] {
            // The signal also comes when the avatar reappears, but a stopped countdown is not
            // resumed then.
            if (!item->isVisible())
                countdown_.Stop();
        });
}

CircleMask::~CircleMask() {
    // The connection belongs to the avatar item, which may outlive this ring, while its lambda
    // uses `this`.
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
    // Must follow the SetEnabled above, which turns the number back on.
    if (fraction <= 0)
        numberText_.Hide();
    // The colour comes from the stepped value too, so it can change only when the ring's end
    // moves.
    const double shown = Stepped(fraction);
    proImage_.SetFillAmount(shown);
    // Green until half-time, then warning colours: the last seconds must catch the eye.
    const QColor colour = RingColor(1 - shown);
    proImage_.SetColor(colour);
    numberText_.SetColor(colour);
    numberText_.SetText(QString::number(static_cast<int>(std::ceil(secondsLeft))));
}

namespace {
const QColor kGreen(0x69, 0xF0, 0xAE);
const QColor kAmber(0xFF, 0xD7, 0x40);
const QColor kRed(0xFF, 0x52, 0x52);

QColor Mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}
} // namespace

double CircleMask::Stepped(double fraction) {
    // Rounding up keeps a sliver of ring until the fraction reaches 0: 0.501 × 240 = 120.24
    // becomes 121 steps, about 0.504.
    return std::ceil(std::clamp(fraction, 0.0, 1.0) * RingSteps) / RingSteps;
}

QColor CircleMask::RingColor(double progress) {
    // In steps the eye cannot tell apart, so that between them the ring repaints only where
    // its end moves, not its whole length for a change of colour.
    constexpr double kSteps = 24;
    // Progress 0.27 gives 6.48, floored to 6, so t = 0.25: halfway from green to amber. Progress
    // 0.75 gives t = 0.75, halfway from amber to red.
    const double t = std::floor(std::clamp(progress, 0.0, 1.0) * kSteps) / kSteps;
    return t < 0.5 ? Mix(kGreen, kAmber, t * 2) : Mix(kAmber, kRed, (t - 0.5) * 2);
}

void CircleMask::SetTextColor(const QColor& color) {
    numberText_.SetColor(color);
}

} // namespace brivane
