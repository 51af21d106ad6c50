#include "core/QtScheduler.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

using namespace brivane;

namespace {

// Spins the event loop until `done` holds or a generous cap passes (a guard, not a delay).
template <typename Pred> bool SpinUntil(Pred done, int capMs = 3000) {
    QDeadlineTimer deadline(capMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return done();
}

} // namespace

TEST(QtScheduler, OneShotRunsOnceAndCancelledOneNever) {
    QtScheduler s;
    int ran = 0;
    bool cancelledRan = false;
    auto a = s.After(0, [&] { ++ran; });
    auto b = s.After(0, [&] { cancelledRan = true; });
    b.Dispose();
    ASSERT_TRUE(SpinUntil([&] { return ran == 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(cancelledRan);
}

TEST(QtScheduler, IntervalMayDisposeItselfInsideItsCallback) {
    QtScheduler s;
    int ticks = 0;
    Disposable interval;
    interval = s.Every(1, [&] {
        if (++ticks == 3)
            interval.Dispose();
    });
    ASSERT_TRUE(SpinUntil([&] { return ticks >= 3; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 3);
}

TEST(QtScheduler, FrameLoopRunsOnlyWhileSubscribed) {
    QtScheduler s;
    EXPECT_FALSE(s.FrameLoopRunning());
    int frames = 0;
    double step = 0;
    auto f = s.OnFrame([&](double dt) {
        ++frames;
        step = dt;
    });
    EXPECT_TRUE(s.FrameLoopRunning());
    ASSERT_TRUE(SpinUntil([&] { return frames >= 2; }));
    EXPECT_DOUBLE_EQ(step, Scheduler::kFrameStep);
    f.Dispose();
    ASSERT_TRUE(SpinUntil([&] { return !s.FrameLoopRunning(); }));
    const int afterStop = frames;
    QCoreApplication::processEvents();
    EXPECT_EQ(frames, afterStop);
}

TEST(QtScheduler, HandlesOutlivingTheSchedulerAreHarmless) {
    Disposable timer, frame;
    {
        QtScheduler s;
        timer = s.After(1000, [] {});
        frame = s.OnFrame([](double) {});
    }
    timer.Dispose();
    frame.Dispose();
    SUCCEED();
}

// Qt hands a stopped timer's number to the next one: the handle of a timer that has run must
// not stop the one started after it, nor must one started from a callback be lost.
TEST(QtScheduler, AFinishedTimersHandleLeavesLaterTimersAlone) {
    QtScheduler s;
    bool first = false, chained = false, later = false;
    Disposable chainedTimer;
    Disposable a = s.After(0, [&] {
        first = true;
        chainedTimer = s.After(0, [&] { chained = true; });
    });
    ASSERT_TRUE(SpinUntil([&] { return first; }));
    Disposable b = s.After(1, [&] { later = true; });
    a.Dispose();
    ASSERT_TRUE(SpinUntil([&] { return chained && later; }));
}
