#include "TableFixture.h"

#include "betting/OP.h"
#include "state/Player.h"
#include "table/ChipsGo.h"
#include "table/ChipsGrp.h"
#include "ui/card/Card.h"
#include "ui/toolkit/G.h"

namespace brivane::test {
namespace {

// One hand of a cash game at a six-seat table, pushed through the real dispatcher on
// virtual time: the entry snapshot with four players, the hand's start with the blinds,
// the bets, a flop that turns card by card, the bets collected into the pot, and a pot
// split between two winners whose chips fly one second after the result.
class HandScenarioTest : public TableFixture {
protected:
    static constexpr qint64 kBegin = 1700000000;

    QJsonObject Snapshot(int bobBet, int catBet) const {
        return Room(6,
                    {{0, Gamer("ann", 1000)},
                     {2, Gamer("me", 1000)},
                     {3, Gamer("bob", 1000 - bobBet, bobBet)},
                     {5, Gamer("cat", 1000 - catBet, catBet)}},
                    QJsonObject{{"begin_time", kBegin},
                                {"left_time", 3600},
                                {"dealer_seat", 0},
                                {"is_ingame", true},
                                {"pot", bobBet + catBet}});
    }
    void Bet(const char* action, int seat, int prChips, int pot) {
        Push(action, QJsonObject{{"seat", seat}, {"pr_chips", prChips}, {"pot", pot}, {"bankroll", 1000 - prChips}});
    }
    int StacksUnder(const ui::View& parent) {
        int n = 0;
        for (int c = 0; c < parent.ChildCount(); ++c) {
            auto* stack = dynamic_cast<ChipsGo*>(pool.Find(parent.Child(c)));
            n += stack && stack->IsSpawned() ? 1 : 0;
        }
        return n;
    }
    int AllStacks() {
        int n = StacksUnder(G::UICvs());
        for (int i = 0; i < 6; ++i)
            n += StacksUnder(SeatAt(i).Root());
        return n;
    }
    /// Chips of winnings now flying into a player view.
    static int ChipsIn(PlayerBase* view) {
        int n = 0;
        for (int c = 0; c < view->Root().ChildCount(); ++c)
            n += view->Root().Child(c).Name() == QStringLiteral("Chips") ? 1 : 0;
        return n;
    }
    /// The local player's turn ring, on the action panel.
    static bool MyRingRuns() {
        return OP::Instance() && OP::Instance()->IsSpawned() && OP::Instance()->Countdown()->Activated();
    }
};

TEST_F(HandScenarioTest, OneHandFromTheBlindsToTheSplitPot) {
    // Entry.
    Push("look", Snapshot(0, 0));
    Controller& t = MakeTable();
    for (int seat : {0, 2, 3, 5})
        ASSERT_NE(BaseAt(seat), nullptr) << seat;
    EXPECT_EQ(SeatAt(2).Root().AnchoredPosition(), QPointF(0, 310));
    EXPECT_EQ(t.dealer().Root().Parent(), SeatAt(0).Root());
    EXPECT_FALSE(t.InfoShown());

    // The hand starts with the blinds flying out.
    sounds.Played.clear();
    Push("gamestart", QJsonObject{{"room", Snapshot(5, 10)}});
    for (int seat : {0, 2, 3, 5})
        ASSERT_NE(BaseAt(seat), nullptr) << seat;
    EXPECT_EQ(sounds.Played.count("chip"), 2);
    EXPECT_EQ(AllStacks(), 2);
    EXPECT_EQ(t.pots().TotalPot().PlainText(), QStringLiteral("底池:15"));
    clock.Advance(320);

    // Bets; bob's call gives way to his blind's stack, which shows the new total.
    Bet("call", 2, 10, 25);
    Bet("call", 0, 10, 35);
    Bet("call", 3, 10, 40);
    Bet("check", 5, 10, 40);
    EXPECT_EQ(BaseAt(2)->PlayerAct->ActText().PlainText(), QStringLiteral("跟注"));
    EXPECT_EQ(BaseAt(5)->PlayerAct->ActText().PlainText(), QStringLiteral("看牌"));
    EXPECT_EQ(BaseAt(2)->ScoreLabel.PlainText(), QStringLiteral("990"));
    clock.Advance(320);
    EXPECT_EQ(StacksUnder(SeatAt(3).Root()), 1);
    EXPECT_EQ(AllStacks(), 4);

    // The local player's turn.
    Push("moveturn", R"({"uid":"me","deal_card":0,"cmds":{"check":true,"raise":[20,990]}})");
    EXPECT_TRUE(MyRingRuns());
    EXPECT_FALSE(BaseAt(2)->PlayerAct->IsActive());

    // The flop: the bets go to the pot, the cards turn one after the other.
    sounds.Played.clear();
    Push("deal", R"({"pot":40,"state":4,"deals":{"-1":[17,34,51]}})");
    EXPECT_EQ(sounds.Played.count("hechip"), 4);
    EXPECT_EQ(sounds.Played.count("fapai"), 3);
    const auto cards = t.publicCards().PublicCards();
    EXPECT_TRUE(cards[0]->Root().ActiveSelf());
    EXPECT_FALSE(cards[1]->Root().ActiveSelf());
    clock.Advance(310);
    EXPECT_EQ(cards[0]->Index(), Card::CardIndex(17));
    EXPECT_TRUE(cards[1]->Root().ActiveSelf());
    EXPECT_FALSE(cards[2]->Root().ActiveSelf());
    clock.Advance(110);
    EXPECT_EQ(AllStacks(), 0); // collected after 0.4 s
    clock.Advance(520);
    EXPECT_EQ(cards[2]->Index(), Card::CardIndex(51));
    EXPECT_FALSE(t.publicCards().QueueActive());

    // The result: one pot of 40 split between the local player and ann.
    std::vector<std::pair<std::int64_t, QString>> flights;
    auto watch = bus.GainChip.Subscribe([&](const GainChip& g) { flights.emplace_back(clock.NowMs(), g.Uid); });
    const std::int64_t over = clock.NowMs();
    sounds.Played.clear();
    Push("gameover", R"({"scorelist":{"2":{"uid":"me","prize":20,"chips":10},"0":{"uid":"ann","prize":20,"chips":10},
                                       "3":{"uid":"bob","prize":0,"chips":10},"5":{"uid":"cat","prize":0,"chips":10}},
                         "room":{"pot":40,"pots":[{"chips":40,"win_uids":["me","ann"]}]}})");
    EXPECT_FALSE(MyRingRuns());
    EXPECT_EQ(BaseAt(2)->ScoreLabel.PlainText(), QStringLiteral("1010"));
    EXPECT_TRUE(t.views().SeeLeftCard.ActiveSelf()); // only three public cards were dealt
    ASSERT_EQ(t.pots().Rows().size(), 1u);
    clock.Advance(999);
    EXPECT_TRUE(flights.empty());
    clock.Advance(1);
    ASSERT_EQ(flights.size(), 2u);
    EXPECT_EQ(flights[0], std::make_pair(over + 1000, QStringLiteral("me")));
    EXPECT_EQ(flights[1], std::make_pair(over + 1000, QStringLiteral("ann")));
    EXPECT_EQ(sounds.Played.count("chipfly"), 2);
    // Five chips into each winner's view, staggered by 0.05 s, each flight 0.3 s.
    EXPECT_EQ(ChipsIn(BaseAt(2)), 5);
    EXPECT_EQ(ChipsIn(BaseAt(0)), 5);
    EXPECT_EQ(ChipsIn(BaseAt(3)), 0);
    clock.Advance(320);
    FlushDeletes();
    EXPECT_EQ(ChipsIn(BaseAt(2)), 4);
    clock.Advance(200);
    FlushDeletes();
    EXPECT_EQ(ChipsIn(BaseAt(2)), 0);
    EXPECT_EQ(ChipsIn(BaseAt(0)), 0);
    // The pot has faded and gone.
    EXPECT_TRUE(t.pots().Rows().empty());
    EXPECT_FALSE(t.pots().TotalPot().ActiveSelf());
}

} // namespace
} // namespace brivane::test
