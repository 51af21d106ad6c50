/*
 * Checks the owner's tools for the people in a room, then the panel that shows the result of a
 * cash-out. The list is reached as a user reaches it: the room card is opened, its button tapped,
 * and the "gamerlist" call answered with made-up rows; tapping a row's button leads on to its
 * options. Views are pooled, so the tests fetch them through Shown and run frames after a tap or a
 * close to let the change take place. Calls to the server are read back from the fake socket's
 * record.
 */
#include "table/TableFixture.h"

#include "core/Format.h"
#include "room/GamerList.h"
#include "room/GamerOption.h"
#include "room/OffScore.h"
#include "room/RoomMessage.h"
#include "room/RoomPlugin.h"
#include "state/GameData.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/dialogs/PokerUI.h"
#include "ui/pool/PoolMan.h"
#include "ui/widgets/Avatar.h"

#include <QJsonArray>

using namespace brivane;
using namespace brivane::test;

namespace {

/// The pooled view `name` shown now, or nullptr.
template <class T> T* Shown(const QString& name) {
    // A pooled view can still be found after it was closed, so finding one is not enough:
    // IsSpawned tells whether it is in use.
    T* view = ui::PoolMan::FirstInstance<T>(name);
    return view && view->IsSpawned() ? view : nullptr;
}

/// The owner "me" in a cash room where ann plays, bob watches and cat has left.
class GamerListTest : public TableWorld {
protected:
    GamerListTest() {
        Connected();
        RoomPlugin::Fill(plugins);
        // Takes the place of the profile page and records the uid, so a test can see that Back
        // would have opened it.
        plugins.OpenProfile = [this](const QString& uid) { profiles << uid; };
        Push("look", Room(6, {{1, Gamer("ann")}}, QJsonObject{{"options", QJsonObject{{"ownerid", "me"}}}}));
    }
    // Limits are numbers as the server sends them, 0 or 1, and a seat of -1 means not seated.
    static QJsonObject Row(const char* uid, bool inRoom, int seat, int enter = 0, int seatLimit = 0, int talk = 0) {
        return QJsonObject{{"uid", uid},
                           {"name", QString::fromLatin1(uid) + "!"},
                           {"avatar", ""},
                           {"in_room", inRoom},
                           {"seat", seat},
                           {"enter_limit", enter},
                           {"seat_limit", seatLimit},
                           {"talk_limit", talk}};
    }
    // One row for each place a player can be, and each has a different limit set: ann the seat,
    // bob the talk, cat the entry. A row that read the wrong limit would show.
    QJsonArray ThreeRows() const {
        return {Row("ann", true, 1, 0, 1, 0), Row("bob", true, -1, 0, 0, 1), Row("cat", false, -1, 1, 0, 0)};
    }
    /// Opens the list from the room card and answers it with `rows`.
    GamerList& OpenList(const QJsonArray& rows) {
        // The list has no rows until its call is answered, so the answer must come before the
        // pooled list is used. An opening always sends a new call, which LastF confirms.
        RoomMessage* card = RoomMessage::Open();
        EXPECT_NE(card, nullptr);
        Frames(20);
        Tap(card->Root().Find("GamerListButton").Item());
        Frames(20);
        EXPECT_EQ(socket->LastF(), "gamerlist");
        EXPECT_EQ(LastCallArgs(), (QJsonObject{{"type", 2}}));
        socket->AnswerLast(0, QJsonObject{{"list", rows}});
        GamerList* list = Shown<GamerList>(GamerList::PoolName);
        EXPECT_NE(list, nullptr);
        return *list;
    }
    GamerOption& OpenOption(GamerList& list, int row) {
        // The row is an index into the answered list; at() throws when there is no such row, where
        // [] would be undefined.
        Tap(list.rows.at(std::size_t(row))->Root().Find("OptionButton").Item());
        Frames(20);
        auto* option = Shown<GamerOption>(GamerOption::PoolName);
        EXPECT_NE(option, nullptr);
        return *option;
    }
    /// The limit calls sent since `from`, as "f" and "args".
    QList<std::pair<QString, QJsonObject>> CallsSince(qsizetype from) const {
        QList<std::pair<QString, QJsonObject>> out;
        for (qsizetype i = from; i < socket->rpcs.size(); ++i)
            out.append({socket->rpcs[i].value("f").toString(), socket->rpcs[i].value("args").toObject()});
        return out;
    }

    QStringList profiles;
};

TEST_F(GamerListTest, RowsShowWhereEachPlayerIsAndTheirLimits) {
    GamerList& list = OpenList(ThreeRows());
    ASSERT_EQ(list.rows.size(), 3u);
    EXPECT_FALSE(list.NoneText.ActiveSelf());
    const GamerListObj& ann = *list.rows[0];
    const GamerListObj& bob = *list.rows[1];
    const GamerListObj& cat = *list.rows[2];
    EXPECT_EQ(ann.Name.PlainText(), "ann!");
    EXPECT_EQ(ann.State.PlainText(), GamerListObj::Playing);
    EXPECT_EQ(bob.State.PlainText(), GamerListObj::Watching);
    EXPECT_EQ(cat.State.PlainText(), QStringLiteral("已离开")) << "left as the template has it";
    // White is a limit in force and unlimitCol one that is not, so ann's two icons must differ.
    EXPECT_EQ(ann.SeatLimitImg.Color(), QColor(Qt::white));
    EXPECT_EQ(ann.EnterLimitImg.Color(), GamerListObj::unlimitCol);
    EXPECT_EQ(bob.TalkLimitImg.Color(), QColor(Qt::white));
    EXPECT_EQ(cat.EnterLimitImg.Color(), QColor(Qt::white));
    EXPECT_DOUBLE_EQ(cat.GamerAvatar.Find("Picture").Alpha(), Avatar::kAwayAlpha);
    EXPECT_DOUBLE_EQ(ann.GamerAvatar.Find("Picture").Alpha(), 1.0);

    // The first list is closed and given time to go, so the second opening starts with a new call
    // and must drop the three old rows.
    list.Popup().Close();
    Frames(30);
    GamerList& empty = OpenList({});
    EXPECT_TRUE(empty.rows.empty());
    EXPECT_TRUE(empty.NoneText.ActiveSelf());
}

TEST_F(GamerListTest, ConfirmSendsOneCallPerChangedSwitchOnly) {
    struct Case {
        const char* name;
        std::function<void(GamerOption&)> change;
        QList<std::pair<QString, QJsonObject>> sent;
    };
    // Bob starts with talk limited and the other two switches off. Setting a limit sends the uid
    // alone, and lifting one adds "cancel": 1. The last case ends where it began, so the switches
    // are compared with their opening values and not with whether they were touched.
    const Case cases[] = {
        {"talk off",
         [](GamerOption& o) { o.TalkToggle.SetOn(false); },
         {{GamerOption::TalkCall, QJsonObject{{"uid", "bob"}, {"cancel", 1}}}}},
        {"entry and seat on",
         [](GamerOption& o) {
             // Seat is switched before entry, yet the entry call is expected first: the order of
             // the calls is the panel's own, not that of the taps.
             o.SeatToggle.SetOn(true);
             o.EnterToggle.SetOn(true);
         },
         {{GamerOption::EnterCall, QJsonObject{{"uid", "bob"}}}, {GamerOption::SeatCall, QJsonObject{{"uid", "bob"}}}}},
        {"on and back off",
         [](GamerOption& o) {
             o.EnterToggle.SetOn(true);
             o.EnterToggle.SetOn(false);
         },
         {}},
    };
    for (const Case& c : cases) {
        GamerOption& option = OpenOption(OpenList(ThreeRows()), 1);
        EXPECT_TRUE(option.TalkToggle.IsOn()) << c.name;
        EXPECT_FALSE(option.EnterToggle.IsOn()) << c.name;
        // Counted after the options are open, so the "gamerlist" call that led here is not taken
        // for a limit call.
        const qsizetype from = socket->rpcs.size();
        c.change(option);
        Tap(option.Root().Find("EnterButton").Item());
        EXPECT_EQ(CallsSince(from), c.sent) << c.name;
        Frames(30);
        EXPECT_FALSE(option.IsSpawned()) << c.name << ": closed";
    }
}

TEST_F(GamerListTest, BackReturnsToTheListOrTheProfileItCameFrom) {
    GamerOption& fromList = OpenOption(OpenList(ThreeRows()), 0);
    EXPECT_TRUE(fromList.fromList);
    Tap(fromList.Root().Find("BackButton").Item());
    Frames(30);
    EXPECT_EQ(socket->LastF(), "gamerlist") << "the list asks again";
    EXPECT_NE(Shown<GamerList>(GamerList::PoolName), nullptr);

    // Opened by uid alone there is no row to hand over, so the limits have to be asked for first;
    // the options show once the answer holds bob's row.
    plugins.OpenGamerOption("bob");
    EXPECT_EQ(socket->LastF(), "gamerlist");
    socket->AnswerLast(0, QJsonObject{{"list", ThreeRows()}});
    Frames(20);
    auto* fromProfile = Shown<GamerOption>(GamerOption::PoolName);
    ASSERT_NE(fromProfile, nullptr);
    EXPECT_EQ(fromProfile->uid, "bob");
    EXPECT_TRUE(fromProfile->TalkToggle.IsOn()) << "the limits from the server's list";
    Tap(fromProfile->Root().Find("BackButton").Item());
    EXPECT_EQ(profiles, QStringList{"bob"});

    // With an empty list the row is built from the room pushed in the constructor, where ann has
    // seat 1. No limits are known there, so they read as off.
    const GamerRow seated = GamerOption::RowOf("ann", {});
    EXPECT_EQ(seated.name, "ann") << "not on the list: the table's name and seat";
    EXPECT_EQ(seated.seat, 1);
    EXPECT_TRUE(seated.inRoom);
    EXPECT_FALSE(seated.talkLimit);
}

TEST_F(GamerListTest, StandUpForTheSeatedSendOutAfterAskingForThoseInTheRoom) {
    GamerList& list = OpenList(ThreeRows());
    GamerOption& ann = OpenOption(list, 0);
    EXPECT_TRUE(ann.StandUpButton.ActiveSelf());
    EXPECT_TRUE(ann.KickOutButton.ActiveSelf());
    Tap(ann.StandUpButton.Item());
    // No dialog comes between the tap and the call, unlike sending somebody out below.
    EXPECT_EQ(socket->LastF(), "standup");
    EXPECT_EQ(LastCallArgs(), (QJsonObject{{"uid", "ann"}}));
    Frames(30);

    GamerOption& bob = OpenOption(OpenList(ThreeRows()), 1);
    EXPECT_FALSE(bob.StandUpButton.ActiveSelf()) << "watching";
    Tap(bob.KickOutButton.Item());
    Frames(20);
    // The question uses the name from the row, "bob!", while the call further down carries the
    // uid, "bob".
    EXPECT_EQ(DialogText(), GamerOption::KickOutAsk("bob!"));
    EXPECT_NE(socket->LastF(), "kickout") << "not before the owner confirms";
    Tap(PokerUI::dialogAlert()->YesButton().Item());
    EXPECT_EQ(socket->LastF(), "kickout");
    EXPECT_EQ(LastCallArgs(), (QJsonObject{{"uid", "bob"}}));
    Frames(30);

    // Cat's row has in_room false, so there is nobody to stand up or to send out.
    GamerOption& cat = OpenOption(OpenList(ThreeRows()), 2);
    EXPECT_FALSE(cat.StandUpButton.ActiveSelf());
    EXPECT_FALSE(cat.KickOutButton.ActiveSelf()) << "gone already";
}

} // namespace

namespace {

/// The table of a cash room where "me" sits with 1350 chips.
class OffScoreTest : public TableFixture {
protected:
    OffScoreTest() {
        RoomPlugin::Fill(plugins);
        Enter(6, {{0, Gamer("me", 1350)}}, QJsonObject{{"bankroll", 1350}});
        MakeTable();
        Connected();
    }
};

TEST_F(OffScoreTest, ASettledCashOutShowsTheBuyInAndTheResultInItsColour) {
    // The result is the bankroll less the buy-in of 1000: 1350 gives 350 and 600 gives -400, so
    // both signs and their colours are covered.
    for (const auto& [bankroll, profit] : {std::pair{1350, 350}, std::pair{600, -400}}) {
        Push("offscore", QJsonObject{{"type", 1},
                                     {"uid", "me"},
                                     {"avatar", ""},
                                     {"data", QJsonObject{{"takecoin", 1000}, {"bankroll", bankroll}}}});
        Frames(20);
        auto* shown = Shown<OffScore>(OffScore::PoolName);
        ASSERT_NE(shown, nullptr) << bankroll;
        EXPECT_EQ(shown->TakeCoinText.PlainText(), "1000");
        // Text and colour are compared through the same helpers the game has, so this fixes which
        // number is shown and not how it is written.
        EXPECT_EQ(shown->ProfitText.PlainText(), _::Number2Text(profit));
        EXPECT_EQ(shown->ProfitText.Color(), _::GetTextColor(profit));
        // In the first round this is a real change from the 1350 set on entering: chips that were
        // cashed out are no longer at the table.
        EXPECT_EQ(GameData::Shared().Bankroll.Value(), 0);
        Tap(shown->Root().Find("ConfirmButton").Item());
        Frames(30);
        EXPECT_FALSE(shown->IsSpawned());
    }
    // Type 0 is a cash-out that waits for the end of the hand, so there is no result yet and a
    // toast takes the place of the panel.
    Push("offscore", QJsonObject{{"type", 0}, {"uid", "me"}});
    EXPECT_EQ(Toasts(), QStringList{QStringLiteral("您已提前下分，将在本局结束后结算")});
    EXPECT_EQ(Shown<OffScore>(OffScore::PoolName), nullptr);
}

} // namespace
