/*
 * Checks when HeapTrim runs its trim, which the fixture replaces with a counter. The end of a hand
 * on the bus starts a wait of kAfterHandMs on the virtual clock, going to the background trims at
 * once and uses up a waiting trim, and destroying the object ends both the wait and its interest
 * in later hands. The last test runs the system's own trim.
 */
#include "host/HeapTrim.h"

#include "core/VirtualScheduler.h"
#include "net/bus/RxSubjects.h"

#include <gtest/gtest.h>

#include <memory>

using namespace brivane;

namespace {

class HeapTrimTest : public ::testing::Test {
protected:
    VirtualScheduler clock;
    // Declared before trim, so the virtual clock is in place when HeapTrim is built and until it
    // is destroyed.
    Scheduler::Scope clockScope{clock};
    RxSubjects bus;
    int trims = 0;
    std::unique_ptr<HeapTrim> trim = std::make_unique<HeapTrim>(bus, [this] { ++trims; });

    void HandEnds() { bus.GameOver.OnNext(RxData{QJsonObject{}, "gameover"}); }
};

// The trim waits for the hand's winnings to land; hands ending within the wait share it.
TEST_F(HeapTrimTest, ATrimFollowsTheEndOfAHandOncePerWait) {
    HandEnds();
    clock.Advance(HeapTrim::kAfterHandMs - 1);
    EXPECT_EQ(trims, 0);
    // Ends 1 ms before the waiting trim is due and neither postpones it nor adds a second one.
    HandEnds();
    clock.Advance(1);
    EXPECT_EQ(trims, 1);
    clock.Advance(10 * HeapTrim::kAfterHandMs);
    EXPECT_EQ(trims, 1) << "no hand ended since";
    HandEnds();
    clock.Advance(HeapTrim::kAfterHandMs);
    EXPECT_EQ(trims, 2);
    EXPECT_EQ(trim->Count(), 2);
}

TEST_F(HeapTrimTest, GoingToTheBackgroundTrimsAtOnceInPlaceOfAWaitingTrim) {
    HandEnds();
    bus.GamePause.OnNext(true);
    EXPECT_EQ(trims, 1);
    clock.Advance(HeapTrim::kAfterHandMs);
    EXPECT_EQ(trims, 1);
    bus.GamePause.OnNext(false);
    EXPECT_EQ(trims, 1) << "coming back is no quiet moment";
}

TEST_F(HeapTrimTest, AWaitingTrimEndsWithTheTable) {
    HandEnds();
    trim.reset();
    clock.Advance(HeapTrim::kAfterHandMs);
    EXPECT_EQ(trims, 0);
    HandEnds();
    clock.Advance(HeapTrim::kAfterHandMs);
    EXPECT_EQ(trims, 0);
}

// The real trim runs anywhere, on a heap with freed blocks in it too.
TEST(HeapTrim, TheSystemTrimRuns) {
    auto blocks = std::make_unique<std::unique_ptr<char[]>[]>(256);
    for (int i = 0; i < 256; ++i)
        blocks[i] = std::make_unique<char[]>(4096);
    // Freeing every other block leaves gaps between blocks that are still in use.
    for (int i = 0; i < 256; i += 2)
        blocks[i].reset();
    HeapTrim::SystemTrim()();
    for (int i = 1; i < 256; i += 2)
        EXPECT_NE(blocks[i].get(), nullptr);
}

} // namespace
