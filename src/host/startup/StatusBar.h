#pragma once

#include "ui/toolkit/Image.h"
#include "ui/toolkit/Text.h"
#include "ui/toolkit/ViewBase.h"

#include <QSizeF>
#include <QTime>

#include <functional>

namespace brivane {

/// The clock and battery of the table's top bar: the local time as "hh:mm" (12-hour, no
/// AM/PM mark), the battery level with "%", and the battery bar drawn at that share of its
/// full width. Refreshed when shown and then once a second (the clock shows minutes and the
/// level changes slowly; redrawing every frame would keep the frame clock busy for nothing).
class StatusBar : public ui::ViewBase {
public:
    using Clock = std::function<QTime()>;
    static constexpr int kRefreshMs = 1000;

    /// Makes the bar under `parent`; `clock` gives the local time (the system's by default).
    explicit StatusBar(const ui::View& parent, Clock clock = {});
    ~StatusBar() override;

    /// The battery level from the host.
    static int GetBatteryLevel();
    /// "hh:mm" on a 12-hour clock: 00:30 → "12:30", 13:05 → "01:05".
    static QString ClockText(const QTime& time);

    /// Redraws the clock and the battery.
    void Refresh();

    ui::Text timeText, power;
    ui::Image rect;
    /// The battery bar's full size, taken when first shown.
    double width = -1, height = -1;

private:
    Clock clock_;
};

} // namespace brivane
