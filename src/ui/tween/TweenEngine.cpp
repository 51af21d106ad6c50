/*
 * Advances the active tweens on each frame and ends them. Start adds a state and subscribes to
 * frames if needed; Step advances a copy of the list, then Prune drops the done entries and the
 * subscription once none remain. Finish serves both a tween that reaches its end and one that is
 * killed.
 */
#include "ui/tween/TweenEngine.h"

#include "core/Scheduler.h"

namespace brivane::ui {

TweenEngine::TweenEngine() = default;

TweenEngine::~TweenEngine() {
    frames_.Dispose();
}

Tween TweenEngine::Start(std::shared_ptr<TweenState> state) {
    state->hasTarget = !state->target.isNull();
    tweens_.push_back(state);
    if (!frames_.IsActive())
        frames_ = Scheduler::Shared().OnFrame([this](double step) { Step(step); });
    return Tween(std::move(state));
}

void TweenEngine::Finish(TweenState& s, bool complete) {
    if (s.done)
        return;
    if (complete && (!s.hasTarget || s.target)) {
        // A tween completed during its delay has no start value yet, and `apply` interpolates from
        // it.
        if (!s.started && s.begin)
            s.begin();
        s.started = true;
        s.apply(s.ease.valueForProgress(1));
    }
    // Set before the callback runs, so a completion that kills this tween or its tag finds it done
    // and cannot end it twice.
    s.done = true;
    if (complete && s.onComplete) {
        auto onComplete = std::move(s.onComplete);
        onComplete();
    }
}

void TweenEngine::KillTag(TweenTag tag, bool complete) {
    // A completion may start tweens, and growing the live list would break a loop over it.
    const auto snapshot = tweens_;
    for (const auto& s : snapshot)
        if (!s->done && s->tag == tag)
            Finish(*s, complete);
    Prune();
}

void TweenEngine::PauseTag(TweenTag tag, bool paused) {
    for (const auto& s : tweens_)
        if (!s->done && s->tag == tag)
            s->paused = paused;
}

int TweenEngine::Count(TweenTag tag) const {
    int n = 0;
    for (const auto& s : tweens_)
        n += !s->done && (tag == 0 || s->tag == tag) ? 1 : 0;
    return n;
}

void TweenEngine::Step(double seconds) {
    // A copy: completions start and kill tweens; new ones take their first step next frame.
    const auto snapshot = tweens_;
    for (const auto& s : snapshot)
        if (!s->done && !s->paused)
            Advance(*s, seconds);
    Prune();
}

void TweenEngine::Advance(TweenState& s, double seconds) {
    if (s.hasTarget && !s.target) {
        s.done = true; // the item is gone: nothing to finish
        return;
    }
    s.elapsed += seconds;
    if (s.elapsed < s.delay - 1e-9)
        return;
    if (!s.started) {
        s.started = true;
        if (s.begin)
            s.begin();
    }
    // With a delay of 0.1 and a duration of 0.4, 0.3 s elapsed gives progress 0.5.
    const double progress = s.duration <= 0 ? 1.0 : std::min(1.0, (s.elapsed - s.delay) / s.duration);
    // Steps of 1/60 s do not add up exactly; a tween ends on the step that reaches its end.
    if (progress >= 1.0 - 1e-9) {
        Finish(s, true);
        return;
    }
    s.apply(s.ease.valueForProgress(progress));
}

void TweenEngine::Prune() {
    std::erase_if(tweens_, [](const auto& s) { return s->done; });
    if (tweens_.empty())
        frames_.Dispose();
}

} // namespace brivane::ui
