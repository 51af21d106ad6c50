/*
 * Follows an emoticon from the server's message through its flight and landing back to its pool,
 * and checks the page from which a player throws one. Flights are started by pushed messages and
 * moved on by a hand-stepped clock, with the shared object pool showing what is in the air. The
 * page tests run the other way: a tap must produce the right call on the socket, and the test then
 * plays the server's answer.
 */
#include "social/Emoticon.h"
#include "social/ExpressionPage.h"
#include "social/SocialPlugin.h"
#include "state/GameSetting.h"
#include "table/TableFixture.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PoolMan.h"

using namespace brivane;
using namespace brivane::test;

namespace {

// A table of six, the local user "me" in seat 3 (turned to the bottom), "ann" in seat 1 and
// "bob" in seat 5, the social views plugged in.
class EmoticonTest : public TableFixture {
protected:
    EmoticonTest() {
        Connected();
        Enter(6, {{1, Gamer("ann")}, {3, Gamer("me")}, {5, Gamer("bob")}});
        SocialPlugin::Fill(plugins);
        MakeTable();
    }
    // The setting is static and outlives the fixture. Resetting it here works even when a failed
    // assertion leaves a test early, so later tests do not find emoticons switched off.
    ~EmoticonTest() override { GameSetting::setEmoticonClose(false); }

    // Seats are the server's numbers, not places on the turned table; -1 as `from` means a thrower
    // without a seat.
    void Throw(int pid, int from, int to) {
        Push("emoticon", QJsonObject{{"pid", pid}, {"seat", from}, {"toseat", to}});
    }
    // Each pid has its own template, whose name is the key to its instances in the pool.
    static Emoticon* Flying(int pid) { return ui::PoolMan::FirstInstance<Emoticon>(Emoticon::Template(pid).name); }
    // Sums over the pools of all pids, which count from 1 and not from 0.
    static int InFlight() {
        int count = 0;
        for (int pid = 1; pid <= Emoticon::kCount; ++pid)
            count += ui::ObjectsPool::Shared().SpawnedCount(Emoticon::Template(pid).name);
        return count;
    }
};

TEST_F(EmoticonTest, ItFliesFromTheThrowerToTheTargetSeatOfTheTurnedTableAndGoesBackToItsPool) {
    Throw(3, 1, 5);
    Emoticon* emo = Flying(3);
    ASSERT_NE(emo, nullptr);
    // Before the clock moves, it sits on the thrower's seat at scale zero.
    EXPECT_EQ(emo->Root().AnchoredPosition(), SeatAt(1).Root().AnchoredPosition());
    EXPECT_EQ(emo->Root().Scale(), QPointF(0, 0));
    // Half of the 600 ms flight. With an even speed both distances below would be equal; slowing
    // down means that more than half the way is already behind it.
    clock.Advance(300);
    const QPointF end = SeatAt(5).Root().AnchoredPosition() + Emoticon::kOnOther;
    const QPointF half = emo->Root().AnchoredPosition();
    EXPECT_GT(QLineF(SeatAt(1).Root().AnchoredPosition(), half).length(), QLineF(half, end).length())
        << "it slows down on the way";
    clock.Advance(300);
    EXPECT_EQ(emo->Root().AnchoredPosition(), end);
    EXPECT_EQ(emo->Root().Scale(), QPointF(1, 1));
    EXPECT_EQ(Sounds().last(), QStringLiteral("mf_kiss"));
    // Long enough for what follows the landing to end, after which the instance must be back in
    // its pool.
    clock.Advance(2000);
    EXPECT_FALSE(ui::PoolMan::IsSpawned(emo));
}

TEST_F(EmoticonTest, WhereItLandsAndWhetherItTurns) {
    // The sign of sideScale tells the facing: -1 is mirrored, 1 is as drawn.
    struct Row {
        int pid, from, to;
        QPointF offset;
        double sideScale;
    };
    // Seat 5 sits on the left once the table has turned "me" to the bottom.
    ASSERT_EQ(SeatAt(5).GetPos(), SeatPosition::Left);
    const Row rows[] = {
        {5, 1, 5, Emoticon::kOnOther, -1}, // a directed one turns towards a seat on the left
        {3, 1, 5, Emoticon::kOnOther, 1},  // one that is the same both ways does not
        {5, 5, 1, Emoticon::kOnOther, 1},  // nor towards a seat elsewhere
        {1, 1, 3, Emoticon::kOnMe, 1},     // at the local user it lands beside their cards
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.pid << ": " << row.from << " to " << row.to);
        Throw(row.pid, row.from, row.to);
        // Exactly the flight time, so position and scale are read at the moment of landing.
        clock.Advance(600);
        Emoticon* emo = Flying(row.pid);
        ASSERT_NE(emo, nullptr);
        EXPECT_EQ(emo->Root().AnchoredPosition(), SeatAt(row.to).Root().AnchoredPosition() + row.offset);
        EXPECT_NEAR(emo->Root().Scale().x(), row.sideScale, 0.05); // landed, its bounce starting
        // Lets this one go back before the next row. Pid 5 is thrown twice, and Flying could
        // otherwise find the earlier throw.
        clock.Advance(2000);
    }
}

TEST_F(EmoticonTest, AThrowerWithoutASeatThrowsFromAboveAndUnknownOrSwitchedOffOnesShowNothing) {
    Throw(2, -1, 1);
    ASSERT_NE(Flying(2), nullptr);
    EXPECT_EQ(Flying(2)->Root().AnchoredPosition(), QPointF(0, 1920));
    // Clears the first throw away, so that the zero below speaks for the unknown pid alone.
    clock.Advance(3000);
    Throw(16, 1, 5);
    EXPECT_EQ(InFlight(), 0);
    EXPECT_TRUE(log.Contains(QStringLiteral("no emoticon numbered 16")));
    GameSetting::setEmoticonClose(true);
    Throw(2, 1, 5);
    EXPECT_EQ(InFlight(), 0);
}

// The seats go round 1, 3, 5: throw 0 flies from 1 to 3, throw 1 from 3 to 5, throw 2 from 5 to 1.
// The pids wrap at kCount. The clock stands still during the loop, so all twenty are in flight
// together.
TEST_F(EmoticonTest, ABurstAcrossTheTableLeavesNothingBehind) {
    for (int i = 0; i < 20; ++i)
        Throw(i % Emoticon::kCount + 1, (i % 3) * 2 + 1, ((i + 1) % 3) * 2 + 1);
    EXPECT_EQ(InFlight(), 20);
    clock.Advance(3000);
    EXPECT_EQ(InFlight(), 0);
}

TEST_F(EmoticonTest, ThePageThrowsThePickedEmoticonAtThePickedPlayerAndCloses) {
    ExpressionPage* page = ExpressionPage::Spawn();
    ASSERT_NE(page, nullptr);
    page->Popup().Show();
    EXPECT_TRUE(page->Targets[0].ActiveSelf());
    EXPECT_TRUE(page->Targets[1].ActiveSelf());
    EXPECT_FALSE(page->Targets[2].ActiveSelf()); // two others sit at the table
    // The first player is picked from the start, so a throw has a target without a tap on a name.
    EXPECT_EQ(page->Picked(), QStringLiteral("ann"));
    Tap(page->Targets[1].Item());
    EXPECT_EQ(page->Picked(), QStringLiteral("bob"));
    // Index 4 is pid 5, since pids start at 1. The call names the target by uid, and leaves out
    // the seat.
    Tap(page->Emoticons[4].Item());
    const QJsonObject args = socket->rpcs.last().value("args").toObject();
    EXPECT_EQ(socket->rpcs.last().value("f").toString(), QStringLiteral("emoticon"));
    EXPECT_EQ(args, (QJsonObject{{"uid", "bob"}, {"pid", 5}}));
    // The answer 0 means success, so no dialog may come up.
    socket->AnswerLast(0);
    EXPECT_TRUE(DialogText().isEmpty());
}

TEST_F(EmoticonTest, ThePageEndsUnderWhatItShows) {
    const auto spawn = [] {
        ExpressionPage* page = ExpressionPage::Spawn();
        page->Popup().Show();
        return page;
    };
    // Item coordinates grow downwards, so top plus height is the lower edge.
    const auto bottomOf = [](const ui::View& v) { return v.Item()->y() + v.Height(); };
    ExpressionPage* page = spawn();
    const double withTwo = page->Root().Height();
    EXPECT_GT(page->EmoGrid.Item()->y(), bottomOf(page->Targets[0])) << "the emoticons under the names";
    // Two names fit in one row. Had a second row been reserved, the emoticons would start at least
    // two name heights below the top of the name grid.
    EXPECT_LT(page->EmoGrid.Item()->y(), page->TargetGrid.Item()->y() + 2 * page->Targets[0].Height())
        << "no empty second row of names";
    EXPECT_GE(withTwo, page->EmoGrid.Item()->y() + 3 * page->Emoticons[0].Height()) << "three rows of emoticons in it";
    page->Popup().Close();
    clock.Advance(1000);

    // With both others gone there is no one to throw at, and the page must shrink to the message
    // that says so.
    Push("unseat", R"({"where":1,"uid":"ann"})");
    Push("unseat", R"({"where":5,"uid":"bob"})");
    page = spawn();
    EXPECT_TRUE(page->NobodyText.ActiveSelf());
    EXPECT_GT(page->Root().Height(), bottomOf(page->NobodyText));
    EXPECT_LT(page->Root().Height(), bottomOf(page->NobodyText) + 60) << "no room left for hidden emoticons";
}

TEST_F(EmoticonTest, AThrowerShortOfCoinsIsOfferedToBuyThem) {
    ExpressionPage* page = ExpressionPage::Spawn();
    ASSERT_NE(page, nullptr);
    page->Popup().Show();
    Tap(page->Emoticons[Emoticon::kCount - 1].Item());
    // The shortage is learnt from the server: the answer 1201 is what opens the offer to buy.
    socket->AnswerLast(1201);
    EXPECT_EQ(DialogText(), QStringLiteral("金币不足，请购买"));
}

} // namespace
