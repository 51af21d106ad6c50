#pragma once

#include "core/Scheduler.h"

#include <memory>

namespace brivane {

/// Scheduler on Qt's event loop (the UI thread). The frame loop runs only while at least
/// one frame callback is subscribed, so an idle table costs no CPU; it steps a fixed
/// 1/60 s at a time, catching up at most a few steps after a stall.
class QtScheduler final : public Scheduler {
public:
    QtScheduler();
    ~QtScheduler() override;

    Disposable After(int ms, Callback cb) override;
    Disposable Every(int ms, Callback cb) override;
    Disposable OnFrame(FrameCallback cb) override;
    std::int64_t NowMs() const override;

    /// True while the frame loop's timer is running (for tests of the idle rule).
    bool FrameLoopRunning() const;

private:
    struct State;
    Disposable StartTimer(int ms, bool repeat, Callback cb);
    std::shared_ptr<State> state_;
};

} // namespace brivane
