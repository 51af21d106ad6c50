/*
 * Checks the in-room menu: which entries are shown, which can be pressed, and what a press does.
 * EnterSeated pushes a room, Open spawns the menu over it, and TapEntry presses an entry by name.
 * The entries depend on the room type, the player's state and the permission flags in data.MyCmd,
 * so the tests set these before opening. Entries that could cost a hand or cash out must ask in a
 * dialog before a call goes out.
 */
#include "table/TableWorld.h"

#include "net/bus/RxSubjects.h"
#include "room/MenuPopup.h"
#include "room/RoomPlugin.h"
#include "state/Player.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/dialogs/PokerUI.h"
#include "ui/toolkit/Button.h"

using namespace brivane;
using namespace brivane::test;

namespace {

/// The menu over a six-seat cash room where "me" sits in seat 2 with 1000 chips, 20 of them in the hand.
class MenuPopupTest : public TableWorld {
protected:
    MenuPopupTest() {
        Connected();
        RoomPlugin::Fill(plugins);
    }

    // The keys in extra go into the pushed room as they are. With seated false "me" is left out of
    // the seats and only watches, while ann stays in seat 1.
    void EnterSeated(QJsonObject extra = {}, bool seated = true) {
        std::map<int, QJsonObject> gamers{{1, Gamer("ann")}};
        QJsonObject me = Gamer("me");
        me.insert("chips", 20); // put into this hand
        if (seated)
            gamers.emplace(2, me);
        Push("look", Room(6, gamers, std::move(extra)));
    }
    MenuPopup& Open() {
        // The pointer is kept for TapEntry, which must not be used before the first Open.
        menu = MenuPopup::Spawn();
        EXPECT_NE(menu, nullptr);
        menu->Popup().Show();
        Frames(30);
        return *menu;
    }
    void TapEntry(const char* name) { Tap(menu->Root().Find(name).Item()); }
    // A greyed entry stays visible, so being shown says nothing: it must be opaque and its button
    // must accept presses. The 0.99 leaves room for rounding in the alpha.
    static bool Usable(const ui::View& entry) {
        return entry.Alpha() > 0.99 && ui::Button(entry.Item()).Interactable();
    }

    MenuPopup* menu = nullptr;
};

TEST_F(MenuPopupTest, EntriesFollowTheSeatTheStateAndTheCommandFlags) {
    struct Row {
        const char* what;
        bool seated;
        const char* type;
        int state;
        bool unseat, takecoin, offScore;
        bool stand, supp, hangShown, hang, reserveShown, reserve, exchange;
    };
    // Stand follows the unseat flag and supp the takecoin flag in all rows, while hang and reserve
    // follow the state. State 4 leaves hang usable and greys reserve; state 5 does the reverse.
    // Cashing out needs off_score and a seat with chips, so the watcher does not get it although
    // off_score is on.
    const Row rows[] = {
        {"playing", true, "normal", 3, true, true, false, true, true, true, true, true, true, false},
        {"waiting", true, "normal", 1, true, false, false, true, false, true, false, true, false, false},
        {"auditing", true, "normal", 2, false, false, false, false, false, true, false, true, false, false},
        {"keeping the seat", true, "normal", 4, true, true, true, true, true, true, true, true, false, true},
        {"sitting out", true, "normal", 5, true, true, true, true, true, true, false, true, true, true},
        {"watching", false, "normal", 3, false, false, true, false, false, false, false, false, false, false},
        {"sit and go", true, "sng", 3, true, false, false, true, false, true, true, false, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        QJsonObject options{{"off_score", r.offScore ? 1 : 0}};
        EnterSeated(QJsonObject{{"type", r.type}, {"options", options}, {"bankroll", r.seated ? 1000 : 0}}, r.seated);
        // The room push does not carry the player's state here, so it is sent on its own before
        // the menu opens.
        Push("gamer_state", QJsonObject{{"uid", "me"}, {"state", r.state}});
        data.MyCmd.Unseat = r.unseat;
        data.MyCmd.Takecoin = r.takecoin;
        MenuPopup& m = Open();
        EXPECT_DOUBLE_EQ(m.StandCG.Alpha(), r.stand ? 1 : MenuPopup::disabled);
        EXPECT_EQ(m.SuppCG.ActiveSelf(), QString(r.type) == "normal");
        EXPECT_DOUBLE_EQ(m.SuppCG.Alpha(), r.supp ? 1 : MenuPopup::disabled);
        EXPECT_EQ(m.HangGo.ActiveSelf(), r.hangShown);
        EXPECT_EQ(m.ReserveGo.ActiveSelf(), r.reserveShown);
        // A hidden entry has no expected usability, so it is looked at only when shown.
        if (r.hangShown) {
            EXPECT_EQ(Usable(m.HangGo), r.hang);
        }
        if (r.reserveShown) {
            EXPECT_EQ(Usable(m.ReserveGo), r.reserve);
        }
        EXPECT_EQ(m.ExchangeGo.ActiveSelf(), r.exchange);
        EXPECT_FALSE(m.ShareGo.ActiveSelf());
        EXPECT_FALSE(m.OptionGo.ActiveSelf()); // no settings page plugged in
        EXPECT_FALSE(m.RebuyAddonGo.ActiveSelf());
        m.Close();
        Frames(30);
    }
}

TEST_F(MenuPopupTest, AStateChangeWhileOpenUpdatesTheEntries) {
    EnterSeated();
    MenuPopup& m = Open();
    EXPECT_TRUE(Usable(m.ReserveGo));
    // The menu is not opened again after this push, so it has to follow the state by itself.
    Push("gamer_state", R"({"uid":"me","state":4})");
    EXPECT_FALSE(Usable(m.ReserveGo));
    EXPECT_TRUE(Usable(m.HangGo));
}

TEST_F(MenuPopupTest, TheMenuOfASeatClosesWhenTheServerStandsUsUp) {
    EnterSeated();
    MenuPopup& m = Open();
    // Neither somebody else's unseat nor a fresh copy of the room with us still seated may close
    // the menu.
    Push("unseat", R"({"uid":"ann","type":2,"where":1})");
    EnterSeated(); // the room sent again, as after a reconnection
    Frames(30);
    ASSERT_TRUE(m.IsSpawned());
    Push("unseat", R"({"uid":"me","type":2,"where":2})"); // three time-outs
    Frames(30);
    EXPECT_FALSE(m.IsSpawned());
}

TEST_F(MenuPopupTest, StandingUpInTheHandAsksFirstAndWithoutChipsGoesAtOnce) {
    EnterSeated();
    data.MyCmd.Unseat = true;
    Open();
    TapEntry("StandCG");
    EXPECT_EQ(DialogText(), MenuPopup::StandFolds);
    // Nothing may be sent while the question is open; the call belongs to the Yes button.
    EXPECT_FALSE(Calls().contains("unseat"));
    Tap(PokerUI::dialogAlert()->YesButton().Item());
    EXPECT_EQ(Calls(), QStringList{"unseat"});

    data.GetMyPlayer()->InGame = false; // folded: nothing to lose
    Open();
    TapEntry("StandCG");
    EXPECT_EQ(Calls(), (QStringList{"unseat", "unseat"}));

    // A greyed entry must ignore the tap: the count below stays at the two calls already made.
    data.MyCmd.Unseat = false; // the server does not allow it now
    Open();
    TapEntry("StandCG");
    EXPECT_EQ(Calls().size(), 2);
}

TEST_F(MenuPopupTest, KeepingTheSeatTellsWhenItStartsAfterTheHandAndSittingOutSetsTheState) {
    EnterSeated();
    Open();
    TapEntry("ReserveGo");
    ASSERT_EQ(socket->LastF(), "reserveseat");
    EXPECT_TRUE(socket->rpcs.last().value("args").isNull());
    // The flag in the answer says the seat is kept only from the end of this hand on, so the
    // player is told so.
    socket->AnswerLast(0, QJsonObject{{"will_reserveseat", 1}});
    EXPECT_EQ(Toasts(), QStringList{MenuPopup::ReserveLater});

    Open();
    TapEntry("HangGo");
    ASSERT_EQ(socket->LastF(), "hang");
    socket->AnswerLast(0);
    // No "gamer_state" is pushed here, so the state has to be set from the successful answer
    // itself.
    EXPECT_EQ(data.SelfState.Value(), PlayerState::Hanging);
}

TEST_F(MenuPopupTest, LeavingInTheHandAsksFirstThenTheHostClosesTheGame) {
    EnterSeated();
    Open();
    TapEntry("ExitGo");
    EXPECT_EQ(DialogText(), MenuPopup::ExitFolds);
    EXPECT_FALSE(HostClosed());
    Tap(PokerUI::dialogAlert()->YesButton().Item());
    // The game does not have to close at the tap; it has six seconds of the test clock to do so.
    clock.Advance(6000);
    EXPECT_TRUE(HostClosed());
}

TEST_F(MenuPopupTest, BuyingChipsOpensTheBuyInAndCashingOutAsksFirst) {
    EnterSeated(QJsonObject{{"options", QJsonObject{{"off_score", 1}}}, {"bankroll", 1000}});
    int takeCoins = 0;
    // Pressing the entry only announces the wish on this subject, so counting the events is enough
    // and no buy-in window is needed.
    auto sub = RxSubjects::Shared().TakeCoin.Subscribe([&](const RxData&) { ++takeCoins; });
    data.MyCmd.Takecoin = true;
    Open();
    TapEntry("SuppCG");
    EXPECT_EQ(takeCoins, 1);

    Open();
    TapEntry("ExchangeGo");
    EXPECT_EQ(DialogText(), MenuPopup::CashOutAsk);
    Tap(PokerUI::dialogAlert()->YesButton().Item());
    EXPECT_EQ(Calls(), QStringList{"offscore"});
}

} // namespace
