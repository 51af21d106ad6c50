#pragma once

#include "core/Scheduler.h"

#include <map>
#include <memory>

namespace brivane {

/// Scheduler on virtual time for tests. Nothing runs until Advance; then every due timer
/// and frame step runs in time order. At equal times, timers run in the order they were
/// scheduled, and before the frame step of that instant.
class VirtualScheduler final : public Scheduler {
public:
    VirtualScheduler();
    ~VirtualScheduler() override;

    Disposable After(int ms, Callback cb) override;
    Disposable Every(int ms, Callback cb) override;
    Disposable OnFrame(FrameCallback cb) override;
    std::int64_t NowMs() const override;

    /// Moves virtual time forward by `ms`, running everything that falls due on the way
    /// (including what those callbacks schedule inside the window).
    void Advance(int ms);
    /// Advance by a number of whole frame steps.
    void AdvanceFrames(int frames);
    /// Virtual time in microseconds since construction.
    std::int64_t NowUs() const { return nowUs_; }
    /// Number of pending timers (one-shot and repeating).
    std::size_t PendingTimers() const;
    /// Number of frame subscribers.
    std::size_t FrameSubscribers() const;

private:
    struct State;
    void AdvanceToUs(std::int64_t targetUs);
    bool RunNextDue(std::int64_t targetUs);

    std::shared_ptr<State> state_;
    std::int64_t nowUs_ = 0;
};

} // namespace brivane
