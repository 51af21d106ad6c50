/*
 * Checks when HandHighlight::Follow passes the best hand's rank and cards to its two callbacks.
 * Events go through PushDispatcher into the scoped GameData, and the callbacks store what they
 * receive in rankShown and cardsShown. Values that come with a deal are held until the cards have
 * turned, while other changes pass at once.
 */
#include "table/HandHighlight.h"
#include "core/VirtualScheduler.h"
#include "net/PushDispatcher.h"
#include "net/bus/RxSubjects.h"
#include "state/GameData.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace brivane {
namespace {

// The state knows the best hand as soon as it is dealt; the views show it once the public
// cards have turned.
class HandHighlightTest : public ::testing::Test {
protected:
    HandHighlightTest()
        : shown(HandHighlight::Follow([this](int rank) { rankShown = rank; },
                                      [this](const QList<int>& cards) { cardsShown = cards; })) {}

    void Push(const QString& e, const char* args) {
        ASSERT_TRUE(PushDispatcher::Publish(RxData{QJsonDocument::fromJson(args).object(), e})) << e.toStdString();
    }
    void Flop() {
        // 43 and 27 are 0x2B and 0x1B, two cards of equal value; the highlight reduces the five
        // cards to this pair, shown as 36 and 49.
        Push("deal", R"({"state": 4, "deals": {"-1": [19, 29, 27]}, "maxFiveRank": 2097152,
                         "maxFive": [43, 27, 29, 38, 19]})");
    }

    VirtualScheduler clock;
    Scheduler::Scope clockScope{clock};
    RxSubjects bus;
    RxSubjects::Scope busScope{bus};
    GameData room;
    GameData::Scope roomScope{room};
    int rankShown = -1;
    QList<int> cardsShown{-1};
    // Must stay the last member: Follow calls back during construction, so the scopes and both
    // recorded values have to exist first.
    Disposable shown;
};

TEST_F(HandHighlightTest, ADealsBestHandShowsOnceItsPublicCardsHaveTurned) {
    EXPECT_EQ(rankShown, 0) << "the room's values at once";
    EXPECT_TRUE(cardsShown.isEmpty());
    Flop();
    EXPECT_EQ(room.MaxFiveRank.Value(), 2097152);
    // Three cards at 300 ms each plus 500 ms make 1400 ms; this stops one millisecond short.
    clock.Advance(3 * 300 + 500 - 1);
    EXPECT_EQ(rankShown, 0);
    EXPECT_TRUE(cardsShown.isEmpty());
    clock.Advance(1);
    EXPECT_EQ(rankShown, 2097152);
    EXPECT_EQ(cardsShown, (QList<int>{36, 49}));
}

TEST_F(HandHighlightTest, AnAppPauseDropsTheRevealAndTheNextSnapshotShowsTheRoom) {
    Flop();
    clock.Advance(100);
    bus.GamePause.OnNext(true);
    // Far beyond the 1400 ms of the reveal, so a merely delayed one would show up.
    clock.Advance(5000);
    EXPECT_EQ(rankShown, 0);
    EXPECT_TRUE(cardsShown.isEmpty());
    Push("look", R"({"maxFiveRank": 2097152, "maxFive": [43, 27, 29, 38, 19]})");
    EXPECT_EQ(rankShown, 2097152) << "the snapshot after the resume";
    EXPECT_EQ(cardsShown, (QList<int>{36, 49}));
}

TEST_F(HandHighlightTest, ANewHandShowsAtOnceAndTheLastHandsRevealNeverComes) {
    Flop();
    Push("gamestart", R"({"room": {"gamers": {"0": {"uid": "me"}}}})");
    EXPECT_EQ(rankShown, 0);
    EXPECT_TRUE(cardsShown.isEmpty());
    clock.Advance(5000);
    EXPECT_EQ(rankShown, 0);
    EXPECT_TRUE(cardsShown.isEmpty());
}

TEST_F(HandHighlightTest, ChangesOutsideADealShowAtOnceAndNothingAfterDisposal) {
    room.MaxFiveRank.Set(7);
    EXPECT_EQ(rankShown, 7);
    // The deal after this would bring 2097152, so a rank still at 7 proves the callbacks are
    // detached.
    shown.Dispose();
    Flop();
    clock.Advance(5000);
    EXPECT_EQ(rankShown, 7);
}

} // namespace
} // namespace brivane
