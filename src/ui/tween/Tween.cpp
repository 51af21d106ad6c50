/*
 * Forwards the calls on a tween handle to the state it shares with the engine and with its copies.
 * An empty handle ignores every call and reads as inactive with zero times, so callers can chain
 * without a check. Kill goes through the engine; the setters only write fields that the engine
 * reads on a later step.
 */
#include "ui/tween/Tween.h"

#include "ui/tween/TweenEngine.h"

#include <cmath>
#include <numbers>

namespace brivane::ui {

Tween& Tween::SetDelay(double seconds) {
    if (state_)
        state_->delay = std::max(0.0, seconds);
    return *this;
}

Tween& Tween::SetEase(const QEasingCurve& ease) {
    if (state_)
        state_->ease = ease;
    return *this;
}

Tween& Tween::SetTag(TweenTag tag) {
    if (state_)
        state_->tag = tag;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> onComplete) {
    if (state_)
        state_->onComplete = std::move(onComplete);
    return *this;
}

void Tween::Kill(bool complete) const {
    if (state_ && !state_->done)
        TweenEngine::Shared().Finish(*state_, complete);
}

void Tween::Pause() const {
    if (state_)
        state_->paused = true;
}

void Tween::Play() const {
    if (state_)
        state_->paused = false;
}

bool Tween::IsActive() const {
    return state_ && !state_->done;
}

bool Tween::IsPlaying() const {
    return IsActive() && !state_->paused;
}

double Tween::Duration() const {
    return state_ ? state_->duration : 0;
}

double Tween::Elapsed() const {
    return state_ ? state_->elapsed : 0;
}

namespace Ease {
namespace {
qreal FlashCurve(qreal t) {
    // Past 1 the factor (1 - t) would turn negative. Below it, t = 0 gives 0 and t = 1/2 gives 1 -
    // 0.5 × 1 = 0.5.
    if (t >= 1)
        return 1;
    // Touches the end at t = 1/4 and 3/4, swings back in between with a shrinking amplitude.
    return 1 - (1 - t) * std::abs(std::cos(2 * std::numbers::pi * t));
}
} // namespace

QEasingCurve Flash() {
    QEasingCurve curve;
    curve.setCustomType(&FlashCurve);
    return curve;
}
} // namespace Ease

} // namespace brivane::ui
