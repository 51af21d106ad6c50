/*
 * Drives the partner check from choosing two players to reading their figures, with a loopback
 * HTTP server in place of the REST API. The fixture pushes a room snapshot, a test opens the list
 * for one player, and its toggles and taps send requests. Answers arrive through the event loop,
 * so a test settles after an action that sends a request before it looks at the views. The
 * server's record of request lines is what proves which calls were made, in which order, and which
 * were held back.
 */
#include "table/TableWorld.h"

#include "net/HTTP.h"
#include "net/LoopbackHttpServer.h"
#include "room/PartnerData.h"
#include "room/PartnerList.h"
#include "room/RoomPlugin.h"
#include "state/GameData.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/dialogs/PokerUI.h"
#include "ui/pool/PoolMan.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QUrlQuery>

using namespace brivane;
using namespace brivane::test;

namespace {

// At most two decimals are kept and trailing zeros are dropped, so 0.125 gives "12.5" and a third
// gives "33.33". Ratios are not clamped: 2.5 gives "250", and a loss keeps its minus sign.
TEST(PartnerDataTest, PercentOfARatioRoundsAfterMultiplying) {
    const std::pair<float, const char*> rows[] = {{0.12345f, "12.35"}, {0, "0"},         {-0.5f, "-50"},
                                                  {1.0f / 3, "33.33"}, {0.125f, "12.5"}, {2.5f, "250"}};
    for (const auto& [ratio, text] : rows)
        EXPECT_EQ(PartnerData::Percent(ratio), QString::fromLatin1(text)) << ratio;
}

/// "me" at a table with ann, bob and cat; the REST API answers the partner calls, the pair
/// counting as paid for while `paid` is set.
class PartnerTest : public TableWorld {
protected:
    // The server is a member, so it is already built when its base address is handed to the HTTP
    // client here. The 500 coins cover the fee of 200, so a test about too few coins has to lower
    // them itself.
    PartnerTest() {
        Connected();
        RoomPlugin::Fill(plugins);
        http.APIDomain = server.Base();
        Push("look", Room(6, {{0, Gamer("me")}, {1, Gamer("ann")}, {2, Gamer("bob")}, {4, Gamer("cat")}},
                          QJsonObject{{"coins", 500}}));
    }
    // The second word of the request line holds the path and query, and only the path picks the
    // answer. Whatever is neither the fee nor the paid check, /check-partner included, gets the
    // figures, so the uids asked for do not change them.
    QByteArray Answer(const QByteArray& request) const {
        const QUrl url(QString::fromUtf8(request.split(' ').value(1)));
        if (url.path() == "/post-fee")
            return LoopbackHttpServer::Ok(R"({"checkFee": 200})");
        if (url.path() == "/has-checked")
            return LoopbackHttpServer::Ok(paid ? R"({"has": 1})" : R"({"has": 0})");
        return LoopbackHttpServer::Ok(R"({"users": [{"_id": "ann", "username": "安", "avatar": "", "total_count": 40},
                                                    {"_id": "bob", "username": "鲍", "avatar": "", "total_count": 12}],
                                          "recent_room_count": 3, "recent_room_profit": 0.12345,
                                          "total_room_profit": -0.5})");
    }
    // The ten-second guard turns a lost answer into a failed expectation instead of a hang. The
    // extra event pass and the twenty frames come after the last answer, so that what it set off
    // in the views has run too.
    void Settle() {
        QDeadlineTimer guard(10000);
        while (http.PendingCount() > 0 && !guard.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        QCoreApplication::processEvents();
        Frames(20);
    }
    /// The paths and queries asked so far.
    QStringList Asked() const {
        QStringList out;
        for (int i = 0; i < server.Requests().size(); ++i)
            out << QString::fromUtf8(server.RequestLine(i).split(' ').value(1));
        return out;
    }
    // The given player starts out picked. Settling here means the fee has arrived before the
    // caller reads it, and `list` is kept because ChoiceOf searches it, so Open has to come first.
    PartnerList& Open(const QString& uid) {
        list = PartnerList::Open(uid);
        EXPECT_NE(list, nullptr);
        Settle();
        return *list;
    }
    // An unknown uid is recorded as a failure, and the first choice is returned only because a
    // reference must refer to something.
    PartnerList::Choice& ChoiceOf(const QString& uid) {
        for (auto& c : list->choices)
            if (c->uid == uid)
                return *c;
        ADD_FAILURE() << uid.toStdString();
        return *list->choices.front();
    }
    // The pool can hand back an instance that is not on show, so one that is not spawned counts as
    // no window.
    PartnerData* Data() const {
        auto* data = ui::PoolMan::FirstInstance<PartnerData>(PartnerData::PoolName);
        return data && data->IsSpawned() ? data : nullptr;
    }

    // Read afresh for each request, so changing it in mid-test affects the next paid check.
    bool paid = false;
    // The handler reads `paid` through `this`. Declared after it, the server is built later and
    // destroyed earlier, so the flag outlives the handler.
    LoopbackHttpServer server{[this](const QByteArray& r) { return Answer(r); }};
    PartnerList* list = nullptr;
};

TEST_F(PartnerTest, TwoPlayersAtMostAndThePairsPriceOnTheButton) {
    PartnerList& p = Open("ann");
    EXPECT_EQ(p.Text_CheckFee.PlainText(), "200");
    ASSERT_EQ(p.choices.size(), 3u) << "everybody seated but me";
    // Three choices fill two rows, and the gap after the last row is taken off again.
    EXPECT_DOUBLE_EQ(p.Root().Height(), p.sizeDeltaY + 2 * PartnerList::kRowHeight - PartnerList::kRowGap);
    EXPECT_EQ(p.aimUid, QStringList{"ann"});
    EXPECT_FALSE(p.EnterBtn.interactable());

    // Completing the pair is enough to send the paid check; the button is not involved yet.
    ChoiceOf("bob").toggle.SetOn(true);
    Settle();
    EXPECT_EQ(Asked().last(), "/has-checked?a_uid=ann&b_uid=bob&room_id=r1");
    EXPECT_TRUE(p.EnterBtn.interactable());
    EXPECT_TRUE(p.PriceTag.ActiveSelf());
    EXPECT_DOUBLE_EQ(p.EnterLabel.AnchoredPosition().x(), PartnerList::kLabelShiftUnpaid);

    // The refusal happens inside SetOn, so no settling is needed before the checks.
    ChoiceOf("cat").toggle.SetOn(true);
    EXPECT_FALSE(ChoiceOf("cat").toggle.IsOn()) << "a third is switched back off";
    EXPECT_EQ(p.aimUid, (QStringList{"ann", "bob"}));
    // Dropping one of the two leaves no pair, which disables the button at once.
    ChoiceOf("ann").toggle.SetOn(false);
    EXPECT_FALSE(p.EnterBtn.interactable());
    EXPECT_EQ(p.aimUid, QStringList{"bob"});
}

TEST_F(PartnerTest, AnUnpaidPairAsksToPayThenShowsTheFigures) {
    PartnerList& p = Open("ann");
    ChoiceOf("bob").toggle.SetOn(true);
    Settle();
    // The 200 in the question is the fee fetched when the list opened. Until the user agrees, the
    // last request is still the paid check.
    Tap(p.EnterBtn.button.Item());
    EXPECT_EQ(DialogText(), PartnerList::PayAsk(200));
    EXPECT_FALSE(Asked().last().startsWith("/check-partner")) << "not before the user agrees";
    Tap(PokerUI::dialogAlert()->YesButton().Item());
    Settle();
    EXPECT_EQ(Asked().last(), "/check-partner?a_uid=ann&b_uid=bob&room_id=r1");
    PartnerData* data = Data();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Partners[0].name.PlainText(), QStringLiteral("安"));
    EXPECT_EQ(data->Partners[1].count.PlainText(), "12");
    EXPECT_EQ(data->Text_RecentRoomCount.PlainText(), QStringLiteral("近10个牌局两人同桌 3 局"));
    EXPECT_EQ(data->Text_RecentRoomProfit.PlainText(), QStringLiteral("近10个同桌牌局盈利率为： 12.35%"));
    EXPECT_EQ(data->Text_TotalRoomProfit.PlainText(), QStringLiteral("所有同桌牌局总盈利率为： -50%"));
    // PlainText leaves the markup out, so the colour is looked for in the item's raw text.
    EXPECT_TRUE(data->Text_RecentRoomProfit.Item()->property("text").toString().contains("#ffca28")) << "coloured";
}

TEST_F(PartnerTest, APaidPairGoesStraightToTheFiguresAndTooFewCoinsGoToThePayment) {
    paid = true;
    PartnerList& p = Open("ann");
    ChoiceOf("cat").toggle.SetOn(true);
    Settle();
    EXPECT_FALSE(p.PriceTag.ActiveSelf());
    EXPECT_DOUBLE_EQ(p.EnterLabel.AnchoredPosition().x(), 0);
    Tap(p.EnterBtn.button.Item());
    Settle();
    EXPECT_EQ(Asked().last(), "/check-partner?a_uid=ann&b_uid=cat&room_id=r1");
    EXPECT_NE(Data(), nullptr);
    // The first window is closed and given frames to finish before the second round starts.
    Data()->Popup().Close();
    Frames(30);

    paid = false;
    // 150 is below the fee of 200 but not zero, so the comparison with the fee is what gets
    // tested.
    GameData::Shared().Coins = 150;
    PartnerList& again = Open("bob");
    ChoiceOf("cat").toggle.SetOn(true);
    Settle();
    // Counted after the paid check of the new pair, so only requests caused by the taps below
    // could change it.
    const qsizetype asked = Asked().size();
    Tap(again.EnterBtn.button.Item());
    Tap(PokerUI::dialogAlert()->YesButton().Item());
    Settle();
    EXPECT_EQ(Asked().size(), asked) << "no check without the coins for it";
    EXPECT_EQ(DialogText(), QStringLiteral("金币不足，请购买"));
}

} // namespace
