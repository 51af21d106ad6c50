#include "TableFixture.h"

#include "state/Player.h"

namespace brivane::test {
namespace {

class SeatPlayerViewTest : public TableFixture {
protected:
    void Act(const char* action, int seat, int prChips) {
        Push(action, QJsonObject{{"seat", seat}, {"pr_chips", prChips}, {"pot", 0}, {"bankroll", 500}});
    }
    QString BadgeText(int seat) { return ViewAt(seat)->Badge()->ActText().PlainText(); }
    bool BadgeUp(int seat) {
        clock.Advance(150); // past any fade
        return ViewAt(seat)->Badge()->Root().Alpha() > 0.5;
    }
};

TEST_F(SeatPlayerViewTest, ChipCountWaitsForAPlayerWithNothingOutsideTheHand) {
    QJsonObject idle = Gamer("ann", 0);
    idle.insert("is_ingame", false);
    Enter(6, {{1, idle}, {2, Gamer("bob", 0)}});
    MakeTable();
    EXPECT_EQ(ViewAt(1)->ScoreLabel().PlainText(), QStringLiteral("等待"));
    EXPECT_EQ(ViewAt(2)->ScoreLabel().PlainText(), QStringLiteral("0"));
    Enter(6, {{1, idle}}, QJsonObject{{"type", "sng"}});
    EXPECT_EQ(ViewAt(1)->ScoreLabel().PlainText(), QStringLiteral("0"));
}

TEST_F(SeatPlayerViewTest, AFoldBadgeOutlastsTheTurnMoves) {
    Enter(6, {{1, Gamer("ann")}, {2, Gamer("bob")}});
    MakeTable();
    Push("fold", R"({"seat":1})");
    EXPECT_EQ(BadgeText(1), QStringLiteral("弃牌"));
    Push("moveturn", R"({"uid":"bob","deal_card":1})");
    Push("moveturn", R"({"uid":"ann","deal_card":0})");
    EXPECT_TRUE(BadgeUp(1));
    EXPECT_DOUBLE_EQ(ViewAt(1)->Ring()->Root().Parent().Alpha(), 0.4); // shown as folded
}

TEST_F(SeatPlayerViewTest, ACallBadgeStaysOnItsStreetOnly) {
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
    EXPECT_FALSE(ViewAt(2)->Badge()->IsActive());
    EXPECT_TRUE(ViewAt(2)->Ring()->Activated());
    Push("moveturn", R"({"uid":"ann","deal_card":0})");
    EXPECT_FALSE(ViewAt(2)->Ring()->Activated());
}

TEST_F(SeatPlayerViewTest, OnlyTheLocalPlayersRingWarns) {
    Enter(6, {{1, Gamer("ann")}, {2, Gamer("me")}}, QJsonObject{{"options", QJsonObject{{"turn_countdown", 5}}}});
    MakeTable();
    sounds.Played.clear();
    Push("moveturn", R"({"uid":"ann","deal_card":0})");
    clock.Advance(6000);
    EXPECT_FALSE(sounds.Played.contains("time"));
    Push("moveturn", R"({"uid":"me","deal_card":0})");
    clock.Advance(100);
    EXPECT_TRUE(sounds.Played.contains("half_time"));
}

TEST_F(SeatPlayerViewTest, TheResultAddsThePrizeAndShowsABuriedHand) {
    Enter(6, {{1, Gamer("ann", 800)}, {2, Gamer("me", 700)}});
    MakeTable();
    Push("gameover", R"({"scorelist":{"1":{"uid":"ann","prize":0,"chips":50,"bury_card":1},
                                       "2":{"uid":"me","prize":150,"chips":50}},"room":{"pot":0,"pots":[]}})");
    EXPECT_EQ(BadgeText(1), QStringLiteral("埋牌"));
    EXPECT_EQ(ViewAt(2)->ScoreLabel().PlainText(), QStringLiteral("850"));
    EXPECT_EQ(data.Bankroll.Value(), 850);
    EXPECT_EQ(ViewAt(1)->ScoreLabel().PlainText(), QStringLiteral("800"));
}

} // namespace
} // namespace brivane::test
