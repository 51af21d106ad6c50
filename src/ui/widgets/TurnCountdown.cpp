/*
 * Counts a turn down in frame steps, while a separate one-second timer drives the ticks. Step
 * starts the tick chain once per countdown, and Click then rearms itself. Both check activated_,
 * which Stop clears before dropping the timers.
 */
#include "ui/widgets/TurnCountdown.h"

#include "core/Scheduler.h"

#include <algorithm>

namespace brivane {

TurnCountdown::TurnCountdown(Outputs outputs) : outputs_(std::move(outputs)) {}

TurnCountdown::~TurnCountdown() = default;

double TurnCountdown::StartFraction(double left, int thinkTime) {
    // With 5 seconds left of 20 this gives 0.25; with 12 left of 10 the total becomes 12 and the
    // ring starts full.
    const double total = std::max<double>(thinkTime, left);
    return total > 0 ? left / total : 0;
}

bool TurnCountdown::Start(double left, int thinkTime, bool enableTick) {
    Stop();
    enableTick_ = enableTick;
    if (left < 0)
        return false;
    activated_ = true;
    warned_ = false;
    time_ = left;
    total_ = std::max<double>(thinkTime, left);
    frames_ = Scheduler::Shared().OnFrame([this](double dt) { Step(dt); });
    return true;
}

void TurnCountdown::Stop() {
    activated_ = false;
    frames_.Dispose();
    clickTimer_.Dispose();
}

void TurnCountdown::Step(double dt) {
    // The step that reaches zero still reports its fill, which may be slightly negative; the next
    // frame ends the countdown.
    if (time_ <= 0 || !activated_) {
        activated_ = false;
        frames_.Dispose();
        return;
    }
    time_ -= dt;
    if (outputs_.Fill)
        outputs_.Fill(total_ > 0 ? time_ / total_ : 0, time_);
    if (!warned_ && enableTick_ && time_ <= TickTime) {
        warned_ = true;
        // The Fill handler may have called Stop, so activated_ is checked again.
        if (activated_ && outputs_.Sound)
            outputs_.Sound(QStringLiteral("half_time"));
        Click();
    }
}

void TurnCountdown::Click() {
    if (!activated_ || time_ > TickTime)
        return;
    if (outputs_.Sound)
        outputs_.Sound(QStringLiteral("time"));
    if (time_ <= VibraTime && outputs_.Vibrate)
        outputs_.Vibrate(VibrateMs);
    clickTimer_ = Scheduler::Shared().After(1000, [this] { Click(); });
}

} // namespace brivane
