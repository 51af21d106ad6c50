#pragma once

#include "core/Disposable.h"

#include <QString>

#include <functional>

namespace brivane {

/// The clock behind the turn ring: counts a player's thinking time down on the scheduler's
/// frame steps, reports the ring's fill after each step, and in the last `TickTime` seconds
/// plays the warning and one tick a second, vibrating in the last `VibraTime` seconds.
/// The ring is measured against the larger of the room's think time and the seconds left,
/// so a countdown resumed late starts partly empty.
class TurnCountdown {
public:
    static constexpr int TickTime = 8;
    static constexpr int VibraTime = 3;
    static constexpr int VibrateMs = 500;

    /// What the countdown asks of its view.
    struct Outputs {
        std::function<void(double fraction, double secondsLeft)> Fill; ///< after every step
        std::function<void(const QString& sound)> Sound;               ///< "half_time", "time"
        std::function<void(int ms)> Vibrate;
    };

    explicit TurnCountdown(Outputs outputs);
    ~TurnCountdown();
    TurnCountdown(const TurnCountdown&) = delete;
    TurnCountdown& operator=(const TurnCountdown&) = delete;

    /// Stops a running countdown and starts one of `left` seconds against the room's
    /// `thinkTime`; with `enableTick` the warning and ticks play. Returns false (and starts
    /// nothing) when `left` is below 0.
    bool Start(double left, int thinkTime, bool enableTick);
    /// Ends the countdown and its ticks.
    void Stop();

    bool Active() const { return activated_; }
    double TimeLeft() const { return time_; }

    /// The ring's fill before the first step: `left` over max(thinkTime, left).
    static double StartFraction(double left, int thinkTime);

private:
    void Step(double dt);
    void Click();

    Outputs outputs_;
    bool activated_ = false;
    bool enableTick_ = false;
    bool warned_ = false;
    double time_ = 0;
    double total_ = 0;
    Disposable frames_;
    Disposable clickTimer_;
};

} // namespace brivane
