/*
 * Draws a clock and battery readout that keeps itself current. The constructor loads the view,
 * draws it once so that no placeholder shows, then repeats the same pass on the shared scheduler.
 * Each pass asks the clock function and the host afresh; only the bar's full size is kept between
 * passes.
 */
#include "host/startup/StatusBar.h"

#include "core/Scheduler.h"
#include "host/Commander.h"
#include "ui/toolkit/Templates.h"

namespace brivane {

using namespace ui;

StatusBar::StatusBar(const View& parent, Clock clock) : clock_(std::move(clock)) {
    if (!clock_)
        clock_ = [] { return QTime::currentTime(); };
    Load(Templates::ModuleUrl(QStringLiteral("startup"), QStringLiteral("StatusBar.qml")),
         NameTable(QStringLiteral("StatusBar"))
             .Add(QStringLiteral("timeText"), timeText)
             .Add(QStringLiteral("power"), power)
             .Add(QStringLiteral("rect"), rect),
         parent.Item());
    Refresh();
    disposables += Scheduler::Shared().Every(kRefreshMs, [this] { Refresh(); });
}

StatusBar::~StatusBar() = default;

int StatusBar::GetBatteryLevel() {
    return Commander::HasShared() ? Commander::Shared().Power() : 100;
}

QString StatusBar::ClockText(const QTime& time) {
    int hour = time.hour() % 12;
    if (hour == 0)
        hour = 12;
    return QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(time.minute(), 2, 10, QLatin1Char('0'));
}

void StatusBar::Refresh() {
    // Negative means not measured yet. The size is taken once, before the first resize below;
    // measuring on each pass would shrink the bar repeatedly (at 50%, 40 would become 20, then
    // 10).
    if (width < 0) {
        width = rect.Width();
        height = rect.Height();
    }
    timeText.SetText(ClockText(clock_()));
    const int level = std::clamp(GetBatteryLevel(), 0, 100);
    power.SetText(QString::number(level) + QLatin1Char('%'));
    if (QQuickItem* bar = rect.Item())
        bar->setSize({width * level / 100.0, height});
}

} // namespace brivane
