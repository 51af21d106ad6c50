/*
 * Tests the scheduler whose clock moves by Advance and AdvanceFrames instead of real time, so each
 * expected time and count is exact. Timers and frame callbacks share that clock, and Advance runs
 * whatever falls due on the way. Handles matter throughout: dropping or disposing one cancels its
 * work, so tests keep them in named variables.
 */
#include "core/VirtualScheduler.h"

#include "support/Cat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace brivane;
using brivane::test::Cat;

namespace {

struct Recorder {
    std::vector<std::string> events;
    VirtualScheduler* clock = nullptr;
    // Stamps the event with the clock's time during the callback, as in "b@100"; `clock` has to be
    // set first.
    void Mark(const std::string& name) { events.push_back(Cat(name, "@", clock->NowMs())); }
};

} // namespace

TEST(VirtualScheduler, RunsTimersInTimeThenSchedulingOrder) {
    VirtualScheduler s;
    Recorder r{{}, &s};
    auto a = s.After(300, [&] { r.Mark("a"); });
    auto b = s.After(100, [&] { r.Mark("b"); });
    auto c = s.After(100, [&] { r.Mark("c"); });
    s.Advance(99);
    EXPECT_TRUE(r.events.empty());
    // The clock goes from 99 to 1099. Each callback sees its own due time, not the end of the
    // window, and `b` precedes `c` because it was scheduled first.
    s.Advance(1000);
    EXPECT_EQ(r.events, (std::vector<std::string>{"b@100", "c@100", "a@300"}));
    EXPECT_EQ(s.NowMs(), 1099);
}

TEST(VirtualScheduler, TimersScheduledInsideTheWindowRunInTheSameAdvance) {
    VirtualScheduler s;
    Recorder r{{}, &s};
    Disposable inner;
    // Due at 100 + 50 = 150, counted from the outer timer's time and not from the 200 the clock is
    // heading for. `inner` lives outside the callback, since a dropped handle would cancel the
    // timer.
    auto outer = s.After(100, [&] { inner = s.After(50, [&] { r.Mark("inner"); }); });
    s.Advance(200);
    EXPECT_EQ(r.events, (std::vector<std::string>{"inner@150"}));
}

TEST(VirtualScheduler, IntervalTicksUntilDisposedEvenFromItsOwnCallback) {
    VirtualScheduler s;
    int ticks = 0;
    Disposable interval;
    interval = s.Every(1000, [&] {
        if (++ticks == 3)
            interval.Dispose();
    });
    // Ticks come at 1000, 2000 and 3000; the remaining 7000 ms bring none.
    s.Advance(10000);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(s.PendingTimers(), 0u);
}

TEST(VirtualScheduler, DisposedTimerNeverRuns) {
    VirtualScheduler s;
    bool ran = false;
    {
        auto t = s.After(10, [&] { ran = true; });
    } // dropped handle cancels
    auto kept = s.After(20, [&] {});
    kept.Dispose();
    kept.Dispose(); // idempotent
    s.Advance(100);
    EXPECT_FALSE(ran);
    EXPECT_EQ(s.PendingTimers(), 0u);
}

TEST(VirtualScheduler, FramesStepAtSixtyPerSecondAndInterleaveWithTimers) {
    VirtualScheduler s;
    Recorder r{{}, &s};
    int frames = 0;
    double total = 0;
    auto f = s.OnFrame([&](double dt) {
        ++frames;
        total += dt;
    });
    auto t = s.After(50, [&] { r.events.push_back(Cat("timer after frame ", frames)); });
    s.Advance(1000);
    EXPECT_EQ(frames, 60);
    EXPECT_NEAR(total, 1.0, 1e-9);
    // Frames at 16.67 ms, 33.3 ms, 50 ms: the timer at 50 ms runs before the 50 ms frame.
    EXPECT_EQ(r.events, (std::vector<std::string>{"timer after frame 2"}));
}

TEST(VirtualScheduler, FrameSubscriberAddedDuringAFrameStartsOnTheNextStep) {
    VirtualScheduler s;
    int late = 0;
    Disposable lateSub;
    auto first = s.OnFrame([&](double) {
        if (!lateSub.IsActive())
            lateSub = s.OnFrame([&](double) { ++late; });
    });
    // The first step adds the subscriber, and the second and third call it, hence 2.
    s.AdvanceFrames(3);
    EXPECT_EQ(late, 2);
}

TEST(VirtualScheduler, FrameCallbackMayDisposeAnotherOneMidStep) {
    VirtualScheduler s;
    int second = 0;
    Disposable b;
    auto a = s.OnFrame([&](double) { b.Dispose(); });
    b = s.OnFrame([&](double) { ++second; });
    s.AdvanceFrames(5);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(s.FrameSubscribers(), 1u);
}

TEST(VirtualScheduler, AdvanceFramesStepsOneFrameEachCall) {
    VirtualScheduler s;
    int frames = 0;
    auto f = s.OnFrame([&](double) { ++frames; });
    // A frame lasts 1000/60 ms, not a whole number. Were each call's time rounded, the error would
    // add up over 120 calls; the count must match at every one and the clock end on exactly 2000.
    for (int i = 1; i <= 120; ++i) {
        s.AdvanceFrames(1);
        ASSERT_EQ(frames, i) << "at call " << i;
    }
    EXPECT_EQ(s.NowMs(), 2000);
}
