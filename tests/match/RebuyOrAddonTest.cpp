/*
 * Covers the dialog that sells more chips during a tournament, either a rebuy or an add-on. RAData
 * works out the chips and texts from the shared match data, and the dialog shows them. Opened from
 * the menu it simply asks; opened after a bust (relive) it also counts down from 15 seconds and
 * closes by itself. Only declining a relive offer by hand sends "nobuy", while buying sends
 * "rebuy", whose answer arrives after the dialog has closed. A placing or the end of the
 * tournament closes either form without a call.
 */
#include "match/RebuyOrAddon.h"
#include "match/MatchPlugin.h"
#include "match/MatchWinner.h"
#include "state/Player.h"
#include "table/TableFixture.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/RichText.h"

using namespace brivane;
using namespace brivane::test;

namespace {

// The rebuy / add-on dialog as the table opens it on "to_rebuy" / "to_addon" (relive) and the
// room menu without.
class RebuyOrAddonTest : public TableFixture {
protected:
    RebuyOrAddonTest() {
        MatchPlugin::Fill(plugins);
        Connected();
        Enter(9, {{0, Gamer("me")}}, QJsonObject{{"type", "mtt"}, {"name", "1"}});
        MakeTable();
        // Written after entering, so that the snapshot cannot replace these figures. Fees are in
        // hundredths: 2000 is $20 and 3050 is $30.5.
        data.MatchData.BankrollNum = 1000;
        data.MatchData.RebuyFee = 2000;
        data.MatchData.AddOnFee = 3050;
        data.MatchData.LimitLv = 6;
        data.MatchData.Rebuy = 3;
    }
    // Searches for the rebuy dialog unless told otherwise; the result dialog is looked up the same
    // way. Null means that none is open.
    template <typename Dialog = RebuyOrAddon> Dialog* Opened() {
        for (QQuickItem* item : ui::NameTable::FindAll(G::DialogCvs().Item(), Dialog::PoolName))
            if (auto* p = dynamic_cast<Dialog*>(pool.Find(ui::View(item))); p && p->IsSpawned())
                return p;
        return nullptr;
    }
    RebuyOrAddon& Open(bool addOn, bool relive) {
        plugins.OpenRebuyOrAddon(addOn, relive);
        RebuyOrAddon* d = Opened();
        EXPECT_NE(d, nullptr);
        return *d;
    }
};

TEST_F(RebuyOrAddonTest, OffersOneStackOrOneAndAHalf) {
    // The chips are fixed when the object is made, so the changed stack further down needs a new
    // one.
    RAData rebuy(QStringLiteral("rebuy"));
    EXPECT_EQ(rebuy.chips, 1000);
    EXPECT_EQ(ui::RichText::Plain(rebuy.desc()), QString::fromUtf8("是否花费$20重购1000筹码量"));
    EXPECT_EQ(ui::RichText::Plain(rebuy.cue), QString::fromUtf8("温馨提示：盲注升到第 6 级别后，将无法再重购"));
    EXPECT_EQ(rebuy.successText(), QString::fromUtf8("成功重购1000筹码量（下一手生效）"));
    // An odd stack shows the rounding: one and a half times 1001 is 1501.5, cut down to 1501.
    data.MatchData.BankrollNum = 1001;
    // An unknown type string is taken as an add-on, and type then reads "addon".
    RAData addOn(QStringLiteral("anything"));
    EXPECT_EQ(addOn.type, "addon");
    EXPECT_EQ(addOn.chips, 1501);
    EXPECT_EQ(ui::RichText::Plain(addOn.desc()), QString::fromUtf8("是否花费$30.5增购1501筹码量"));
}

TEST_F(RebuyOrAddonTest, FromTheMenuItAsksThePriceAndShowsTheRebuysLeft) {
    data.GetMyPlayer()->RebuyCount = 1;
    RebuyOrAddon& d = Open(false, false);
    EXPECT_EQ(d.Title.PlainText(), QString::fromUtf8("重购"));
    EXPECT_EQ(d.EnterText.PlainText(), QString::fromUtf8("重购"));
    EXPECT_EQ(d.Message.PlainText(), QString::fromUtf8("是否花费$20重购1000筹码量"));
    EXPECT_TRUE(d.CueLine.ActiveSelf());
    EXPECT_TRUE(d.RebuyTimesRow.ActiveSelf());
    // Three rebuys are allowed and one is used, which leaves 2.
    EXPECT_EQ(d.RebuyTimes.PlainText(), QString::fromUtf8("2次"));
    d.Exit();
    EXPECT_TRUE(Calls().isEmpty()) << "only a relive offer is declined to the server";
    // The first dialog has to finish closing, or Opened could return it instead of the add-on.
    clock.Advance(500);
    RebuyOrAddon& addOn = Open(true, false);
    EXPECT_FALSE(addOn.RebuyTimesRow.ActiveSelf());
}

TEST_F(RebuyOrAddonTest, AfterABustItCountsDownAndClosesWithoutACall) {
    RebuyOrAddon& d = Open(false, true);
    // The countdown form leaves out the hint about the last level for a rebuy.
    EXPECT_FALSE(d.CueLine.ActiveSelf());
    EXPECT_EQ(d.Message.PlainText(), QString::fromUtf8("筹码量输光了，是否花费$20重购1000筹码量（15秒）"));
    clock.Advance(1000);
    EXPECT_EQ(d.Message.PlainText(), QString::fromUtf8("筹码量输光了，是否花费$20重购1000筹码量（14秒）"));
    // Opened again, the count starts over.
    d.Rebuy(true);
    // Counted from 15 again, 13 seconds leave 2. Going on from 14 would have left 1.
    clock.Advance(13000);
    EXPECT_EQ(d.Message.PlainText(), QString::fromUtf8("筹码量输光了，是否花费$20重购1000筹码量（2秒）"));
    clock.Advance(1000);
    EXPECT_EQ(d.Message.PlainText(), QString::fromUtf8("筹码量输光了，是否花费$20重购1000筹码量（1秒）"));
    // The last second runs out and the rest of the time covers the closing. Running out is not a
    // refusal, so no "nobuy" goes to the server.
    clock.Advance(1500);
    EXPECT_EQ(Opened(), nullptr);
    EXPECT_TRUE(Calls().isEmpty());

    RebuyOrAddon& again = Open(true, true);
    again.Exit();
    ASSERT_EQ(Calls(), QStringList{"nobuy"});
    EXPECT_EQ(socket->rpcs.last().value("for_match").toInt(), 1);
}

// The server's relive window may end before the client's countdown (its clock runs faster in a
// demo): the user's result must not open under a still-open offer, nor under the menu's.
TEST_F(RebuyOrAddonTest, ClosesWhenTheUserIsPlacedOrTheTournamentEnds) {
    // Both ways of opening are tried with both messages, four runs in all, each of which has to
    // end with the offer closed.
    for (const bool relive : {true, false}) {
        for (const char* end : {"match_rank", "game_end"}) {
            SCOPED_TRACE(std::string(end) + (relive ? " after a bust" : " from the menu"));
            if (relive)
                Push("to_rebuy", "{}");
            else
                Open(false, false);
            ASSERT_NE(Opened(), nullptr);
            // Well inside the 15 seconds, so the message and not the countdown closes the offer.
            clock.Advance(5000);
            Push(QString::fromLatin1(end), R"({"rank":7,"score":0,"win":0,"is_end":0})");
            clock.Advance(1000);
            EXPECT_EQ(Opened(), nullptr);
            if (end == std::string("match_rank")) {
                EXPECT_NE(Opened<MatchWinner>(), nullptr) << "the result stays";
            }
            // Longer than a whole countdown: one that kept running after the close would show
            // itself here by a call.
            clock.Advance(20000);
            EXPECT_TRUE(Calls().isEmpty()) << "nothing declined to the server";
        }
    }
}

TEST_F(RebuyOrAddonTest, TheAnswerToAPurchase) {
    struct Case {
        int err;
        const char* ret;
        const char* toast;
        int rebuys;
    };
    // Error 0 alone does not mean chips: only an answer with "bankroll" reports success and raises
    // the count. Without it the request waits for the room owner's consent. 1201 and 1202 have
    // texts of their own, and 1999 stands for the errors that get the general failure text.
    const Case cases[] = {
        {0, R"({"bankroll":2000})", "成功重购1000筹码量（下一手生效）", 1},
        {0, R"({})", "重购申请已提交，等待房主审核中", 0},
        {1201, R"({})", "金币不足，无法购买筹码量", 0},
        {1202, R"({})", "还有重购申请在审核中", 0},
        {1999, R"({})", "重购失败", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        // Each case starts from no rebuys, so the count afterwards shows what this answer alone
        // did.
        data.GetMyPlayer()->RebuyCount = 0;
        Open(false, false).Enter();
        EXPECT_EQ(socket->rpcs.last().value("f").toString(), "rebuy");
        EXPECT_EQ(socket->rpcs.last().value("for_match").toInt(), 1);
        clock.Advance(500);
        EXPECT_EQ(Opened(), nullptr) << "closed before the answer";
        // The dialog is gone by now, so the toast and the new count must not depend on it.
        socket->AnswerLast(c.err, Json(c.ret));
        EXPECT_EQ(Toasts(), QStringList{QString::fromUtf8(c.toast)});
        EXPECT_EQ(data.GetMyPlayer()->RebuyCount, c.rebuys);
        // Lets the toast disappear, since the next case expects exactly one in the list.
        clock.Advance(2500);
    }
}

} // namespace
