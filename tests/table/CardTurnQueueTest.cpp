/*
 * Tests a queue that lets one card turn run at a time, and a warning that fires once each time the
 * seconds left drop to 300 or less. The queue is given a turn function that records what it starts
 * and keeps the completion callback, so the test decides when a turn ends. Running that callback
 * lets the next waiting turn start.
 */
#include "table/CardTurnQueue.h"
#include "table/FiveMinuteWarning.h"

#include <gtest/gtest.h>

#include <vector>

namespace brivane {
namespace {

// The queue's function captures this, so a Recorder must stay where it was built: a copy would
// still write into the first one.
struct Recorder {
    std::vector<std::pair<int, int>> started;
    std::vector<std::function<void()>> finish;
    CardTurnQueue queue{[this](int slot, int code, std::function<void()> done) {
        started.emplace_back(slot, code);
        finish.push_back(std::move(done));
    }};
};

TEST(CardTurnQueue, TurnsOneCardAfterTheOther) {
    Recorder r;
    r.queue.Enqueue(0, 17);
    r.queue.Enqueue(1, 34);
    r.queue.Enqueue(2, 51);
    ASSERT_EQ(r.started.size(), 1u);
    EXPECT_TRUE(r.queue.Active());
    r.finish[0]();
    ASSERT_EQ(r.started.size(), 2u);
    EXPECT_EQ(r.started[1], std::make_pair(1, 34));
    r.finish[1]();
    r.finish[2]();
    EXPECT_EQ(r.started.size(), 3u);
    EXPECT_FALSE(r.queue.Active());
    // An idle queue turns the next card at once.
    r.queue.Enqueue(3, 20);
    EXPECT_EQ(r.started.size(), 4u);
}

TEST(CardTurnQueue, ATurnStartedBeforeAClearDoesNotReleaseTheNextDeal) {
    Recorder r;
    r.queue.Enqueue(0, 17);
    r.queue.Enqueue(1, 34);
    r.queue.Clear();
    EXPECT_FALSE(r.queue.Active());
    EXPECT_EQ(r.queue.Pending(), 0u);
    r.queue.Enqueue(0, 40);
    r.queue.Enqueue(1, 41);
    ASSERT_EQ(r.started.size(), 2u);
    r.finish[0](); // the stale turn of the cleared deal
    EXPECT_EQ(r.started.size(), 2u);
    // finish[1] belongs to card 40, the turn really under way, so only now may 41 start.
    r.finish[1]();
    ASSERT_EQ(r.started.size(), 3u);
    EXPECT_EQ(r.started[2], std::make_pair(1, 41));
}

TEST(CardTurnQueue, TurnsThatCompleteAtOnceRunInALoopNotARecursion) {
    // Deep enough to overflow the stack when each completion calls the next turn.
    constexpr int kCards = 200000;
    int turned = 0;
    CardTurnQueue* self = nullptr;
    CardTurnQueue queue{[&](int, int, std::function<void()> done) {
        // The first turn queues the other 199999 cards while it is still running, so they all wait
        // for its done().
        if (++turned == 1)
            for (int i = 1; i < kCards; ++i)
                self->Enqueue(i, 17);
        done();
    }};
    self = &queue;
    queue.Enqueue(0, 17);
    EXPECT_EQ(turned, kCards);
    EXPECT_FALSE(queue.Active());
    EXPECT_EQ(queue.Pending(), 0u);
}

TEST(FiveMinuteWarning, OncePerStretchBelowFiveMinutes) {
    FiveMinuteWarning w;
    // 300 already counts: 301 is silent, 300 warns, 250 and 0 belong to the same stretch, and 400
    // re-arms the warning for 290.
    const std::pair<int, bool> steps[] = {{301, false}, {300, true}, {250, false}, {0, false},
                                          {400, false}, {290, true}, {289, false}};
    for (const auto& [left, warn] : steps)
        EXPECT_EQ(w.Update(left), warn) << left;
}

} // namespace
} // namespace brivane
