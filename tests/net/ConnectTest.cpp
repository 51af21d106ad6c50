/*
 * Takes a session from the host's start message through login, entry, calls, dropped links and
 * closing. FakeSocket records each request in `rpcs` and answers only when a test tells it to,
 * while time moves only through the fake clock, so time-outs can be checked to the millisecond.
 * The order matters: the start message creates the session, connecting sends the login, its answer
 * sends the entry, and only then do ordinary calls make sense. Login and entry use sequence
 * numbers 1 and 2. A call times out after 5000 ms, and the "connecting" cover waits 2000 ms before
 * it rises.
 */
#include "FakeSocket.h"
#include "net/Version.h"
#include "net/socketio/ProxySettings.h"
#include "support/LogCapture.h"
#include "support/SessionWorld.h"

#include <QNetworkProxy>

#include <gtest/gtest.h>

using namespace brivane;
using namespace brivane::test;

namespace {

// A successful login answer. Its uid and pin are stored in the session data and go out with the
// requests that follow.
const QJsonObject kLoginRet{{"profile", QJsonObject{{"uid", "u7"}, {"name", "小明"}, {"avatar", "a.png"}}},
                            {"token", QJsonObject{{"pin", "PIN-42"}}}};

class ConnectTest : public ::testing::Test {
protected:
    // The factory gives the socket away and keeps a plain pointer to it, which is replaced
    // whenever the session asks for another socket. It writes to members declared after `world`,
    // so it must not run until the fixture is fully constructed.
    ConnectTest()
        : world([this](const QUrl& url) {
              auto s = std::make_unique<FakeSocket>();
              socket = s.get();
              socketUrl = url;
              return s;
          }) {}

    /// "InitGame" for room r1 with session SID-SECRET, the socket connected.
    void StartConnected(const QString& arg = QStringLiteral("r1&SID-SECRET")) {
        world.external.OnMessage("InitGame", arg);
        ASSERT_NE(socket, nullptr);
        socket->Connect();
    }
    /// Through login and a successful entry.
    void StartEntered() {
        StartConnected();
        socket->AnswerLast(0, kLoginRet);
        socket->AnswerLast(0);
    }
    Connect& session() { return Connect::Shared(); }

    SessionWorld world;
    FakeSocket* socket = nullptr;
    QUrl socketUrl;
};

TEST_F(ConnectTest, SetupNeedsASessionIdAndARoomOrMatch) {
    world.data.Room.Set("r1");
    Connect::Setup();
    EXPECT_FALSE(Connect::HasShared());
    // A session id with neither room nor match is still not enough; the match id added below
    // stands in for the room.
    world.data.Sid = "s";
    world.data.Room.Set("");
    Connect::Setup();
    EXPECT_FALSE(Connect::HasShared());
    world.data.MatchID = "m1";
    Connect::Setup();
    ASSERT_TRUE(Connect::HasShared());
    EXPECT_EQ(socketUrl, QUrl("http://127.0.0.1:9/socket.io/"));
    EXPECT_EQ(socket->opens, 1);
}

TEST_F(ConnectTest, TheProxyIsAppliedProcessWideWhenTheSessionIsCreated) {
    world.external.OnMessage("SetProxy", "http://proxy.test:3128");
    world.external.OnMessage("InitGame", "r1&s");
    const QNetworkProxy applied = QNetworkProxy::applicationProxy();
    // The proxy holds for the whole process, so it is copied first and then reset before the
    // checks, which keeps it out of later tests.
    socketio::ProxySettings::Set(QString());
    EXPECT_EQ(applied.type(), QNetworkProxy::HttpProxy);
    EXPECT_EQ(applied.hostName(), "proxy.test");
    EXPECT_EQ(applied.port(), 3128);
}

TEST_F(ConnectTest, LogsInOnConnectThenEntersWithTheSavedIdentity) {
    // The start argument is split at '&' into room, session id and an optional club, which turns
    // up as club_id in the entry.
    StartConnected("r1&SID-SECRET&club9");
    ASSERT_EQ(socket->rpcs.size(), 1);
    // Before the login is answered there is no identity yet, so pin and uid go out empty; the
    // entry below carries the saved ones.
    EXPECT_EQ(socket->rpcs[0], (QJsonObject{{"f", "login"},
                                            {"args", QJsonObject{{"sid", "SID-SECRET"}}},
                                            {"seq", 1},
                                            {"pin", ""},
                                            {"uid", ""},
                                            {"ver", AppVersion()}}));
    socket->Answer(1, 0, kLoginRet);
    EXPECT_EQ(world.data.Uid, "u7");
    EXPECT_EQ(world.data.Name, "小明");
    EXPECT_EQ(world.data.Avatar, "a.png");
    EXPECT_EQ(world.data.Pin, "PIN-42");
    ASSERT_EQ(socket->rpcs.size(), 2);
    EXPECT_EQ(socket->rpcs[1],
              (QJsonObject{{"f", "entergame"},
                           {"args", QJsonObject{{"roomid", "r1"}, {"ver", AppVersion()}, {"club_id", "club9"}}},
                           {"seq", 2},
                           {"pin", "PIN-42"},
                           {"uid", "u7"},
                           {"ver", AppVersion()}}));
}

TEST_F(ConnectTest, TournamentEntryNamesTheMatchAndEndedRoomsAreNotEntered) {
    // For a match, the entry names matchid instead of roomid, and a third field in the argument
    // does not become the club.
    world.external.OnMessage("InitMatch", "m5&SID-SECRET&ignored");
    socket->Connect();
    socket->AnswerLast(0, kLoginRet);
    EXPECT_EQ(socket->rpcs.last().value("args").toObject(),
              (QJsonObject{{"matchid", "m5"}, {"ver", AppVersion()}, {"club_id", ""}}));

    world.data.GameEnd = true;
    session().EnterGame();
    // Still only the login and the first entry: EnterGame sends nothing once the game has ended.
    EXPECT_EQ(socket->rpcs.size(), 2);
}

TEST_F(ConnectTest, CallsBeforeTheLoginAnswerAreRefusedWithoutASequenceNumber) {
    StartConnected();
    int errors = 0;
    session().Emit(
        "fold", QJsonValue(), [](const QJsonObject&) { FAIL(); }, [&] { ++errors; });
    session().Emit(
        "check", QJsonValue(), [](const QJsonObject&) { FAIL(); }, [&] { ++errors; });
    // A refused call runs its error callback at once, without waiting for a time-out.
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(socket->rpcs.size(), 1);
    socket->Answer(1, 0, kLoginRet);
    // Login took 1 and the entry gets 2. Had the two refused calls used up numbers, it would be 4.
    EXPECT_EQ(socket->rpcs.last().value("seq").toInt(), 2);
}

TEST_F(ConnectTest, CallsAreRefusedWhileNotOpenOrWithoutSession) {
    StartEntered();
    int errors = 0;
    socket->Drop();
    session().Emit("fold", QJsonValue(), {}, [&] { ++errors; });
    // The state is forced back to open so that the second refusal can come only from the missing
    // session id.
    socket->state = ISocket::State::Open;
    world.data.Sid.clear();
    session().Emit("fold", QJsonValue(), {}, [&] { ++errors; });
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(socket->rpcs.size(), 2);
}

TEST_F(ConnectTest, AnswerReachesItsCallerOnceAndALateAnswerIsDropped) {
    StartEntered();
    int answers = 0, errors = 0, lastErr = -1;
    // This form sends a ready-made object with its args as they stand, and its handler also
    // receives the error code. A non-zero code such as 1201 therefore reaches the answer handler,
    // not the error callback.
    session().Emit(
        QJsonObject{{"f", "raise"}, {"args", "200"}},
        [&](const QJsonObject& ret, int err) {
            ++answers;
            lastErr = err;
            EXPECT_EQ(ret.value("ok").toInt(), 1);
        },
        [&] { ++errors; });
    const int seq = socket->rpcs.last().value("seq").toInt();
    EXPECT_EQ(socket->rpcs.last().value("args").toString(), "200");
    socket->Answer(seq, 1201, {{"ok", 1}});
    // The first answer used up the pending entry, so a repeat finds no caller. Advancing 10000 ms
    // then shows that the time-out was cancelled too.
    socket->Answer(seq, 0, {{"ok", 1}});
    world.clock.Advance(10000);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(lastErr, 1201);
    EXPECT_EQ(errors, 0);

    session().Emit(
        "call", QJsonValue(), [&](const QJsonObject&) { ++answers; }, [&] { ++errors; });
    // 4999 + 1 = 5000 ms: the error comes exactly at the time-out, and the answer sent after it
    // must not reach the handler.
    world.clock.Advance(4999);
    EXPECT_EQ(errors, 0);
    world.clock.Advance(1);
    EXPECT_EQ(errors, 1);
    socket->AnswerLast();
    EXPECT_EQ(answers, 1);
}

TEST_F(ConnectTest, AnswerForAnotherRoomInvokesNothingAndTheTimerStillFires) {
    StartEntered();
    int answers = 0, errors = 0;
    session().Emit(
        "call", QJsonValue(), [&](const QJsonObject&) { ++answers; }, [&] { ++errors; });
    const int seq = socket->rpcs.last().value("seq").toInt();
    // The sequence number matches but the room does not. The answer is dropped before its coins
    // are applied, and the call stays pending until its own time-out.
    socket->Answer(seq, 0, {{"coins", 99}}, "other-room");
    EXPECT_EQ(world.data.Coins, 0);
    world.clock.Advance(5000);
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(errors, 1);
}

// A tournament is entered by its match id: the answer names the table it was seated at
// before any snapshot told the client its room. Dropping that answer left the cover raised
// by the first "connecting" up over the whole tournament.
TEST_F(ConnectTest, TheEntryAnswerOfATournamentNamesItsTableAndHidesTheOverlay) {
    QList<bool> overlay;
    auto sub = world.bus.Connecting.Subscribe([&](const bool& on) { overlay.append(on); });
    world.external.OnMessage("InitMatch", "m5&SID-SECRET");
    socket->Fire("connecting");
    socket->Connect();
    socket->AnswerLast(0, kLoginRet);
    ASSERT_EQ(socket->LastF(), "entergame");
    ASSERT_TRUE(world.data.Room.Value().isEmpty());
    socket->Answer(socket->rpcs.last().value("seq").toInt(), 0, {}, "m5-t1");
    // 5000 ms is longer than both the cover's 2000 ms wait and the call time-out, so neither a
    // late `true` nor a toast may follow the single `false`.
    world.clock.Advance(5000);
    EXPECT_EQ(overlay, QList<bool>{false});
    EXPECT_TRUE(world.notice.Shown().isEmpty());
}

TEST_F(ConnectTest, CmdsAndCoinsOfEveryAnswerAreAppliedEvenWithoutAHandler) {
    StartEntered();
    // No call has sequence number 999, yet the commands and coins in the answer still update the
    // state. A command that is not listed, such as unseat, reads as false.
    socket->Answer(999, 0, {{"cmds", QJsonObject{{"takecoin", 1}}}, {"coins", 1234}}, "r1");
    EXPECT_TRUE(world.data.MyCmd.Takecoin);
    EXPECT_FALSE(world.data.MyCmd.Unseat);
    EXPECT_EQ(world.data.Coins, 1234);
}

TEST_F(ConnectTest, CallWithoutAnswerHandlerRunsItsErrorPathAtTheTimeOut) {
    StartEntered();
    int errors = 0;
    session().Emit(QJsonObject{{"f", "offscore"}, {"args", QJsonValue::Null}}, Connect::AnswerHandler{},
                   [&] { ++errors; });
    // With an empty handler the answer does not stop the timer, so the error callback still runs
    // after 5000 ms. A caller that passes no handler must expect this.
    socket->AnswerLast();
    world.clock.Advance(5000);
    EXPECT_EQ(errors, 1);
    // An explicit null is still sent as an args key.
    EXPECT_TRUE(socket->rpcs.last().contains("args"));
}

TEST_F(ConnectTest, LoginFailuresToastThenLeave) {
    // `answer` with `err` 1 is a refusal by the server, no answer with 0 lets the login time out,
    // and a negative `err` makes the socket refuse the frame.
    struct Case {
        const char* name;
        bool answer;
        int err;
        QString toast;
    };
    const Case cases[] = {{"refused", true, 1, "登录校验失败~"},
                          {"timeout", false, 0, "连接服务器超时，请稍后再试~"},
                          {"not carried", false, -1, "登录请求无法发送到服务器，请稍后再试~"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case ends its session, so each gets a world of its own; `socket` then points to
        // that world's socket.
        SessionWorld w([&](const QUrl&) {
            auto s = std::make_unique<FakeSocket>();
            socket = s.get();
            return s;
        });
        w.external.OnMessage("InitGame", "r1&s");
        // Must be set before Connect, because connecting sends the login immediately.
        socket->refuseFrames = c.err < 0;
        socket->Connect();
        if (c.answer)
            socket->AnswerLast(c.err);
        else if (c.err == 0)
            w.clock.Advance(5000);
        EXPECT_EQ(w.notice.Shown(), QStringList{c.toast});
        // The toast's 2 seconds, the server goodbye's at most 2 seconds, the 90 ms close.
        w.clock.Advance(2000 + 2000 + 89);
        // At 4089 ms the host is still open, and the next millisecond closes it.
        EXPECT_FALSE(w.HostClosed());
        w.clock.Advance(1);
        EXPECT_TRUE(w.HostClosed());
    }
}

TEST_F(ConnectTest, EntryErrorsToastThenLeaveAndEveryEntryAnswerHidesTheOverlay) {
    // Error 0 is the successful entry: it shows no toast but must hide the cover just as the
    // failures do.
    const std::pair<int, QString> cases[] = {
        {1302, "您已申请进入，请等待审核"}, {1301, "您被房主限制进入牌局"}, {7, "牌局不存在"}, {0, ""}};
    for (const auto& [err, toast] : cases) {
        SCOPED_TRACE(err);
        SessionWorld w([&](const QUrl&) {
            auto s = std::make_unique<FakeSocket>();
            socket = s.get();
            return s;
        });
        QList<bool> overlay;
        auto sub = w.bus.Connecting.Subscribe([&](const bool& on) { overlay.append(on); });
        w.external.OnMessage("InitGame", "r1&s");
        socket->Connect();
        socket->AnswerLast(0, kLoginRet);
        socket->AnswerLast(err);
        EXPECT_EQ(w.notice.Shown(), toast.isEmpty() ? QStringList{} : QStringList{toast});
        EXPECT_EQ(overlay, QList<bool>{false});
    }
}

TEST_F(ConnectTest, EnterSwitchesTheRoomAndRunsTheCallbackAfterSuccess) {
    StartEntered();
    world.data.IsMatchState = true;
    int entered = 0;
    // Changing rooms needs no new login: the next request is already the entry for r2. The match
    // state left from the old table is cleared on the way.
    session().Enter("r2", [&] { ++entered; });
    EXPECT_EQ(world.data.Room.Value(), "r2");
    EXPECT_FALSE(world.data.IsMatchState);
    EXPECT_EQ(socket->rpcs.last().value("args").toObject().value("roomid").toString(), "r2");
    socket->AnswerLast(0);
    EXPECT_EQ(entered, 1);
}

TEST_F(ConnectTest, ExpiredLoginClosesAtOnceAndLeaves) {
    StartEntered();
    // A 403 is handled by the session itself, so the call's own handler must not run.
    session().Emit("call", QJsonValue(), [](const QJsonObject&) { FAIL(); }, {});
    socket->AnswerLast(403);
    EXPECT_EQ(world.notice.Shown(), QStringList{"登录已过期，请重新登录"});
    EXPECT_TRUE(session().IsClosed());
    // With its handlers removed, the closed session no longer hears anything from the socket.
    EXPECT_EQ(socket->HandlerCount(), 0);
    world.clock.Advance(90);
    EXPECT_TRUE(world.HostClosed());
    EXPECT_EQ(socket->LastF(), "call"); // no goodbye on a closed socket
}

TEST_F(ConnectTest, OnlyTheServerEndingTheSessionEndsTheTable) {
    StartEntered();
    // These reasons leave the session to reconnect, so no toast may appear.
    for (const char* reason : {"transport close", "ping timeout", "io client disconnect"})
        socket->Fire("disconnect", QJsonArray{reason});
    EXPECT_TRUE(world.notice.Shown().isEmpty());
    // On a closed socket no goodbye is sent, so leaving takes the toast's 2000 ms and the 90 ms
    // close, without a wait for an answer.
    socket->state = ISocket::State::Closed;
    socket->Fire("disconnect", QJsonArray{"io server disconnect"});
    EXPECT_EQ(world.notice.Shown(), QStringList{"服务器已断开连接，请稍后再试~"});
    world.clock.Advance(2000 + 90);
    EXPECT_TRUE(world.HostClosed());
}

TEST_F(ConnectTest, AConflictAnswerToNoCallOfOursIsIgnored) {
    StartEntered();
    socket->Answer(999, 403);
    // An expired login counts only when it answers a pending call, and number 2 was used up in
    // StartEntered.
    socket->Answer(2, 403); // the entry, answered already
    EXPECT_TRUE(world.notice.Shown().isEmpty());
    EXPECT_FALSE(session().IsClosed());
}

TEST_F(ConnectTest, MissingRoomLeavesUnlessTheTournamentResultIsOpen) {
    StartEntered();
    int answers = 0;
    // While the tournament result is open, a 406 goes to the caller like any other answer and the
    // player stays.
    world.notice.SetMatchResultOpen(true);
    session().Emit("gamerrank", QJsonValue(), [&](const QJsonObject&) { ++answers; }, {});
    socket->AnswerLast(406);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(world.notice.Shown().isEmpty());

    world.notice.SetMatchResultOpen(false);
    session().Emit("gamerrank", QJsonValue(), [&](const QJsonObject&) { ++answers; }, {});
    socket->AnswerLast(406);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(world.notice.Shown(), QStringList{"牌局不存在！"});
    world.clock.Advance(2000);
    EXPECT_EQ(socket->LastF(), "exit");
    // Answering the "exit" call cuts the goodbye short, so only the 90 ms close remains.
    socket->AnswerLast();
    world.clock.Advance(90);
    EXPECT_TRUE(world.HostClosed());
}

TEST_F(ConnectTest, OverlayShowsOnlyWhenTheSocketStaysDownForTwoSeconds) {
    StartEntered();
    QList<bool> overlay;
    auto sub = world.bus.Connecting.Subscribe([&](const bool& on) { overlay.append(on); });

    socket->Drop();
    world.clock.Advance(1500);
    // The attempt starts the wait again: the cover rises at 1500 + 2000 = 3500 ms after the drop,
    // not at 2000.
    socket->Fire("reconnect_attempt");
    world.clock.Advance(1999);
    EXPECT_TRUE(overlay.isEmpty());
    world.clock.Advance(1);
    EXPECT_EQ(overlay, QList<bool>{true});

    // A short drop: the new entry answer comes within 2 seconds.
    overlay.clear();
    socket->Connect();
    socket->AnswerLast(0, kLoginRet);
    socket->AnswerLast(0);
    socket->Drop();
    world.clock.Advance(1000);
    socket->Connect();
    socket->AnswerLast(0, kLoginRet);
    socket->AnswerLast(0);
    world.clock.Advance(5000);
    // One `false` for each of the two entry answers, and no `true` between them because the second
    // drop lasted only 1000 ms.
    EXPECT_EQ(overlay, (QList<bool>{false, false}));
}

TEST_F(ConnectTest, NoCoverRisesAfterTheTableLeft) {
    StartEntered();
    QList<bool> overlay;
    auto sub = world.bus.Connecting.Subscribe([&](const bool& on) { overlay.append(on); });

    // The link drops, and the table leaves before the cover's two seconds are up.
    socket->Drop();
    // Halfway through the cover's wait; closing must cancel the rest of it.
    world.clock.Advance(1000);
    session().CloseImmediate();
    world.clock.Advance(5000);
    EXPECT_TRUE(overlay.isEmpty());
}

TEST_F(ConnectTest, NoCoverRisesOnceTheRoomHasEnded) {
    StartEntered();
    QList<bool> overlay;
    auto sub = world.bus.Connecting.Subscribe([&](const bool& on) { overlay.append(on); });

    // After the room's end no entry follows a reconnection, so nothing would take a cover down.
    world.data.GameEnd = true;
    socket->Drop();
    world.clock.Advance(5000);
    EXPECT_TRUE(overlay.isEmpty());
}

TEST_F(ConnectTest, ReconnectLogsInAgainWhilePendingCallsEndByTheirTimeOuts) {
    StartEntered();
    int errors = 0;
    session().Emit(
        "call", QJsonValue(), [](const QJsonObject&) { FAIL(); }, [&] { ++errors; });
    socket->Drop();
    world.clock.Advance(1000);
    socket->Connect();
    EXPECT_EQ(socket->LastF(), "login");
    EXPECT_EQ(socket->rpcs.last().value("pin").toString(), "PIN-42");
    EXPECT_EQ(errors, 0);
    // 1000 + 4000 = 5000 ms since the call was sent. Reconnecting neither ends a pending call
    // early nor starts its timer again.
    world.clock.Advance(4000);
    EXPECT_EQ(errors, 1);
}

TEST_F(ConnectTest, ALoginLostWithItsConnectionNeverEndsTheTable) {
    QList<bool> overlay;
    auto sub = world.bus.Connecting.Subscribe([&](const bool& on) { overlay.append(on); });
    // Dropped in flight, back within a second: the new login's session must outlive the
    // first login's time-out.
    StartConnected();
    socket->Drop();
    world.clock.Advance(1000);
    socket->Connect();
    socket->AnswerLast(0, kLoginRet);
    socket->AnswerLast(0);
    // The first login would time out at 5000 ms and the second was sent at 1000, so 6000 more goes
    // past both.
    world.clock.Advance(6000);
    EXPECT_TRUE(world.notice.Shown().isEmpty());
    EXPECT_FALSE(world.HostClosed());
    EXPECT_EQ(socket->LastF(), "entergame");

    // Down for longer than the time-out: the cover stays up and the session keeps trying.
    socket->Drop();
    // Connecting sends a login, and the drop right after it leaves that login unanswered.
    socket->Connect();
    socket->Drop();
    // Longer than the login's 5000 ms time-out and the cover's 2000 ms wait: the cover is up, but
    // no toast appears and the table stays.
    world.clock.Advance(8000);
    EXPECT_TRUE(world.notice.Shown().isEmpty());
    EXPECT_EQ(overlay.last(), true);
    socket->Connect();
    EXPECT_EQ(socket->LastF(), "login");
    socket->AnswerLast(0, kLoginRet);
    socket->AnswerLast(0);
    EXPECT_EQ(overlay.last(), false);
    world.clock.Advance(10000);
    EXPECT_TRUE(world.notice.Shown().isEmpty());
    EXPECT_FALSE(world.HostClosed());
}

TEST_F(ConnectTest, SetupWhileOpenOnlyRegistersTheHandlersAgain) {
    StartEntered();
    const int sent = socket->rpcs.size();
    const int handlers = socket->HandlerCount();
    Connect::Setup();
    EXPECT_EQ(socket->opens, 1);
    // An unchanged count shows that the handlers were replaced; a second set would make each event
    // act twice.
    EXPECT_EQ(socket->HandlerCount(), handlers);
    EXPECT_EQ(socket->rpcs.size(), sent);
}

// The start message opens the socket; it may still be opening when the app resumes or the
// player leaves.
TEST_F(ConnectTest, WhileTheSocketIsOpeningSetupAddsNothingAndLeavingNeedsNoGoodbye) {
    world.external.OnMessage("InitGame", "r1&SID-SECRET");
    ASSERT_EQ(socket->GetState(), ISocket::State::Opening);
    EXPECT_FALSE(session().IsClosed());
    const int handlers = socket->HandlerCount();
    Connect::Setup();
    EXPECT_EQ(socket->opens, 1);
    EXPECT_EQ(socket->HandlerCount(), handlers);
    socket->Connect();
    EXPECT_EQ(socket->rpcs.size(), 1) << "one login, not two";

    // Puts the socket back to opening so that leaving can be tried in the same state, with the
    // earlier login cleared from the record.
    socket->state = ISocket::State::Opening;
    socket->rpcs.clear();
    world.external.Exit();
    EXPECT_TRUE(socket->rpcs.isEmpty()) << "no \"exit\" call before the socket is open";
    EXPECT_TRUE(session().IsClosed());
    // With no goodbye to wait for, the close sequence alone is enough to bring the host's close
    // command.
    world.clock.Advance(External::kCloseSequenceMs);
    EXPECT_EQ(world.Commands(), QStringList{"closeGame[]"});
}

TEST_F(ConnectTest, ASecondStartMessageLogsInAgainAndEntersTheNamedRoom) {
    const QString starts[] = {"r1&SID-2", "r7&SID-3"}; // the same room, then another
    StartEntered();
    for (const QString& start : starts) {
        SCOPED_TRACE(start.toStdString());
        world.external.OnMessage("InitGame", start);
        ASSERT_EQ(socket->LastF(), "login");
        // For "r1&SID-2", section('&', 1) gives "SID-2", and section('&', 0, 0) below gives "r1".
        EXPECT_EQ(socket->rpcs.last().value("args").toObject().value("sid").toString(), start.section('&', 1));
        socket->AnswerLast(0, kLoginRet);
        EXPECT_EQ(socket->LastF(), "entergame");
        EXPECT_EQ(socket->rpcs.last().value("args").toObject().value("roomid").toString(), start.section('&', 0, 0));
        socket->AnswerLast(0);
    }
    EXPECT_EQ(socket->opens, 1);
    // Goes past the 5000 ms time-outs, so a timer left over from an earlier login or entry would
    // show a toast here.
    world.clock.Advance(6000);
    EXPECT_TRUE(world.notice.Shown().isEmpty());
}

TEST_F(ConnectTest, AServerAddressAfterTheStartMessageIsUsedUntilConnected) {
    world.external.OnMessage("InitGame", "r1&s");
    world.external.OnMessage("SetSocket", "http://game.test:4000");
    // The new address made the factory run again, so `socket` and `socketUrl` now describe the
    // replacement, which the session must be using and have opened once.
    EXPECT_EQ(socketUrl, QUrl("http://game.test:4000/socket.io/"));
    EXPECT_EQ(&session().Socket(), socket);
    EXPECT_EQ(socket->opens, 1);
    socket->Connect();
    EXPECT_EQ(socket->LastF(), "login");

    // A connected session keeps its server.
    world.external.OnMessage("SetSocket", "http://other.test:4000");
    // The factory would have recorded a new address, so the old one shows that it was not run
    // again.
    EXPECT_EQ(socketUrl, QUrl("http://game.test:4000/socket.io/"));
    EXPECT_EQ(&session().Socket(), socket);
}

TEST_F(ConnectTest, PoliteCloseFinishesOnceOnTheAnswerOrAfterTwoSeconds) {
    StartEntered();
    int done = 0;
    session().Close([&] { ++done; });
    EXPECT_EQ(socket->LastF(), "exit");
    EXPECT_FALSE(socket->rpcs.last().contains("args"));
    socket->AnswerLast();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(session().IsClosed());
    // Past the 2000 ms limit, to show that the timer does not finish a close already finished by
    // the answer.
    world.clock.Advance(3000);
    EXPECT_EQ(done, 1);

    // Reopens the same fake by hand, so that one session can go through all three ways of closing.
    socket->state = ISocket::State::Open;
    session().Close([&] { ++done; });
    world.clock.Advance(1999);
    EXPECT_EQ(done, 1);
    world.clock.Advance(1);
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(session().IsClosed());

    // While reconnecting the session does not count as closed, but it cannot send either, so Close
    // finishes at once without an "exit" call.
    socket->state = ISocket::State::Reconnecting;
    EXPECT_FALSE(session().IsClosed());
    const int sent = socket->rpcs.size();
    session().Close([&] { ++done; });
    EXPECT_EQ(done, 3);
    EXPECT_EQ(socket->rpcs.size(), sent);
}

TEST_F(ConnectTest, SessionIdAndPinNeverReachTheLog) {
    LogCapture log;
    StartEntered();
    session().Emit("call", QJsonValue(), {}, {});
    // Without this check the loop would also pass on an empty log. The login carries the session
    // id and the later requests the pin, so both have had their chance to appear.
    ASSERT_TRUE(log.Contains("\"f\":\"login\""));
    for (const auto& line : log.Lines()) {
        EXPECT_FALSE(line.contains("SID-SECRET")) << line.toStdString();
        EXPECT_FALSE(line.contains("PIN-42")) << line.toStdString();
    }
}

} // namespace
