/*
 * Feeds server events to a complete table and checks what the user would notice: toasts, dialogs,
 * the connecting cover, and the calls that go back to the server. Most tests describe a room with
 * Enter, build the views with MakeTable, then send events through Push or straight into the
 * observables of data and bus. Time is virtual, so fades and delays move on when clock.Advance is
 * called, and a recorded request gets its result when AnswerLast supplies a code. Features drawn
 * elsewhere are replaced by lambdas in plugins that record what they were given.
 */
#include "TableFixture.h"

#include "host/External.h"
#include "net/bus/RxSubjects.h"
#include "state/GameSetting.h"
#include "table/SeeCardNotice.h"
#include "ui/dialogs/PokerUI.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Text.h"

namespace brivane::test {
namespace {

class EventsTest : public TableFixture {};

TEST_F(EventsTest, FiveMinuteWarningOncePerStretch) {
    // Entry at 301 seconds is one above the limit, so the table starts without a warning and the
    // step to 300 is what triggers it.
    Enter(6, {}, QJsonObject{{"begin_time", 1700000000}, {"left_time", 301}});
    MakeTable();
    const auto warnings = [this] { return Toasts().count(QStringLiteral("牌局将在5分钟内结束")); };
    EXPECT_EQ(warnings(), 0);
    data.LeftTime.OnNext(300);
    EXPECT_EQ(warnings(), 1);
    data.LeftTime.OnNext(250);
    EXPECT_EQ(warnings(), 1);
    // Going back above 300 arms the warning again: 250 was still in the first stretch and stayed
    // silent, while 290 after 400 begins a second one.
    data.LeftTime.OnNext(400);
    data.LeftTime.OnNext(290);
    EXPECT_EQ(warnings(), 2);
    EXPECT_EQ(table->views().TimeLeftValue.PlainText(), QStringLiteral("00:04:50"));
}

TEST_F(EventsTest, NoFiveMinuteWarningInTournaments) {
    // A tournament's clock is filled from blind_countdown instead of left_time. 100 seconds is
    // already below the five-minute limit, yet no toast may appear; it reads as 1 minute 40.
    Enter(6, {}, QJsonObject{{"type", "sng"}, {"begin_time", 1700000000}, {"blind_countdown", 100}});
    MakeTable();
    EXPECT_TRUE(Toasts().isEmpty());
    EXPECT_EQ(table->views().TimeLeftValue.PlainText(), QStringLiteral("00:01:40"));
}

// While the link is down nothing of the table may be drawn over the cover or take a tap:
// not the seats (made after the scene), not the action panel or the dealer button (on the
// UI layer beside the table).
TEST_F(EventsTest, TheConnectingCoverLiesOverTheWholeTableAndTakesEveryTap) {
    const ui::View panel = OurTurnPanel();
    ASSERT_TRUE(panel.ActiveInHierarchy());
    const ui::View check = panel.Find(QStringLiteral("CheckGo"));
    // Counted after the setup, so calls made while connecting and entering do not blur the
    // comparison.
    const int sent = int(socket->rpcs.size());

    const ui::View& cover = table->views().LoadingModal;
    EXPECT_FALSE(cover.ActiveInHierarchy());
    bus.Connecting.OnNext(true);
    ASSERT_TRUE(cover.ActiveInHierarchy());
    // Both rectangles are compared in scene coordinates, so a scale or offset on the cover's
    // parents cannot distort the result.
    const QRectF covered = cover.Item()->mapRectToScene(QRectF(QPointF(), cover.Size()));
    EXPECT_TRUE(covered.contains(QRectF(QPointF(), window.contentItem()->size()))) << "the whole canvas";
    Tap(SeatAt(3).Container().Item()); // an empty seat
    Tap(check.Item());
    EXPECT_EQ(int(socket->rpcs.size()), sent) << "no tap reached the table under the cover";

    bus.Connecting.OnNext(false);
    EXPECT_FALSE(cover.ActiveInHierarchy());
    // The same tap now sends exactly one call, which shows that the button worked all along and
    // that the cover was what swallowed the earlier tap.
    Tap(check.Item());
    ASSERT_EQ(int(socket->rpcs.size()), sent + 1);
    EXPECT_EQ(socket->rpcs.back().value("f").toString(), QStringLiteral("check"));
}

// What the table shows after the cover went up (our turn, the board, our cards) comes onto
// the same layer: it must still lie under the cover, seen dimmed and out of reach.
TEST_F(EventsTest, WhatComesAfterTheConnectingCoverStaysUnderIt) {
    Connected();
    Enter(6, {{0, Gamer("me")}, {1, Gamer("ann")}}, QJsonObject{{"is_ingame", true}});
    MakeTable();
    // The order matters: the cover must be up before the turn arrives, so that the panel is
    // activated after it and could end up on top.
    bus.Connecting.OnNext(true);
    Push("moveturn", R"({"uid":"me","cmds":{"check":true,"raise":[20,990]}})");
    const ui::View panel = G::UICvs().Find(QStringLiteral("OP"));
    // The panel has to be active beneath the cover; otherwise the missing call would only show
    // that there was nothing to tap.
    ASSERT_TRUE(panel.ActiveInHierarchy());
    const int sent = int(socket->rpcs.size());
    Tap(panel.Find(QStringLiteral("CheckGo")).Item());
    EXPECT_EQ(int(socket->rpcs.size()), sent) << "the turn panel came up over the cover";
}

TEST_F(EventsTest, TheConnectingCoverGoesWithTheTableOnAReset) {
    Enter(6, {});
    MakeTable();
    bus.Connecting.OnNext(true);
    ASSERT_TRUE(table->views().LoadingModal.ActiveInHierarchy());
    bus.GameReset.OnNext(true);
    EXPECT_FALSE(table->views().LoadingModal.ActiveInHierarchy()) << "the loading screen's back button stays free";
    table->Root().Hide(); // as the loading screen hides the table
    // With the root hidden, another connecting signal must not bring the cover back in front of
    // the loading screen.
    bus.Connecting.OnNext(true);
    EXPECT_FALSE(table->views().LoadingModal.ActiveInHierarchy());
}

TEST_F(EventsTest, ConnectingCoverShowsWhenTheSocketStaysDown) {
    Connected();
    Enter(6, {});
    MakeTable();
    socket->Drop();
    // The cover waits about two seconds after the drop, still hidden at 1900 ms and shown by 2100
    // ms, so a short outage does not flash it.
    clock.Advance(1900);
    EXPECT_FALSE(table->views().LoadingModal.ActiveSelf());
    clock.Advance(200);
    EXPECT_TRUE(table->views().LoadingModal.ActiveSelf());
}

TEST_F(EventsTest, BlindsRiseWithTournamentNotices) {
    Enter(9, {}, QJsonObject{{"type", "mtt"}, {"name", "2"}, {"options", QJsonObject{{"limit_level", 5}}}});
    MakeTable();
    // The small blind is taken as half the big one, so 400 gives 200/400, with the ante of 20 in
    // brackets. Level 4 comes just before limit_level 5, which brings the second toast about
    // add-on purchases ending. The countdown of 600 becomes the new time left.
    Push("raise_blind", R"({"big_blind":400,"blind_countdown":600,"ante":20,"blind_lv":4})");
    EXPECT_EQ(Toasts(), (QStringList{"盲注已升至200/400", "本级别过后将无法再增购"}));
    EXPECT_EQ(table->views().BBValue.PlainText(), QStringLiteral("200/400 (20)"));
    EXPECT_EQ(data.LeftTime.Value(), 600);
}

TEST_F(EventsTest, ApprovedBuyInAndTimeoutUnseat) {
    Enter(6, {{2, Gamer("me")}}, QJsonObject{{"is_ingame", true}});
    MakeTable();
    Push("pass", R"({"uid":"me","where":2,"bankroll":1000,"coins":50})");
    EXPECT_EQ(Toasts(), QStringList{"筹码量带入成功（下一手生效）"});
    // The same timeout type for another player must open no dialog; the explanation is meant for
    // the local user alone.
    Push("unseat", R"({"uid":"ann","type":2,"where":3})");
    EXPECT_EQ(DialogText(), QString());
    Push("unseat", R"({"uid":"me","type":2,"where":2})");
    EXPECT_EQ(DialogText(), QStringLiteral("您已连续3次超时，先站起来休息下吧~"));
}

TEST_F(EventsTest, TheEndOfTheRoomOpensItsRecordPage) {
    struct Case {
        const char* type;
        const char* command;
    };
    // The page depends on the room type, and so does the id: the mtt command carries the matchid
    // m9, the other two the room id r1.
    const Case cases[] = {{"normal", "gameEnd[\"r1\",\"record.html\"]"},
                          {"sng", "gameEnd[\"r1\",\"record_sng.html\"]"},
                          {"mtt", "gameEnd[\"m9\",\"record_mtt.html\"]"}};
    Connected();
    MakeTable();
    for (const auto& c : cases) {
        // Emptied each round, so that a command left from the previous type cannot satisfy the
        // check below.
        commands.clear();
        Enter(6, {}, QJsonObject{{"type", c.type}, {"name", "1"}, {"options", QJsonObject{{"matchid", "m9"}}}});
        Push("game_end", R"({})");
        // The socket's handlers must be gone as soon as the event is handled, before the clock
        // moves; the command is given up to 100 ms more.
        EXPECT_TRUE(socket->handlers.empty()) << c.type;
        clock.Advance(100);
        EXPECT_TRUE(commands.contains(QString::fromUtf8(c.command)))
            << c.type << " " << commands.join(' ').toStdString();
        // The sng round expects r1 in its command again, so the room id is put back before the
        // next entry.
        data.Room.Set(QStringLiteral("r1"));
    }
}

TEST_F(EventsTest, EliminatedFromATournamentTheTableCloses) {
    Connected();
    Enter(9, {}, QJsonObject{{"type", "mtt"}, {"name", "1"}});
    MakeTable();
    // Neither half is enough alone: state 5 with an own result and state 10 without one both stay
    // silent. The toast needs state 10 together with myself.
    Push("match_look", R"({"match_state":5,"myself":{"rank":3}})");
    Push("match_look", R"({"match_state":10})");
    EXPECT_TRUE(Toasts().isEmpty());
    Push("match_look", R"({"match_state":10,"myself":{"rank":3}})");
    EXPECT_EQ(Toasts(), QStringList{"您已被淘汰"});
}

TEST_F(EventsTest, MovedToAnotherTournamentTable) {
    Connected();
    Enter(9, {{1, Gamer("ann")}}, QJsonObject{{"type", "mtt"}, {"name", "1"}});
    MakeTable();
    // Type 6 only announces the prize places, while type 3 further down carries a room id and
    // starts the move.
    Push("mtt_match", R"({"type":6})");
    EXPECT_EQ(Toasts(), QStringList{"即将进入奖励圈"});
    // Opened on the old table so that the move has a dialog to clear away.
    PokerUI::Alert(QStringLiteral("旧桌的提示"));
    int resets = 0;
    const Disposable counting = RxSubjects::Shared().GameReset.Subscribe([&resets](const bool&) { ++resets; });
    Push("mtt_match", R"({"type":3,"data":"r2"})");
    EXPECT_EQ(resets, 1) << "the old table goes as for a new start";
    EXPECT_TRUE(DialogText().isEmpty()) << "nothing of the old table stays";
    ASSERT_EQ(Calls(), QStringList{"entergame"});
    EXPECT_EQ(socket->rpcs[0].value("args").toObject().value("roomid").toString(), QStringLiteral("r2"));
    // Entered without a seat there: ask which table the user plays at.
    data.Players.Clear();
    // Code 0 accepts the entry. As the player list is empty, the user has no seat in r2, and the
    // table follows up with getroom, marked for_match.
    socket->AnswerLast(0);
    EXPECT_EQ(Calls(), (QStringList{"entergame", "getroom"}));
    EXPECT_EQ(socket->rpcs[1].value("for_match").toString(), QStringLiteral("1"));
    // The getroom above is still unanswered, so this direct call must send nothing and the count
    // stays at one.
    table->getRoomEnter(); // a call in flight: no second one
    EXPECT_EQ(Calls().count("getroom"), 1);
}

// A player out of the tournament is moved along as a spectator when the table breaks up: the
// result still open on the old table is open again on the new one; one already closed is not.
TEST_F(EventsTest, AnOpenResultFollowsTheMoveToTheNewTable) {
    Connected();
    Enter(9, {{1, Gamer("ann")}}, QJsonObject{{"type", "mtt"}, {"name", "1"}});
    MakeTable();
    QList<int> shown;
    plugins.ShowMatchWinner = [&](const MatchResult& result) { shown << result.Rank; };
    Push("match_rank", R"({"rank":6,"score":0,"win":0,"is_end":0})");
    // The plug-in here merely records the rank, so the test itself reports the result as open;
    // this flag decides whether the result follows the move.
    notice.SetMatchResultOpen(true);
    Push("mtt_match", R"({"type":3,"data":"r2"})");
    EXPECT_EQ(shown, QList<int>{6}) << "not before the new table is entered";
    // The result is shown a second time when the entry to r2 succeeds, not when the move is
    // announced.
    socket->AnswerLast(0);
    EXPECT_EQ(shown, (QList<int>{6, 6}));

    notice.SetMatchResultOpen(false);
    Push("mtt_match", R"({"type":3,"data":"r3"})");
    socket->AnswerLast(0);
    EXPECT_EQ(shown, (QList<int>{6, 6}));
}

// The new table refusing the moved player ends the view with the session's own notice
// rather than leaving the old table frozen; a move naming no table is dropped.
TEST_F(EventsTest, ARefusedTableMoveEndsWithTheEntryError) {
    Connected();
    Enter(9, {{1, Gamer("ann")}}, QJsonObject{{"type", "mtt"}, {"name", "1"}});
    MakeTable();
    // A missing room id and an empty one are treated alike: no entergame call goes out.
    Push("mtt_match", R"({"type":3})");
    Push("mtt_match", R"({"type":3,"data":""})");
    EXPECT_TRUE(Calls().isEmpty());
    Push("mtt_match", R"({"type":3,"data":"r9"})");
    ASSERT_EQ(Calls(), QStringList{"entergame"});
    // Any getroom call would follow a successful entry, so with the refusal code 1000 none may
    // appear, and the view closes after the notice.
    socket->AnswerLast(1000);
    EXPECT_EQ(notice.Shown(), QStringList{"牌局不存在"});
    clock.Advance(2000 + External::kCloseSequenceMs + 2000);
    EXPECT_TRUE(commands.contains("closeGame[]")) << commands.join(' ').toStdString();
    EXPECT_FALSE(Calls().contains("getroom"));
}

TEST_F(EventsTest, SomebodyLookedAtTheRemainingCards) {
    Enter(6, {});
    MakeTable();
    // The remark stored for ann takes precedence over the name sent with the event, so the notice
    // must not show 安.
    data.SetRemarkMap("ann", "<b>老安</b>");
    Push("someone_seecard", R"({"uid":"ann","name":"安"})");
    const ui::View holder = table->views().SeeCardTable;
    ASSERT_EQ(holder.ChildCount(), 1);
    const ui::View notice = holder.Child(0);
    const auto texts = ui::NameTable::FindAll(notice.Item(), QStringLiteral("Text"));
    ASSERT_EQ(texts.size(), 1u);
    // The remark is text, not markup.
    EXPECT_EQ(ui::Text(texts[0]).PlainText(), QStringLiteral("<b>老安</b>看了剩余公共牌"));
    // The notice fades in within 210 ms, is still fully visible at 2710 ms and has faded out by
    // 2960 ms.
    EXPECT_DOUBLE_EQ(notice.Alpha(), 0);
    clock.Advance(210);
    EXPECT_DOUBLE_EQ(notice.Alpha(), 1);
    clock.Advance(2500);
    EXPECT_DOUBLE_EQ(notice.Alpha(), 1);
    clock.Advance(250);
    EXPECT_DOUBLE_EQ(notice.Alpha(), 0);
    EXPECT_FALSE(notice.ActiveSelf());
    // The faded notice is only deactivated at first; it leaves the holder once the deferred
    // deletions have run.
    FlushDeletes();
    EXPECT_EQ(holder.ChildCount(), 0);
}

TEST_F(EventsTest, EmoticonsAreAimedFromSeatToSeat) {
    Enter(6, {{1, Gamer("ann")}, {3, Gamer("me")}});
    MakeTable();
    std::vector<EmoticonThrow> thrown;
    plugins.ThrowEmoticon = [&](const EmoticonThrow& e) { thrown.push_back(e); };
    Push("emoticon", R"({"seat":1,"toseat":3,"pid":5})");
    // Seat -1 stands for a thrower without a seat: the flight starts from the fixed point (0,
    // 1920) and may not turn. The first throw ends at seat 3, held by the local user, hence
    // AimedAtMe there and not here.
    Push("emoticon", R"({"seat":-1,"toseat":1,"pid":2})");
    ASSERT_EQ(thrown.size(), 2u);
    EXPECT_EQ(thrown[0].From, SeatAt(1).Root().AnchoredPosition());
    EXPECT_EQ(thrown[0].Target, SeatAt(3).Root());
    EXPECT_TRUE(thrown[0].AimedAtMe);
    EXPECT_TRUE(thrown[0].MayTurn);
    EXPECT_EQ(thrown[1].From, QPointF(0, 1920));
    EXPECT_EQ(thrown[1].Target, SeatAt(1).Root());
    EXPECT_FALSE(thrown[1].AimedAtMe);
    EXPECT_FALSE(thrown[1].MayTurn);

    // While emoticons are switched off the event is dropped, so the count stays at two. The
    // setting is reached through static calls, so it is switched on again for later tests.
    GameSetting::setEmoticonClose(true);
    Push("emoticon", R"({"seat":1,"toseat":3,"pid":5})");
    EXPECT_EQ(thrown.size(), 2u);
    GameSetting::setEmoticonClose(false);
}

TEST_F(EventsTest, ASecondExpressionReplacesTheFirst) {
    plugins.ExpressionPage = [] { return nullptr; };
    Enter(6, {{1, Gamer("ann")}, {3, Gamer("me")}});
    MakeTable();
    QStringList played;
    // The table takes still-playing expressions away when it goes, after this body ends.
    auto stops = std::make_shared<int>(0);
    // A reference for reading the count here; the stop functions hold the shared pointer itself,
    // so one called after this body still has a valid counter.
    int& stopped = *stops;
    std::function<void()> finish;
    plugins.PlayExpression = [&](const QString& name, const ui::View& place, std::function<void()> done) {
        played << name + QStringLiteral("@") + place.Name();
        // Each new expression overwrites finish, so the call further down ends the latest one, the
        // wink at seat 3.
        finish = std::move(done);
        return std::function<void()>([stops] { ++*stops; });
    };
    Push("expression", R"({"expression":"smile","uid":"ann","seat":1})");
    Push("expression", R"({"expression":"cry","uid":"ann","seat":1})");
    // Starting cry at seat 1 calls the stop function returned for smile, as only one expression
    // may play at a seat.
    EXPECT_EQ(stopped, 1);
    Push("expression", R"({"expression":"wink","uid":"me","seat":3})");
    // From a seat without a player view nothing plays, and nothing fails.
    Push("expression", R"({"expression":"wink","uid":"cat","seat":5})");
    EXPECT_EQ(played, (QStringList{"smile@PlayerOppo", "cry@PlayerOppo", "wink@ExpressionButton"}));
    // An expression that reported its own end has nothing left to stop, so the next one at seat 3
    // leaves the count at one.
    finish();
    Push("expression", R"({"expression":"smile","uid":"me","seat":3})");
    EXPECT_EQ(stopped, 1);
}

TEST_F(EventsTest, ViewsOfLaterPartsArePluggedIn) {
    Enter(6, {{3, Gamer("me")}}, QJsonObject{{"begin_time", 1700000000}, {"left_time", 3600}});
    MakeTable();
    QStringList opened;
    plugins.OpenInsurance = [&](const InsuranceOffer& offer) { opened << (offer.ForBuyer ? "buy" : "watch"); };
    plugins.OpenRebuyOrAddon = [&](bool addOn, bool relive) {
        // A false relive would add a question mark; the expected list has none, so both events
        // must pass true.
        opened << (addOn ? "addon" : "rebuy") + QString(relive ? "" : "?");
    };
    plugins.ShowAward27 = [&] { opened << "27"; };
    plugins.ShowOffScore = [&](const QString& avatar, int take, int rest) {
        opened << QStringLiteral("offscore %1 %2 %3").arg(avatar).arg(take).arg(rest);
    };
    plugins.ShowMatchWinner = [&](const MatchResult&) { opened << "winner"; };
    Push("to_insurance", R"({"uid":"me","lose_outs":[62]})");
    EXPECT_TRUE(data.InsuranceState.Value());
    Push("show_insurance", R"({"uid":"me","lose_outs":[62]})");
    Push("to_addon", R"({})");
    Push("to_rebuy", R"({})");
    Push("award_27", R"({})");
    Push("offscore", R"({"type":1,"avatar":"a.png","data":{"takecoin":300,"bankroll":1000}})");
    // Set by hand so that the check at the end can show match_rank clearing it.
    data.IsMatchState = true;
    Push("match_rank", R"({"rank":3})");
    // The rest handed to ShowOffScore is the bankroll less the coins taken: 1000 - 300 = 700.
    EXPECT_EQ(opened, (QStringList{"buy", "watch", "addon", "rebuy", "27", "offscore a.png 300 700", "winner"}));
    EXPECT_EQ(data.Bankroll.Value(), 0);
    EXPECT_FALSE(data.IsMatchState);
}

TEST_F(EventsTest, WithoutItsPlugInAnEventIsOnlyLogged) {
    Enter(6, {});
    MakeTable();
    // No plug-in is set here, so the offer must end in a log line that names the missing one
    // instead of failing.
    Push("to_insurance", R"({"uid":"me","lose_outs":[62]})");
    EXPECT_TRUE(log.Contains(QStringLiteral("OpenInsurance dropped: this build has no plug-in for it")));
}

TEST_F(EventsTest, AResetClearsTheBannerAndTheDialogs) {
    Enter(6, {});
    MakeTable();
    ASSERT_TRUE(table->InfoShown());
    PokerUI::Alert(QStringLiteral("x"));
    PokerUI::Toast(QStringLiteral("y"));
    // The banner, dialog and toast must all go within this call, as the clock is not advanced
    // afterwards.
    bus.GameReset.OnNext(true);
    EXPECT_FALSE(table->InfoShown());
    EXPECT_EQ(DialogText(), QString());
    EXPECT_TRUE(Toasts().isEmpty());
}

} // namespace
} // namespace brivane::test
