#pragma once

#include "core/Disposable.h"
#include "core/Shared.h"
#include "ui/tween/Tween.h"

#include <QPointer>
#include <QQuickItem>

#include <functional>
#include <memory>
#include <vector>

namespace brivane::ui {

/// The shared state of one tween (used through Tween and Tweens).
struct TweenState {
    QPointer<QQuickItem> target; ///< the item animated; none for a value tween
    bool hasTarget = false;
    std::function<void()> begin;             ///< takes the start value
    std::function<void(double eased)> apply; ///< writes the value at an eased progress
    std::function<void()> onComplete;
    QEasingCurve ease{QEasingCurve::Linear};
    double duration = 0;
    double delay = 0;
    double elapsed = 0;
    TweenTag tag = 0;
    bool started = false;
    bool paused = false;
    bool done = false;
};

/// Runs every tween of the program on the frame clock of `Scheduler::Shared()`, and is
/// subscribed to frames only while a tween is active. One per program; tests install one
/// per test.
class TweenEngine : public SharedInstance<TweenEngine> {
public:
    TweenEngine();
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    /// Starts a tween (it takes its first step with the next frame).
    Tween Start(std::shared_ptr<TweenState> state);
    /// Ends a tween (jumping to its end and completing when `complete`).
    void Finish(TweenState& state, bool complete);

    void KillTag(TweenTag tag, bool complete);
    void PauseTag(TweenTag tag, bool paused);
    /// Active tweens with `tag` (all active tweens for 0).
    int Count(TweenTag tag = 0) const;

private:
    void Step(double seconds);
    void Advance(TweenState& s, double seconds);
    void Prune();

    std::vector<std::shared_ptr<TweenState>> tweens_;
    Disposable frames_;
};

} // namespace brivane::ui
