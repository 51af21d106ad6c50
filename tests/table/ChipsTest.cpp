/*
 * Checks the bet stacks, the pot rows and the dealer button by pushing server messages or changing
 * the model, moving the clock by hand and reading the views. Stacks are found by walking the
 * children of a seat or of the UI layer and asking the pool for the view behind each, so a test
 * sees where a stack hangs as well as whether it is in use. Bets already in the room when the
 * table is made rest in place; bets pushed later fly.
 */
#include "TableFixture.h"

#include "state/Player.h"
#include "table/ChipsGo.h"
#include "table/ChipsGrp.h"
#include "table/TableGeometry.h"
#include "ui/toolkit/G.h"

namespace brivane::test {
namespace {

class ChipsTest : public TableFixture {
protected:
    /// The bet stacks shown under seat `i`.
    std::vector<ChipsGo*> Stacks(int i) {
        std::vector<ChipsGo*> stacks;
        const ui::View seat = SeatAt(i).Root();
        for (int c = 0; c < seat.ChildCount(); ++c) {
            // The cast drops children that are no bet stacks, and IsSpawned drops stacks that are
            // no longer in use.
            auto* stack = dynamic_cast<ChipsGo*>(pool.Find(seat.Child(c)));
            if (stack && stack->IsSpawned())
                stacks.push_back(stack);
        }
        return stacks;
    }
    /// Stacks flying to the pot (on the UI layer).
    std::vector<ChipsGo*> Collected() {
        std::vector<ChipsGo*> stacks;
        const ui::View layer = G::UICvs();
        for (int c = 0; c < layer.ChildCount(); ++c) {
            auto* stack = dynamic_cast<ChipsGo*>(pool.Find(layer.Child(c)));
            if (stack && stack->IsSpawned())
                stacks.push_back(stack);
        }
        return stacks;
    }
    // prChips is the seat's whole bet of the round, not the increase: a call of 100 and then a
    // raise to 300 end as one stack reading 300. The bankroll is always counted from 1000.
    void Bet(const char* action, int seat, int prChips) {
        Push(action,
             QJsonObject{{"seat", seat}, {"pr_chips", prChips}, {"pot", prChips}, {"bankroll", 1000 - prChips}});
    }
};

TEST_F(ChipsTest, ASecondBetOfTheRoundGivesWayToTheFirstStack) {
    Enter(6, {{1, Gamer("ann")}});
    MakeTable();
    sounds.Played.clear();
    Bet("call", 1, 100);
    ASSERT_EQ(Stacks(1).size(), 1u);
    ChipsGo* first = Stacks(1)[0];
    // A new stack starts at the seat's own origin and keeps its number hidden until it has landed.
    EXPECT_EQ(first->Root().AnchoredPosition(), QPointF(0, 0));
    EXPECT_FALSE(first->TextNumber().ActiveSelf());
    clock.Advance(150);
    Bet("raise", 1, 300);
    EXPECT_EQ(Stacks(1).size(), 2u);
    EXPECT_EQ(sounds.Played.count("chip"), 2);
    clock.Advance(200);
    // The first has landed beside the seat (on the left side of the table).
    EXPECT_EQ(first->Root().AnchoredPosition(), ChipsGo::getVector(SeatPosition::Left));
    EXPECT_TRUE(first->TextNumber().ActiveSelf());
    clock.Advance(200);
    // 400 ms after the raise only one stack is left. It is the older one, which takes over the new
    // total, so a pointer to the first stack stays good through later bets.
    ASSERT_EQ(Stacks(1).size(), 1u);
    EXPECT_EQ(Stacks(1)[0], first);
    EXPECT_EQ(first->TextNumber().PlainText(), QStringLiteral("300"));
}

TEST_F(ChipsTest, BetsOfASnapshotRestWithoutAFlight) {
    Enter(6, {{0, Gamer("ann", 900, 40)}, {4, Gamer("bob", 900, 80)}});
    sounds.Played.clear();
    MakeTable();
    ASSERT_EQ(Stacks(0).size(), 1u);
    ASSERT_EQ(Stacks(4).size(), 1u);
    EXPECT_EQ(Stacks(0)[0]->Root().AnchoredPosition(), ChipsGo::getVector(SeatPosition::Bottom));
    EXPECT_EQ(Stacks(4)[0]->Root().AnchoredPosition(), ChipsGo::getVector(SeatPosition::Right));
    EXPECT_EQ(Stacks(4)[0]->TextNumber().PlainText(), QStringLiteral("80"));
    EXPECT_TRUE(Stacks(4)[0]->TextNumber().ActiveSelf());
    EXPECT_FALSE(sounds.Played.contains("chip"));

    // The resting stack follows its seat when the table turns.
    Push("takeseat", QJsonObject{{"where", 1}, {"who", Gamer("me")}});
    // Seat 4 stood on the right while seat 0 was at the bottom. Sitting down at seat 1 turns the
    // table, and seat 4, three places on out of six, comes to the top.
    EXPECT_EQ(SeatAt(4).SeatPos.Value(), SeatPosition::Top);
    EXPECT_EQ(Stacks(4)[0]->Root().AnchoredPosition(), ChipsGo::getVector(SeatPosition::Top));
}

TEST_F(ChipsTest, CollectedBetsFlyToThePotOnce) {
    Enter(6, {{0, Gamer("ann", 900, 40)}, {3, Gamer("bob", 900, 40)}});
    MakeTable();
    sounds.Played.clear();
    Push("deal", R"({"pot":80,"state":4,"deals":{"-1":[17,18,19]}})");
    // Dealing public cards collects the bets: both stacks leave their seats for the UI layer at
    // once, with one sound each.
    ASSERT_EQ(Collected().size(), 2u);
    EXPECT_TRUE(Stacks(0).empty());
    EXPECT_EQ(sounds.Played.count("hechip"), 2);
    ChipsGo* stack = Collected()[0];
    EXPECT_TRUE(stack->Hided());
    EXPECT_FALSE(stack->TextNumber().ActiveSelf());
    // Hide on a stack already on its way must not start a second flight, so the sound count stays
    // at 2.
    stack->Hide(); // a second collection signal
    EXPECT_EQ(sounds.Played.count("hechip"), 2);
    clock.Advance(200);
    EXPECT_GT(stack->Chip().Alpha(), 0.3);
    EXPECT_LT(stack->Chip().Alpha(), 1);
    clock.Advance(220);
    // By now 420 ms have passed and the flight is over. The stack is read after its release, so
    // the test relies on the pool keeping the object, with its last position and alpha.
    EXPECT_EQ(stack->Root().AnchoredPosition(), TableGeometry::PotTarget());
    EXPECT_EQ(stack->Root().ScenePosition(), table->pots().Root().ScenePosition()); // into the pot area
    EXPECT_FALSE(stack->IsSpawned());
    EXPECT_DOUBLE_EQ(stack->Chip().Alpha(), 0.3);
    EXPECT_TRUE(Collected().empty());
}

TEST_F(ChipsTest, AStackGoesWithItsPlayer) {
    Enter(6, {{1, Gamer("ann", 900, 40)}});
    MakeTable();
    ASSERT_EQ(Stacks(1).size(), 1u);
    ChipsGo* stack = Stacks(1)[0];
    Push("unseat", R"({"where":1,"uid":"ann"})");
    EXPECT_FALSE(stack->IsSpawned());
    // The stack is released on the spot; it must not fly to the pot as a collected bet does.
    EXPECT_TRUE(Collected().empty());
}

TEST_F(ChipsTest, PotRowsFollowThePotList) {
    Enter(6, {},
          QJsonObject{{"pot", 300}, {"pots", QJsonArray{QJsonObject{{"chips", 200}}, QJsonObject{{"chips", 100}}}}});
    MakeTable();
    Pots& pots = table->pots();
    EXPECT_EQ(pots.TotalPot().PlainText(), QStringLiteral("底池:300"));
    EXPECT_TRUE(pots.TotalPot().ActiveSelf());
    auto rows = pots.Rows();
    ASSERT_EQ(rows.size(), 2u);
    // Rows fade in from nothing and are fully opaque 320 ms later.
    EXPECT_DOUBLE_EQ(rows[0]->Root().Alpha(), 0);
    clock.Advance(320);
    EXPECT_DOUBLE_EQ(rows[1]->Root().Alpha(), 1);
    EXPECT_EQ(rows[1]->PotText().PlainText(), QStringLiteral("100"));

    // A shorter list keeps the first row's view and changes its text. The vector taken above is a
    // copy, so only rows[0] is still compared after this.
    data.Pots.Reset({QJsonObject{{"chips", 250}}});
    ASSERT_EQ(pots.Rows().size(), 1u);
    EXPECT_EQ(pots.Rows()[0], rows[0]);
    EXPECT_EQ(rows[0]->PotText().PlainText(), QStringLiteral("250"));
    data.Pot.Set(0);
    EXPECT_FALSE(pots.TotalPot().ActiveSelf());
    data.Pots.Reset({});
    EXPECT_TRUE(pots.Rows().empty());
}

TEST_F(ChipsTest, AWinnerWhoLeftStopsTheFlightsOfThatPot) {
    Enter(6, {{1, Gamer("ann")}});
    MakeTable();
    int flights = 0;
    auto counting = bus.GainChip.Subscribe([&](const GainChip&) { ++flights; });
    // The uid "ghost" has no seat here. One missing winner stops the whole pot, so ann, who is
    // seated, gets no flight either and the row stays in view.
    data.Pots.Reset({QJsonObject{{"chips", 200}, {"win_uids", QJsonArray{"ghost", "ann"}}}});
    clock.Advance(1500);
    EXPECT_EQ(flights, 0);
    ASSERT_EQ(table->pots().Rows().size(), 1u);
    EXPECT_DOUBLE_EQ(table->pots().Rows()[0]->Root().Alpha(), 1);
}

TEST_F(ChipsTest, ANewPotListCancelsThePendingFlights) {
    Enter(6, {{1, Gamer("ann")}});
    MakeTable();
    int flights = 0;
    auto counting = bus.GainChip.Subscribe([&](const GainChip&) { ++flights; });
    data.Pots.Reset({QJsonObject{{"chips", 200}, {"win_uids", QJsonArray{"ann"}}}});
    clock.Advance(600);
    // At 600 ms the flight to ann has not yet begun. The new list has the same 200 chips but no
    // winners, and replacing the list must drop what the old one had scheduled.
    data.Pots.Reset({QJsonObject{{"chips", 200}}});
    clock.Advance(1000);
    EXPECT_EQ(flights, 0);
}

TEST_F(ChipsTest, DealerButtonStandsBesideTheDealerSeat) {
    Enter(6, {{0, Gamer("ann")}}, QJsonObject{{"dealer_seat", 5}});
    MakeTable();
    Dealer& dealer = table->dealer();
    EXPECT_TRUE(dealer.Root().ActiveSelf());
    EXPECT_EQ(dealer.Root().Parent(), SeatAt(5).Root());
    EXPECT_GT(dealer.Root().Item()->z(), 0) << "drawn over the avatar's ring, whole";
    clock.Advance(200);
    EXPECT_EQ(SeatAt(5).SeatPos.Value(), SeatPosition::Right);
    EXPECT_EQ(dealer.Root().AnchoredPosition(), TableGeometry::DealerOffset(SeatPosition::Right));

    // The button changes its parent seat at once, while its position is checked only after 200 ms,
    // when the move has ended.
    data.DealerSeat.Set(1);
    EXPECT_EQ(dealer.Root().Parent(), SeatAt(1).Root());
    clock.Advance(200);
    EXPECT_EQ(dealer.Root().AnchoredPosition(), TableGeometry::DealerOffset(SeatPosition::Left));

    // Both -1, for no dealer, and 9, beyond the six seats, must hide the button.
    data.DealerSeat.Set(-1);
    EXPECT_FALSE(dealer.Root().ActiveSelf());
    data.DealerSeat.Set(9);
    EXPECT_FALSE(dealer.Root().ActiveSelf());
}

} // namespace
} // namespace brivane::test
