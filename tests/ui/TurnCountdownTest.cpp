/*
 * Runs the turn countdown on a virtual clock and records everything it sends out: ring fractions,
 * sounds and vibrations. Start takes the seconds left, the length of a full turn and whether to
 * tick; the clock is then advanced, and the recorded values are compared with the expected times.
 * Each event keeps both the clock time and the time left, so spacing and thresholds can be checked
 * separately. Start also replaces a running countdown, which the last tests rely on.
 */
#include "ui/widgets/TurnCountdown.h"
#include "core/VirtualScheduler.h"
#include "support/FrameSteps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace brivane {
namespace {

class TurnCountdownTest : public ::testing::Test {
protected:
    struct Event {
        std::int64_t atMs;
        QString what; ///< a sound name or "vibrate"
        double timeLeft;
    };

    // The callbacks write into the members below and read countdown_ itself, so they must not run
    // before construction is complete. countdown_ is declared last for this reason: the clock, its
    // scope and the lists exist before it.
    TurnCountdownTest()
        : countdown_({[this](double fraction, double left) {
                          fills.push_back(fraction);
                          lastLeft = left;
                      },
                      [this](const QString& sound) {
                          events.push_back({clock.NowMs(), sound, countdown_.TimeLeft()});
                      },
                      [this](int ms) {
                          EXPECT_EQ(ms, 500);
                          events.push_back({clock.NowMs(), QStringLiteral("vibrate"), countdown_.TimeLeft()});
                      }}) {}

    VirtualScheduler clock;
    // The countdown is given no scheduler, so this scope must be in place before it starts.
    Scheduler::Scope scope{clock};
    std::vector<double> fills;
    double lastLeft = 0;
    std::vector<Event> events;
    TurnCountdown countdown_;
};

TEST_F(TurnCountdownTest, RingStartsFullOnlyForAFullTurn) {
    struct Case {
        double left;
        int thinkTime;
        double fraction;
    };
    // The fraction is the time left over the full turn, capped at 1: 20 of 15 gives 1, and 10 of
    // 15 gives two thirds.
    const Case cases[] = {{20, 15, 1.0}, {15, 15, 1.0}, {10, 15, 2.0 / 3.0}, {5, 15, 1.0 / 3.0}, {0, 15, 0.0}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(TurnCountdown::StartFraction(c.left, c.thinkTime), c.fraction) << c.left;
        fills.clear();
        ASSERT_TRUE(countdown_.Start(c.left, c.thinkTime, false));
        test::Frames(clock, 1);
        if (c.left > 0) {
            ASSERT_EQ(fills.size(), 1u) << c.left;
            // One frame has already passed, which takes 1/60 s off the turn; for 15 s that is
            // about 0.0011 of the ring.
            EXPECT_NEAR(fills[0], c.fraction, 1.0 / 60 / c.thinkTime + 1e-9) << c.left;
        }
    }
}

TEST_F(TurnCountdownTest, EmptiesOnceAndThenStops) {
    ASSERT_TRUE(countdown_.Start(1, 15, false));
    clock.Advance(2000);
    EXPECT_FALSE(countdown_.Active());
    EXPECT_LE(lastLeft, 0);
    EXPECT_LE(fills.back(), 0);
    // A finished countdown must let go of the frame clock as well as stop drawing.
    EXPECT_EQ(clock.FrameSubscribers(), 0u);
}

TEST_F(TurnCountdownTest, WarnsInTheLastEightSecondsAndVibratesInTheLastThree) {
    // Not a whole number of frames above 8 s, so the threshold is crossed between two frames and
    // the warning comes in the first frame after it.
    ASSERT_TRUE(countdown_.Start(9.71, 15, true));
    clock.Advance(12000);

    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0].what, QStringLiteral("half_time"));
    EXPECT_EQ(events[1].what, QStringLiteral("time"));
    EXPECT_EQ(events[0].atMs, events[1].atMs);
    EXPECT_LE(events[0].timeLeft, 8.0);
    EXPECT_GT(events[0].timeLeft, 8.0 - 1.0 / 60);

    // One tick a second from then on; each tick at 3 s or less also vibrates.
    std::vector<Event> ticks;
    // Starts at 1, as event 0 is the half-time sound. A vibration belongs to a tick when it is the
    // very next event.
    for (std::size_t i = 1; i < events.size(); ++i) {
        if (events[i].what == QStringLiteral("time")) {
            ticks.push_back(events[i]);
            const bool vibrates = i + 1 < events.size() && events[i + 1].what == QStringLiteral("vibrate");
            EXPECT_EQ(vibrates, events[i].timeLeft <= 3.0) << "tick at " << events[i].timeLeft;
        }
    }
    // The first tick comes just under 8 s and the others about a second apart, down to just under
    // 1 s, which makes eight; a ninth right at the end is allowed.
    ASSERT_GE(ticks.size(), 8u);
    EXPECT_LE(ticks.size(), 9u);
    for (std::size_t k = 0; k < ticks.size(); ++k) {
        EXPECT_NEAR(static_cast<double>(ticks[k].atMs - ticks[0].atMs), 1000.0 * k, 1.0) << k;
        // A little more than one frame of 1/60 s.
        EXPECT_NEAR(ticks[k].timeLeft, events[0].timeLeft - k, 0.02) << k;
    }
    EXPECT_FALSE(countdown_.Active());
    EXPECT_EQ(clock.PendingTimers(), 0u);
}

TEST_F(TurnCountdownTest, AShortTurnWarnsInItsFirstStep) {
    ASSERT_TRUE(countdown_.Start(5, 15, true));
    test::Frames(clock, 1);
    // 5 s is already below the 8 s mark, so both sounds come at once, and no vibration, since that
    // needs 3 s or less.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].what, QStringLiteral("half_time"));
    EXPECT_EQ(events[1].what, QStringLiteral("time"));
}

TEST_F(TurnCountdownTest, WithoutTicksItStaysSilent) {
    ASSERT_TRUE(countdown_.Start(5, 15, false));
    clock.Advance(6000);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(fills.empty());
}

TEST_F(TurnCountdownTest, StoppingEndsTheTicks) {
    ASSERT_TRUE(countdown_.Start(6, 15, true));
    clock.Advance(1500);
    const std::size_t heard = events.size();
    // The half-time sound and a tick in the first frame, then another tick after a second.
    ASSERT_GE(heard, 3u);
    const std::size_t filled = fills.size();
    countdown_.Stop();
    clock.Advance(6000);
    EXPECT_EQ(events.size(), heard);
    EXPECT_EQ(fills.size(), filled);
    EXPECT_EQ(clock.PendingTimers(), 0u);
}

TEST_F(TurnCountdownTest, ANegativeStartShowsNothingAndStopsThePreviousCountdown) {
    ASSERT_TRUE(countdown_.Start(10, 15, true));
    test::Frames(clock, 5);
    const std::size_t filled = fills.size();
    // Refused, yet the countdown from the line above must end all the same. Left running, it would
    // pass 8 s during the 11 s below and leave events.
    EXPECT_FALSE(countdown_.Start(-1, 15, true));
    EXPECT_FALSE(countdown_.Active());
    clock.Advance(11000);
    EXPECT_EQ(fills.size(), filled);
    EXPECT_TRUE(events.empty());
}

TEST_F(TurnCountdownTest, ARestartBeginsAFreshWarning) {
    ASSERT_TRUE(countdown_.Start(5, 15, true));
    test::Frames(clock, 1);
    ASSERT_TRUE(countdown_.Start(5, 15, true));
    test::Frames(clock, 1);
    // Two events for each start: the second one must not remember that the warning was already
    // given.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[2].what, QStringLiteral("half_time"));
}

} // namespace
} // namespace brivane
