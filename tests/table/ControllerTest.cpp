/*
 * Checks the table's controller as a whole: a test enters a room or pushes a server message, then
 * reads header, banner, board, buttons and toasts back from the views. Enter gives a snapshot of
 * the room and Push a single live event, and the board treats them differently: a snapshot's cards
 * are shown at once, while dealt cards turn one after another. Server answers and the passing of
 * time are supplied by hand through the socket and the clock, so each intermediate state can be
 * checked.
 */
#include "TableFixture.h"

#include "state/GameSetting.h"
#include "ui/card/Card.h"
#include "ui/dialogs/PokerUI.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/NameTable.h"
#include "ui/widgets/ThemeColors.h"

#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>

namespace brivane::test {
namespace {

class ControllerTest : public TableFixture {
protected:
    QString Header(int i) { return table->views().gameInfoTexts[static_cast<std::size_t>(i)].PlainText(); }
    QString Blinds() { return table->views().BBValue.PlainText(); }
    // Gives an empty string while the banner is hidden, so text left over in it is not taken for a
    // banner on show.
    QString Banner() { return table->InfoShown() ? table->views().infoText.PlainText() : QString(); }
    std::vector<Card*> Cards() { return table->publicCards().PublicCards(); }
    /// A live deal of public cards, as the server sends it.
    void Deal(const char* cards, int state) {
        // The public cards travel under the key "-1" of deals.
        Push("deal", QJsonObject{{"pot", 0},
                                 {"state", state},
                                 {"deals", QJsonObject{{"-1", QJsonDocument::fromJson(cards).array()}}}});
    }
};

TEST_F(ControllerTest, HeaderShowsRoomLimitsAndBlinds) {
    Enter(6, {},
          QJsonObject{{"name", "周末局"},
                      {"options", QJsonObject{{"limit", 25}, {"ip_limit", 1}, {"need_insurance", 1}}}});
    MakeTable();
    EXPECT_EQ(Header(0), QStringLiteral("[ 周末局 ]"));
    EXPECT_EQ(Header(1), QStringLiteral("IP 限制"));
    EXPECT_EQ(Header(2), QStringLiteral("保险模式"));
    // The limit is the big blind, and the small one is half of it rounded down: 25 / 2 gives 12.
    EXPECT_EQ(Blinds(), QStringLiteral("12/25"));

    // Straddle and ante redraw the blinds as soon as they change.
    data.BB = 10;
    data.Straddle.Set(true);
    data.Ante.Set(2);
    // BB was changed before the two Set calls, so their redraw reads it: half of 10 is 5, the
    // straddle is twice 10, and the ante stands in brackets.
    EXPECT_EQ(Blinds(), QStringLiteral("5/10/20 (2)"));

    data.IPLimit.Set(false);
    // The lines close up: without the IP limit the insurance line moves from place 2 to place 1,
    // and place 2 must be emptied.
    EXPECT_EQ(Header(1), QStringLiteral("保险模式"));
    EXPECT_EQ(Header(2), QString());
}

TEST_F(ControllerTest, TournamentTableHeaderAndStatusBanner) {
    // The plug-ins start out empty, so this one is filled before the table is made; a function
    // that does nothing is enough for the button to be expected.
    plugins.OpenMatchInfo = [] {};
    Enter(9, {}, QJsonObject{{"type", "mtt"}, {"name", "0"}, {"match_name", "周赛"}, {"begin_time", 1700000000}});
    MakeTable();
    // A tournament table is titled by match_name; the room's own name, "0", is not shown.
    EXPECT_EQ(Header(0), QStringLiteral("[ 周赛 ]"));
    EXPECT_EQ(Header(1), QStringLiteral("决赛桌"));
    EXPECT_TRUE(table->views().SNGBtn.ActiveSelf());
    EXPECT_FALSE(table->views().OwnerButton.ActiveSelf());
    EXPECT_TRUE(table->views().matchLogo.ActiveSelf());
    data.TableNumber.Set(7);
    EXPECT_EQ(Header(1), QStringLiteral("牌桌7"));
    data.MatchData.MatchRoomStatus.OnNext(MatchRoomStat::Rest);
    EXPECT_EQ(Banner(), QStringLiteral("中场休息5分钟"));
    data.MatchData.MatchRoomStatus.OnNext(MatchRoomStat::Default);
    EXPECT_EQ(Banner(), QString());
}

TEST_F(ControllerTest, TheOwnerStartsTheGame) {
    Connected();
    // The owner's id is the test user's own, "me", which is why the start button is expected here.
    Enter(6, {}, QJsonObject{{"options", QJsonObject{{"ownerid", "me"}}}});
    MakeTable();
    const auto& v = table->views();
    EXPECT_TRUE(v.startButton.ActiveSelf());
    EXPECT_FALSE(v.cardBorders[0].ActiveSelf());
    Tap(v.startButton.Item());
    ASSERT_EQ(Calls(), QStringList{"start"});
    // An answer other than 0 is a refusal, so the button must stay for another try.
    socket->AnswerLast(1);
    EXPECT_TRUE(v.startButton.ActiveSelf());
    Tap(v.startButton.Item());
    clock.Advance(5100); // no answer: the button stays for another press
    EXPECT_TRUE(v.startButton.ActiveSelf());
    Tap(v.startButton.Item());
    // Only the answer 0 takes the button away and brings up the card borders in its place.
    socket->AnswerLast(0);
    EXPECT_FALSE(v.startButton.ActiveSelf());
    EXPECT_TRUE(v.cardBorders[0].ActiveSelf());
}

TEST_F(ControllerTest, TheTableAndItsStartButtonWearTheChosenTheme) {
    MakeTable();
    const auto& v = table->views();
    EXPECT_EQ(v.TableBg.Sprite(), QStringLiteral("table"));
    // The table is already open: it must follow the setting as it changes, without being made
    // again.
    GameSetting::TableSprite().Set(2);
    EXPECT_EQ(v.TableBg.Sprite(), QStringLiteral("table_purple"));
    EXPECT_EQ(v.StartBg.Color(), ThemeColors::BgColor(2));
    GameSetting::TableSprite().Set(0);
    EXPECT_EQ(v.StartBg.Color(), ThemeColors::BgColor(0));
}

TEST_F(ControllerTest, WaitingTextsBeforeTheGameStarts) {
    Enter(6, {});
    MakeTable();
    EXPECT_EQ(Banner(), QStringLiteral("等待房主开始游戏"));
    EXPECT_EQ(table->views().TimeLeftValue.PlainText(), QStringLiteral("未开始"));
    // The table is not made again for the second room, so the banner has to follow the new room's
    // type.
    Enter(6, {}, QJsonObject{{"type", "sng"}});
    EXPECT_EQ(Banner(), QStringLiteral("比赛报名中"));
    // The time left comes in seconds: 3600 reads as one hour.
    Push("start", R"({"left_time":3600})");
    EXPECT_EQ(table->views().TimeLeftValue.PlainText(), QStringLiteral("01:00:00"));
    EXPECT_FALSE(table->views().startButton.ActiveSelf());
}

// A room already begun, waiting for its first hand, has nothing for the banner to say.
TEST_F(ControllerTest, NoBannerAtABegunTableBeforeItsFirstHand) {
    // A begin_time marks the room as begun. The same sng room without one shows the sign-up banner
    // in the test above.
    Enter(6, {}, QJsonObject{{"type", "sng"}, {"begin_time", 1700000000}});
    MakeTable();
    EXPECT_FALSE(table->InfoShown());
}

TEST_F(ControllerTest, KingThreeUsesTheMiddlePlaces) {
    // Rows lay out their items when the window is drawn.
    const auto centreX = [](const ui::View& v) {
        QQuickItem* item = v.Item();
        item->window()->grabWindow();
        return item->mapToScene(QPointF(item->width() / 2, 0)).x();
    };
    Enter(6, {});
    MakeTable();
    const auto& places = table->views().PublicCardContainers;
    // Measured with all five places in view, as the reference for the three-place board below.
    const double middle = centreX(places[2]);

    Enter(6, {}, QJsonObject{{"type", "king_three"}, {"shared_cards", QJsonArray{17, 18}}});
    // The outer places are taken away through their parents, so places[0] and places[4] still
    // exist and the indices of the middle three do not shift.
    EXPECT_FALSE(places[0].Parent().ActiveSelf());
    EXPECT_FALSE(places[4].Parent().ActiveSelf());
    const auto cards = Cards();
    // With place 0 out of use the first shared card goes to place 1: 17 and 18 land in places 1
    // and 2, and cards[0] keeps -1, no card.
    EXPECT_EQ(cards[0]->Index(), -1);
    EXPECT_EQ(cards[1]->Index(), Card::CardIndex(17));
    EXPECT_EQ(cards[2]->Index(), Card::CardIndex(18));
    // The three places stand where the middle three of five do, centred on the table.
    EXPECT_NEAR(centreX(places[2]), middle, 0.5);
    EXPECT_LT(centreX(places[1]), middle);

    // Going back to a five-place game must bring the outer places back and leave the middle where
    // it was.
    Enter(6, {}, QJsonObject{{"type", "omaha"}});
    EXPECT_TRUE(places[0].Parent().ActiveSelf());
    EXPECT_TRUE(places[4].Parent().ActiveSelf());
    EXPECT_NEAR(centreX(places[2]), middle, 0.5);
}

TEST_F(ControllerTest, LiveCardsTurnOneAfterTheOther) {
    Enter(6, {}, QJsonObject{{"begin_time", 1700000000}, {"is_ingame", true}});
    MakeTable();
    Push("gamestart", QJsonObject{{"room", Room(6, {}, QJsonObject{{"begin_time", 1700000000}, {"is_ingame", true}})}});
    sounds.Played.clear();
    Deal("[17,34,51]", 4);
    // The three deal sounds are played with the deal itself and do not wait for the turns.
    EXPECT_EQ(sounds.Played.count("fapai"), 3);
    const auto cards = Cards();
    // The first card turns; the others wait for it.
    EXPECT_TRUE(cards[0]->Root().ActiveSelf());
    EXPECT_FALSE(cards[1]->Root().ActiveSelf());
    EXPECT_EQ(table->publicCards().QueuePending(), 2u);
    // 310 ms is enough for one turn but not for two. The further 620 ms bring the total to 930,
    // enough for all three.
    clock.Advance(310);
    EXPECT_EQ(cards[0]->Index(), Card::CardIndex(17));
    EXPECT_TRUE(cards[1]->Root().ActiveSelf());
    EXPECT_FALSE(cards[2]->Root().ActiveSelf());
    clock.Advance(620);
    EXPECT_EQ(cards[2]->Index(), Card::CardIndex(51));
    EXPECT_FALSE(table->publicCards().QueueActive());
    EXPECT_FALSE(cards[2]->IsDarkened());

    // A snapshot shows its cards at once.
    Enter(6, {}, QJsonObject{{"shared_cards", QJsonArray{20, 21, 22, 23}}});
    EXPECT_EQ(cards[3]->Index(), Card::CardIndex(23));
    EXPECT_FALSE(table->publicCards().QueueActive());
}

TEST_F(ControllerTest, BadCardCodesInALiveDealDoNotStopTheBoard) {
    Enter(6, {}, QJsonObject{{"begin_time", 1700000000}, {"is_ingame", true}});
    MakeTable();
    Push("gamestart", QJsonObject{{"room", Room(6, {}, QJsonObject{{"begin_time", 1700000000}, {"is_ingame", true}})}});
    // Codes without a face, then far more cards than the board has places.
    QJsonArray codes{17, 0, -3, 999, 51};
    for (int i = 0; i < 50000; ++i)
        codes.append(20);
    // Codes without a face still take up their places: 17 stands at 0 and 51 at 4, with 0, -3 and
    // 999 between them. That fills the five places, so none of the 50000 cards after them is kept.
    Push("deal", QJsonObject{{"pot", 0}, {"state", 4}, {"deals", QJsonObject{{"-1", codes}}}});
    // 700 ms leaves time for two turns of about 300 ms, those of 17 and 51, so the codes without a
    // face must not use up a turn each.
    clock.Advance(700);
    EXPECT_EQ(Cards()[0]->Index(), Card::CardIndex(17));
    EXPECT_EQ(Cards()[4]->Index(), Card::CardIndex(51));
    EXPECT_FALSE(table->publicCards().QueueActive());
    EXPECT_EQ(data.PublicCards.Count(), 5u);
}

// The board is the same for everyone: a watcher reads it as clearly as a player.
TEST_F(ControllerTest, WatchersSeeTheBoardUndimmed) {
    // The room is the one of the live deals above but without is_ingame, so the user only watches.
    Enter(6, {}, QJsonObject{{"begin_time", 1700000000}});
    MakeTable();
    Push("gamestart", QJsonObject{{"room", Room(6, {}, QJsonObject{{"begin_time", 1700000000}})}});
    Deal("[17,34,51]", 4);
    clock.Advance(1000);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Cards()[static_cast<std::size_t>(i)]->Root().ActiveInHierarchy()) << i;
        EXPECT_FALSE(Cards()[static_cast<std::size_t>(i)]->IsDarkened()) << i;
    }
}

TEST_F(ControllerTest, TheRemainingCardsAreOfferedAfterAnEarlyEnd) {
    Connected();
    Enter(6, {},
          QJsonObject{{"options", QJsonObject{{"see_card_fee", 12345}}}, {"shared_cards", QJsonArray{17, 18, 19}}});
    MakeTable();
    const auto& v = table->views();
    EXPECT_FALSE(v.SeeLeftCard.ActiveSelf());
    // Three of the five cards are on the board when the game ends, so two are left to offer.
    Push("gameover", R"({"scorelist":{},"room":{"pot":0,"pots":[]}})");
    EXPECT_TRUE(v.SeeLeftCard.ActiveSelf());
    // The fee is kept in hundredths: 12345 is shown as 123.45.
    EXPECT_EQ(v.SeeCardFee.PlainText(), QStringLiteral("123.45"));
    Tap(v.SeeLeftCard.Item());
    // The button goes at the tap itself; no answer has been given to the call yet.
    EXPECT_FALSE(v.SeeLeftCard.ActiveSelf());
    EXPECT_EQ(Calls(), QStringList{"seecard"});

    // All five cards are out, so the end of this game leaves nothing to offer.
    Enter(6, {}, QJsonObject{{"shared_cards", QJsonArray{17, 18, 19, 20, 21}}});
    Push("gameover", R"({"scorelist":{},"room":{"pot":0,"pots":[]}})");
    EXPECT_FALSE(v.SeeLeftCard.ActiveSelf());
}

TEST_F(ControllerTest, TheOfferOfTheRemainingCardsFollowsTheGamesBoard) {
    // A king-three board is complete with three cards, every other game's with five.
    const struct {
        const char* type;
        QJsonArray board;
        bool offered;
    } cases[] = {
        {"king_three", {}, true},          {"king_three", {17, 18}, true},   {"king_three", {17, 18, 19}, false},
        {"omaha", {17, 18, 19, 20}, true}, {"six_plus", {17, 18, 19}, true}, {"six_plus", {17, 18, 19, 20, 21}, false},
    };
    Connected();
    Enter(6, {});
    MakeTable();
    const auto& v = table->views();
    for (const auto& c : cases) {
        // Hidden by hand before each case, so that an offer left from the case before cannot pass
        // for this one's.
        v.SeeLeftCard.Hide();
        // One table serves all the cases, so the number of cards that completes the board must
        // follow the type of the room just entered.
        Enter(6, {}, QJsonObject{{"type", c.type}, {"shared_cards", c.board}});
        Push("gameover", R"({"scorelist":{},"room":{"pot":0,"pots":[]}})");
        EXPECT_EQ(v.SeeLeftCard.ActiveSelf(), c.offered) << c.type << " with " << c.board.size() << " cards";
    }
}

TEST_F(ControllerTest, ShowingAllCardsRevealsThemInTurn) {
    Enter(6, {}, QJsonObject{{"shared_cards", QJsonArray{17, 18, 19, 20}}});
    MakeTable();
    for (Card* card : Cards())
        card->Turnback(true);
    // The snapshot showed its four cards at once, so they were turned back first to give the
    // reveal something to do.
    table->publicCards().showAllCards();
    EXPECT_TRUE(Cards()[0]->Root().ActiveSelf());
    EXPECT_FALSE(Cards()[1]->Root().ActiveSelf());
    // The cards come up about 300 ms apart: at 301 ms the second is there and the fourth is not,
    // and by 1301 ms the fourth has its face. The fifth place has no card and must stay hidden.
    clock.Advance(301);
    EXPECT_TRUE(Cards()[1]->Root().ActiveSelf());
    EXPECT_FALSE(Cards()[3]->Root().ActiveSelf());
    clock.Advance(1000);
    EXPECT_EQ(Cards()[3]->Index(), Card::CardIndex(20));
    EXPECT_FALSE(Cards()[4]->Root().ActiveSelf());
}

TEST_F(ControllerTest, OwnerSettingChangesAreToasted) {
    Enter(6, {}, QJsonObject{{"begin_time", 1700000000}, {"left_time", 600}});
    MakeTable();
    // time_limit is an extension in seconds, not a new total: 1800 is toasted as 30 minutes, and
    // 600 + 1800 gives the 2400 left. The toast for the ante comes first although the message
    // names it second.
    Push("modify", R"({"time_limit":1800,"ante":5})");
    EXPECT_EQ(Toasts(), (QStringList{"房主将前注改为：5", "房主将牌局延长了30分钟"}));
    EXPECT_EQ(data.LeftTime.Value(), 2400);
    EXPECT_EQ(Blinds(), QStringLiteral("5/10 (5)"));
}

TEST_F(ControllerTest, PausesAndOwnerActionsAreAnnounced) {
    Enter(6, {}, QJsonObject{{"begin_time", 1700000000}, {"left_time", 3600}});
    MakeTable();
    Push("paused", R"({"type":2})");
    EXPECT_EQ(Banner(), QStringLiteral("房主已暂停游戏"));
    // Type 0 ends the pause and must clear the banner.
    Push("paused", R"({"type":0})");
    EXPECT_EQ(Banner(), QString());
    // A coming pause is announced by a toast, unlike the pause itself, which uses the banner.
    Push("pausing", R"({"type":5})");
    Push("kickout", R"({"uid":"ann","name":"安"})");
    // The two standup messages differ only in where, -1 and 2, and just one of them may give a
    // toast.
    Push("standup", R"({"uid":"bob","name":"鲍勃","where":-1})");
    Push("standup", R"({"uid":"bob","name":"鲍勃","where":2})");
    Push("notalking", R"({"uid":"cat","name":"猫","type":1})");
    Push("ending", R"({})");
    EXPECT_EQ(Toasts(), (QStringList{"服务器即将升级，牌局将强制暂停", "安被房主请出房间", "鲍勃被房主强制站起",
                                     "猫被房主禁言", "房主提前结束牌局"}));
}

TEST_F(ControllerTest, TheFirstRunGuideShowsOnce) {
    // The guide depends on this flag, so it is cleared before the table is made. Making the table
    // sets it again.
    GameSetting::setOpened(false);
    Enter(6, {});
    MakeTable();
    EXPECT_TRUE(GameSetting::Opened());
    const auto guides = ui::NameTable::FindAll(stage->Canvas().Item(), QStringLiteral("NoviceBoot"));
    EXPECT_EQ(guides.size(), 1u);
}

// The action panel comes later than the guide on the table's own layer; it must neither draw
// over the guide nor take the taps meant for it.
TEST_F(ControllerTest, TheFirstRunGuideStaysOverTheActionPanelMadeAfterIt) {
    GameSetting::setOpened(false);
    // The flag has to be cleared before this call, or there would be no guide for the panel to
    // come after.
    const ui::View panel = OurTurnPanel();
    ASSERT_TRUE(panel.ActiveInHierarchy());
    const auto guides = ui::NameTable::FindAll(stage->Canvas().Item(), QStringLiteral("NoviceBoot"));
    ASSERT_EQ(guides.size(), 1u);
    const ui::View firstPage(ui::NameTable::FindAll(guides[0], QStringLiteral("Page")).at(0));
    // Calls may have been sent while the table was set up, so the test compares with this count,
    // not with zero.
    const int sent = int(socket->rpcs.size());

    // Tap sends the press to the window at the centre of the button, not to the button itself, so
    // whatever lies on top there receives it.
    Tap(panel.Find(QStringLiteral("CheckGo")).Item());
    EXPECT_EQ(int(socket->rpcs.size()), sent) << "the tap went to the guide, not to the panel";
    EXPECT_FALSE(firstPage.ActiveSelf()) << "the guide turned its page";
}

TEST_F(ControllerTest, ReEnteringRefreshesWithoutSubscribingTwice) {
    Enter(6, {}, QJsonObject{{"options", QJsonObject{{"limit", 20}}}});
    // Built directly here, so that the test can call ReEnter twice on the same controller.
    Controller table2(PlayerViews::Install());
    table2.ReEnter();
    EXPECT_TRUE(table2.IsReady());
    data.BB = 40;
    // The new BB has to show after re-entering: 40 gives 20/40, where the room began with 20.
    table2.ReEnter();
    EXPECT_EQ(table2.views().BBValue.PlainText(), QStringLiteral("20/40"));
    Push("kickout", R"({"uid":"ann","name":"安"})");
    // One message gives one toast. Had the second ReEnter subscribed again, the same text would
    // appear twice.
    EXPECT_EQ(Toasts(), QStringList{"安被房主请出房间"});
}

TEST_F(ControllerTest, RemarksReplaceNamesInNotices) {
    Enter(6, {});
    MakeTable();
    // The remark is set after the table is made, so the name has to be looked up when the notice
    // is written.
    data.SetRemarkMap("ann", "老安");
    Push("kickout", R"({"uid":"ann","name":"安"})");
    EXPECT_EQ(Toasts(), QStringList{"老安被房主请出房间"});
}

} // namespace
} // namespace brivane::test
