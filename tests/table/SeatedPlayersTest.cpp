/*
 * Drives a whole table scene with pushed events and reads the outcome from the player views:
 * names, chip counts, badges, turn ring and sounds. The tests enter a room snapshot, build the
 * controller and then push further events, so state and views are exercised together. Time is
 * virtual, so fades and countdowns move only when a test advances the clock. Views are looked up
 * afresh after a change, because a new snapshot can replace them.
 */
#include "TableFixture.h"

#include "state/Player.h"

namespace brivane::test {
namespace {

// The players in the table's seats, through the real dispatcher: the table gives every
// opponent and the local user their own kind of view.
class SeatedPlayersTest : public TableFixture {
protected:
    void Act(const char* action, int seat, int prChips) {
        Push(action, QJsonObject{{"seat", seat}, {"pr_chips", prChips}, {"pot", 0}, {"bankroll", 500}});
    }
    QString BadgeText(int seat) { return BaseAt(seat)->PlayerAct->ActText().PlainText(); }
    // Moves the shared clock on by 150 ms at each call, so a check of the state right after a push
    // must come before it. The seat must hold a player view.
    bool BadgeUp(int seat) {
        clock.Advance(150); // past any fade
        return BaseAt(seat)->PlayerAct->Root().Alpha() > 0.5;
    }
};

TEST_F(SeatedPlayersTest, EachPlayerGetsTheViewOfItsKind) {
    Enter(6, {{1, Gamer("ann")}, {2, Gamer("me")}});
    MakeTable();
    ASSERT_NE(OppoAt(1), nullptr);
    EXPECT_EQ(SelfAt(1), nullptr);
    ASSERT_NE(SelfAt(2), nullptr);
    EXPECT_EQ(OppoAt(2), nullptr);
    EXPECT_EQ(BaseAt(3), nullptr);
    EXPECT_EQ(OppoAt(1)->NameLabel.PlainText(), QStringLiteral("ann"));

    // A replaced record gets a fresh view; the old one goes back to the pool.
    Enter(6, {{1, Gamer("bob")}, {2, Gamer("me")}});
    ASSERT_NE(OppoAt(1), nullptr);
    EXPECT_EQ(OppoAt(1)->NameLabel.PlainText(), QStringLiteral("bob"));
    // One live opponent view proves that ann's was given back; if it had been left behind, the
    // count would be 2.
    EXPECT_EQ(pool.SpawnedCount(PlayerOppo::PoolName), 1);
}

TEST_F(SeatedPlayersTest, ChipCountWaitsForAPlayerWithNothingOutsideTheHand) {
    QJsonObject idle = Gamer("ann", 0);
    idle.insert("is_ingame", false);
    // Apart from the name, only is_ingame differs between the two, so it alone decides between the
    // waiting text and a plain 0.
    Enter(6, {{1, idle}, {2, Gamer("bob", 0)}});
    MakeTable();
    EXPECT_EQ(BaseAt(1)->ScoreLabel.PlainText(), QStringLiteral("等待"));
    EXPECT_EQ(BaseAt(2)->ScoreLabel.PlainText(), QStringLiteral("0"));
    Enter(6, {{1, idle}}, QJsonObject{{"type", "sng"}});
    EXPECT_EQ(BaseAt(1)->ScoreLabel.PlainText(), QStringLiteral("0"));
}

TEST_F(SeatedPlayersTest, AFoldBadgeOutlastsTheTurnMoves) {
    Enter(6, {{1, Gamer("ann")}, {2, Gamer("bob")}});
    MakeTable();
    Push("fold", R"({"seat":1})");
    EXPECT_EQ(BadgeText(1), QStringLiteral("弃牌"));
    // A deal_card of 1 takes a call badge down; the fold badge has to survive that, and then the
    // folded player's own turn.
    Push("moveturn", R"({"uid":"bob","deal_card":1})");
    Push("moveturn", R"({"uid":"ann","deal_card":0})");
    EXPECT_TRUE(BadgeUp(1));
    EXPECT_DOUBLE_EQ(BaseAt(1)->Avt.Alpha(), PlayerBase::FoldedAlpha); // shown as folded
}

TEST_F(SeatedPlayersTest, ACallBadgeStaysOnItsStreetOnly) {
    Enter(6, {{1, Gamer("ann")}, {2, Gamer("bob")}});
    MakeTable();
    Act("call", 1, 20);
    EXPECT_EQ(BadgeText(1), QStringLiteral("跟注"));
    Push("moveturn", R"({"uid":"bob","deal_card":0})");
    EXPECT_TRUE(BadgeUp(1));
    Push("moveturn", R"({"uid":"bob","deal_card":1})");
    EXPECT_FALSE(BadgeUp(1));

    // Its own turn hides the badge at once and starts the ring.
    Act("raise", 2, 40);
    Push("moveturn", R"({"uid":"bob","deal_card":0})");
    // Read without moving the clock: BadgeUp would let a fade finish and could not tell an
    // immediate hide from a slow one.
    EXPECT_FALSE(BaseAt(2)->PlayerAct->IsActive());
    EXPECT_TRUE(OppoAt(2)->Activated());
    Push("moveturn", R"({"uid":"ann","deal_card":0})");
    EXPECT_FALSE(OppoAt(2)->Activated());
}

TEST_F(SeatedPlayersTest, OnlyTheLocalPlayersRingWarns) {
    Enter(6, {{1, Gamer("ann")}, {2, Gamer("me")}}, QJsonObject{{"options", QJsonObject{{"turn_countdown", 5}}}});
    MakeTable();
    // Drops whatever the set-up played, so that the checks below see only sounds from the turns.
    sounds.Played.clear();
    Push("moveturn", R"({"uid":"ann","deal_card":0})");
    clock.Advance(6000);
    EXPECT_FALSE(sounds.Played.contains("time"));
    EXPECT_FALSE(sounds.Played.contains("half_time"));
    Push("moveturn", R"({"uid":"me","deal_card":0,"cmds":{"check":true}})");
    clock.Advance(100);
    EXPECT_TRUE(sounds.Played.contains("half_time"));
}

TEST_F(SeatedPlayersTest, TheResultAddsThePrizeAndShowsABuriedHand) {
    Enter(6, {{1, Gamer("ann", 800)}, {2, Gamer("me", 700)}});
    MakeTable();
    Push("gameover", R"({"scorelist":{"1":{"uid":"ann","prize":0,"chips":50,"bury_card":1},
                                       "2":{"uid":"me","prize":150,"chips":50}},"room":{"pot":0,"pots":[]}})");
    EXPECT_EQ(BadgeText(1), QStringLiteral("埋牌"));
    // 700 + 150 = 850 for the winner, while ann keeps 800 + 0. The chips value of 50 is added to
    // neither.
    EXPECT_EQ(BaseAt(2)->ScoreLabel.PlainText(), QStringLiteral("850"));
    EXPECT_EQ(data.Bankroll.Value(), 850);
    EXPECT_EQ(BaseAt(1)->ScoreLabel.PlainText(), QStringLiteral("800"));
}

TEST_F(SeatedPlayersTest, TheLocalUsersViewTurnsTheTableAndHidesTheFreeSeats) {
    Enter(6, {{1, Gamer("ann")}, {4, Gamer("me")}});
    MakeTable();
    // Slots count from the local user's seat: seat 4 takes slot 0, and seat 1 takes (1 - 4 + 6) %
    // 6 = 3.
    EXPECT_EQ(SeatAt(4).Root().AnchoredPosition(), Slot(6, 0));
    EXPECT_EQ(SeatAt(1).Root().AnchoredPosition(), Slot(6, 3));
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(SeatAt(i).Container().ActiveSelf()) << i;

    // Standing up: the view goes, the free seats' buttons come back.
    Push("unseat", R"({"where":4,"uid":"me"})");
    EXPECT_EQ(SelfAt(4), nullptr);
    EXPECT_FALSE(SeatAt(1).Container().ActiveSelf());
    for (int i : {0, 2, 3, 4, 5})
        EXPECT_TRUE(SeatAt(i).Container().ActiveSelf()) << i;
}

} // namespace
} // namespace brivane::test
