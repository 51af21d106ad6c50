/*
 * Feeds insurance pushes as JSON through the dispatcher and checks the typed records that come out
 * on the bus. Push wraps the arguments in the envelope of a socket event, and the fixture's
 * subscriptions append each published record to the vector of its kind. The assertions read those
 * vectors directly after the push, with no event loop in between, so publication has to be
 * synchronous.
 */
#include "net/PushDispatcher.h"
#include "support/LogCapture.h"
#include "support/SessionWorld.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace brivane;
using namespace brivane::test;

namespace {

// Text that does not parse gives an empty object, so a typing error in a literal shows up as
// missing keys rather than as a parse error.
QJsonObject Json(const char* text) {
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

class InsurancePushesTest : public ::testing::Test {
protected:
    InsurancePushesTest() : world([](const QUrl&) { return std::unique_ptr<ISocket>(); }) {
        // Push names the same room. With another one here, the dispatcher's room check would drop
        // the events before they became records.
        world.data.Room.Set("r1");
        subs += world.bus.InsuranceOffers.Subscribe([this](const InsuranceOffer& o) { offers.push_back(o); });
        subs += world.bus.InsuranceSyncs.Subscribe([this](const InsuranceSync& s) { syncs.push_back(s); });
        subs += world.bus.InsuranceNotices.Subscribe([this](const InsuranceNotice& n) { notices.push_back(n); });
    }
    void Push(const QString& e, const QJsonObject& args) {
        dispatcher.OnPush(QJsonArray{QJsonObject{{"e", e}, {"roomid", "r1"}, {"args", args}}});
    }

    LogCapture log;
    SessionWorld world;
    PushDispatcher dispatcher;
    // Declared after the world and the dispatcher, so it is destroyed before them, while the bus
    // still exists.
    DisposableGroup subs;
    std::vector<InsuranceOffer> offers;
    std::vector<InsuranceSync> syncs;
    std::vector<InsuranceNotice> notices;
};

TEST_F(InsurancePushesTest, AnOfferIsReadOnceWithEveryKey) {
    // This event gives an offer with ForBuyer set; show_insurance below goes through the same
    // record with ForBuyer unset.
    Push("to_insurance", Json(R"({"lose_outs":[67,68],"tie_outs":[44],"pot":400,"cost":200,"scope":[1,400],
        "must_buy":2,"room_state":4,"outs_count":[{"uid":"ann","ct":2,"win_rate":9}],"win_rate":91,"time":15,
        "uid":"me","maxFiveRank":2097152})"));
    Push("show_insurance", Json(R"({"lose_outs":[67],"uid":"me","must_buy":1,"room_state":5})"));
    ASSERT_EQ(offers.size(), 2u);
    const InsuranceOffer& o = offers[0];
    EXPECT_TRUE(o.ForBuyer);
    EXPECT_EQ(o.LoseOuts, (QList<int>{67, 68}));
    EXPECT_EQ(o.TieOuts, QList<int>{44});
    // Two losing outs and one tie out: 67 and 68 plus 44.
    EXPECT_EQ(o.TotalCount(), 3);
    EXPECT_EQ(o.Pot, 400);
    EXPECT_EQ(o.Cost, 200);
    EXPECT_EQ(o.Scope, (QList<int>{1, 400}));
    EXPECT_TRUE(o.MustBuy);
    // room_state 4 sets AtFlop; the second offer carries 5 and leaves it unset.
    EXPECT_TRUE(o.AtFlop);
    ASSERT_EQ(o.OutsCount.size(), 1);
    EXPECT_EQ(o.OutsCount[0].Uid, "ann");
    EXPECT_EQ(o.OutsCount[0].Ct, 2);
    EXPECT_EQ(o.OutsCount[0].WinRate, 9);
    EXPECT_EQ(o.WinRate, 91);
    EXPECT_EQ(o.Time, 15);
    EXPECT_EQ(o.Uid, "me");
    EXPECT_EQ(o.MaxFiveRank, 2097152);
    const InsuranceOffer& w = offers[1];
    EXPECT_FALSE(w.ForBuyer);
    EXPECT_FALSE(w.MustBuy); // only 2 is mandatory
    EXPECT_FALSE(w.AtFlop);
    EXPECT_FALSE(w.WinRate);
    EXPECT_TRUE(w.Scope.isEmpty()); // buying is disabled, but the offer is shown
}

TEST_F(InsurancePushesTest, AnOfferThatCannotBePlayedIsLoggedAndDropped) {
    // Each row pairs an offer that breaks a rule with the reason expected in the log. A card given
    // as text is reported as card 0, and a lose_outs that is not an array counts as having no
    // outs. A lone losing out with a uid would be accepted, as the show_insurance push above
    // shows.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"lose_outs":[67,999],"uid":"me"})", "unknown card 999"},
        {R"({"lose_outs":[67],"tie_outs":[0],"uid":"me"})", "unknown card 0"},
        {R"({"lose_outs":["x"],"uid":"me"})", "unknown card 0"},
        {R"({"lose_outs":[],"tie_outs":[],"uid":"me"})", "no outs"},
        {R"({"lose_outs":[67],"tie_outs":[67],"uid":"me"})", "card 67 offered twice"},
        {R"({"lose_outs":[67],"scope":[300,100],"uid":"me"})", "scope 300 above 100"},
        {R"({"lose_outs":[67],"time":-1,"uid":"me"})", "negative time"},
        {R"({"lose_outs":[67]})", "no buyer"},
        {R"({"lose_outs":"67","uid":"me"})", "no outs"},
    };
    for (const auto& [args, reason] : bad) {
        SCOPED_TRACE(args);
        Push("to_insurance", Json(args));
        // The vector is not cleared between rows, so one offer let through fails its own row and
        // the later ones.
        EXPECT_TRUE(offers.empty());
        EXPECT_TRUE(log.Contains(QStringLiteral("insurance offer dropped: ") + reason));
    }
}

TEST_F(InsurancePushesTest, SyncsAndNoticesKeepWhatIsMissingApart) {
    Push("rsync_insurance", Json(R"({"selectedOuts":[67],"CASlidernum":12,"closeflag":0,"selectedChange":1})"));
    Push("rsync_insurance", Json(R"({"isoff":[68],"closeflag":1})"));
    ASSERT_EQ(syncs.size(), 2u);
    EXPECT_EQ(syncs[0].SelectedOuts, QList<int>{67});
    // A list missing from the push stays unset, which a reader can tell from a list that was sent
    // empty.
    EXPECT_FALSE(syncs[0].IsOff);
    EXPECT_EQ(syncs[0].CASlidernum, 12);
    EXPECT_TRUE(syncs[0].SelectedChange);
    // closeflag arrives as a number: 0 reads as false, and 1 in the next sync as true.
    EXPECT_FALSE(syncs[0].CloseFlag);
    EXPECT_FALSE(syncs[1].SelectedOuts);
    EXPECT_EQ(syncs[1].IsOff, QList<int>{68});
    EXPECT_TRUE(syncs[1].CloseFlag);

    Push("insurance", Json(R"({"type":3,"uid":"ann","time":15})"));
    Push("insurance", Json(R"({"type":14,"uid":"ann","touid":"bob","ct":3,"pot":90,"amount":10,"pay":80})"));
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].Time, 15);
    // The second notice has no time, so the 15 of the first must not carry over.
    EXPECT_FALSE(notices[1].Time);
    EXPECT_EQ(notices[1].ToUid, "bob");
    EXPECT_EQ(notices[1].Pay, 80);
}

} // namespace
