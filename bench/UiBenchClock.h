#pragma once

#include "core/QtScheduler.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace brivane::bench {

/// The program's Qt scheduler with its frame clock watched: the frame subscribers are
/// served through one subscription of the real QtScheduler, held only while at least one of
/// them is subscribed (so the frame loop starts and stops exactly as it would without the
/// watch), and every step and every subscriber is counted. A subscriber is named by the type
/// of its callback, which for a lambda carries the function that subscribed.
class UiBenchClock final : public Scheduler {
public:
    UiBenchClock();
    ~UiBenchClock() override;

    Disposable After(int ms, Callback cb) override;
    Disposable Every(int ms, Callback cb) override;
    Disposable OnFrame(FrameCallback cb) override;
    std::int64_t NowMs() const override;

    /// Frame steps run since the last ResetCounts.
    std::int64_t Steps() const;
    /// Frame callbacks run since the last ResetCounts, by subscriber.
    std::map<std::string, std::int64_t> RunsBySubscriber() const;
    /// The frame subscriptions alive now, by subscriber.
    std::map<std::string, int> Subscribers() const;
    /// True while the Qt frame loop's timer is running.
    bool FrameLoopRunning() const;
    void ResetCounts();

private:
    struct State;
    QtScheduler qt_;
    std::shared_ptr<State> state_;
};

} // namespace brivane::bench
