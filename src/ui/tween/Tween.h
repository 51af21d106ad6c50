#pragma once

#include <QEasingCurve>

#include <functional>
#include <memory>

namespace brivane::ui {

/// The tag of a group of tweens (a view's instance id); 0 is untagged.
using TweenTag = qint64;

struct TweenState;

/// A handle to one running tween. Tweens run on the frame clock of `Scheduler::Shared()`
/// (through the installed TweenEngine): each fixed step advances them, so tests see exact
/// values at every step of virtual time. Configure right after creating it (the first step
/// comes with the next frame):
///
///   Tweens::Move(view, {0, 350}, 0.4).SetEase(QEasingCurve::OutQuad).SetTag(id).OnComplete(done);
///
/// The start value is taken when the tween starts (after its delay). A tween whose item is
/// destroyed ends without completing. Copies refer to the same tween.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    /// Waits this long before starting.
    Tween& SetDelay(double seconds);
    /// The ease of the progress (default: linear).
    Tween& SetEase(const QEasingCurve& ease);
    Tween& SetTag(TweenTag tag);
    /// Runs once when the end is reached (not when killed).
    Tween& OnComplete(std::function<void()> onComplete);

    /// Stops the tween where it is; with `complete` it first jumps to the end and completes.
    void Kill(bool complete = false) const;
    void Pause() const;
    void Play() const;
    /// Not yet ended (running, waiting for its delay, or paused).
    bool IsActive() const;
    bool IsPlaying() const;
    double Duration() const;
    /// Seconds since creation, delay included.
    double Elapsed() const;

private:
    std::shared_ptr<TweenState> state_;
};

/// The eases the views name beyond QEasingCurve's own.
namespace Ease {
/// A flash: the value jumps to the end and back twice with shrinking swings, and settles at
/// the end.
QEasingCurve Flash();
} // namespace Ease

} // namespace brivane::ui
