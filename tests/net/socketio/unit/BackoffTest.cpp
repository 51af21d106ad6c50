#include "net/socketio/Backoff.h"

#include <gtest/gtest.h>

#include <vector>

using brivane::socketio::Backoff;
using brivane::socketio::BackoffOptions;

namespace {

Backoff WithRandom(double r) {
    return Backoff(BackoffOptions{}, [r] { return r; });
}

std::vector<int> Delays(Backoff& b, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i)
        out.push_back(b.NextDelayMs());
    return out;
}

} // namespace

// The sign comes from the same draw: floor(r x 10) even subtracts, odd adds.
TEST(Backoff, DelaysFollowTheReferenceFormula) {
    struct Case {
        double r;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {0.0, {1000, 2000, 4000, 5000, 5000}},  // no jitter at r = 0
        {0.5, {1250, 2500, 5000, 5000, 5000}},  // floor(5) odd: + 25 %
        {0.99, {1495, 2990, 5000, 5000, 5000}}, // floor(9.9) odd: + 49.5 %
        {0.85, {575, 1150, 2300, 4600, 5000}},  // floor(8.5) even: - 42.5 %
        {0.2, {900, 1800, 3600, 5000, 5000}},   // floor(2) even: - 10 %
    };
    for (const auto& c : cases) {
        Backoff b = WithRandom(c.r);
        EXPECT_EQ(Delays(b, 5), c.expected) << "r = " << c.r;
    }
}

TEST(Backoff, CountsAttemptsAndStartsOverAfterReset) {
    Backoff b = WithRandom(0.0);
    EXPECT_EQ(b.Attempts(), 0);
    (void)Delays(b, 3);
    EXPECT_EQ(b.Attempts(), 3);
    b.Reset();
    EXPECT_EQ(b.Attempts(), 0);
    EXPECT_EQ(b.NextDelayMs(), 1000);
}

// The reference formula turns into NaN (and so a zero delay) after about a thousand
// attempts; an unlimited reconnection must keep waiting the maximum instead.
TEST(Backoff, ThousandsOfAttemptsStayAtTheCap) {
    for (double r : {0.0, 0.5, 0.85}) {
        Backoff b = WithRandom(r);
        int last = 0;
        for (int i = 0; i < 5000; ++i)
            last = b.NextDelayMs();
        EXPECT_EQ(last, 5000) << "r = " << r;
    }
}

TEST(Backoff, DefaultRandomSourceStaysInTheDocumentedRanges) {
    Backoff b;
    for (int round = 0; round < 200; ++round) {
        b.Reset();
        const int first = b.NextDelayMs();
        const int second = b.NextDelayMs();
        const int third = b.NextDelayMs();
        EXPECT_GE(first, 500);
        EXPECT_LE(first, 1500);
        EXPECT_GE(second, 1000);
        EXPECT_LE(second, 3000);
        EXPECT_GE(third, 2000);
        EXPECT_LE(third, 5000);
    }
}

TEST(Backoff, CustomOptionsAreHonoured) {
    Backoff b(BackoffOptions{100, 350, 3.0, 0.0});
    EXPECT_EQ(Delays(b, 4), (std::vector<int>{100, 300, 350, 350}));
}
