/*
 * Runs the whole session, from the host's start message to the subjects on the bus, against a game
 * server in a Node process. A test starts the server, sends "InitGame" and waits in real time for
 * what the server saw or the session published; the session's own time-outs pass only when the
 * test advances world.clock. Calls go through the shared Connect. Results are read from the
 * server's record of calls, from the bus, and from the host commands and notices that SessionWorld
 * collects.
 */
#include "NodeServer.h"
#include "net/SocketIoSocket.h"
#include "net/Version.h"
#include "support/SessionWorld.h"

#include <gtest/gtest.h>

using namespace brivane;
using namespace brivane::test;

namespace {

// In sorted order, because QJsonObject::keys() returns them sorted and the lists are compared
// whole: an extra member fails the test just as a missing one does.
const QStringList kEnvelopeKeys{"args", "f", "pin", "seq", "uid", "ver"};

/// The session against a real Socket.IO server, under both Engine.IO revisions. Time-outs
/// run on virtual time: the test advances the clock; the network runs for real.
class SessionIntegration : public ::testing::TestWithParam<int> {
protected:
    SessionIntegration()
        : world([this](const QUrl& url) {
              // The suite's parameter is the Engine.IO revision as a plain number; 3 picks V3 and
              // any other value V4.
              return SocketIoSocket::Create(url, GetParam() == 3 ? socketio::EngineVersion::V3
                                                                 : socketio::EngineVersion::V4);
          }) {}

    /// Starts a server on a port of its choosing and points the session at it.
    void StartServer(const QStringList& args = {}) { StartServerOn(0, args); }
    /// Starts the server again on the port it had, where the session looks for it.
    void RestartServer() { StartServerOn(server->Port(), {}); }
    // Port 0 leaves the choice to the server. The new server is built before the old object is
    // released, so to reuse a port the old process must have been killed first.
    void StartServerOn(int port, const QStringList& args) {
        server = std::make_unique<NodeServer>("game-server.js", args, port);
        ASSERT_TRUE(server->Started());
        world.external.OnMessage("SetSocket", server->Base());
    }
    /// "InitGame" and waits for the entry snapshot.
    void Enter(const QString& arg = QStringLiteral("r1&S1")) {
        // The subscription is made before the message goes out, so the snapshot cannot slip past.
        // It is declared after the counter and so ends first, while the counter it writes to still
        // exists.
        int looks = 0;
        auto sub = world.bus.Look.Subscribe([&](const RxData&) { ++looks; });
        world.external.OnMessage("InitGame", arg);
        ASSERT_TRUE(NodeServer::WaitFor([&] { return looks > 0; }));
    }
    /// Sends a call and waits for its answer or error path.
    struct Outcome {
        // Both flags false means the call is still pending; err stays at -1 until an answer sets
        // it.
        bool answered = false, failed = false;
        int err = -1;
        QJsonObject ret;
    };
    // The callbacks share ownership of the outcome, so one that runs late still writes to live
    // memory even if the test kept no pointer. A refused call can have failed set before this
    // returns.
    std::shared_ptr<Outcome> Call(const QString& f, const QJsonObject& args = {}) {
        auto out = std::make_shared<Outcome>();
        Connect::Shared().Emit(
            QJsonObject{{"f", f}, {"args", args}},
            [out](const QJsonObject& ret, int err) {
                out->answered = true;
                out->err = err;
                out->ret = ret;
            },
            [out] { out->failed = true; });
        return out;
    }
    // Waits in real time and leaves the virtual clock alone, so a call that gets no answer does
    // not reach its time-out in here.
    bool Settled(const std::shared_ptr<Outcome>& o) {
        return NodeServer::WaitFor([&] { return o->answered || o->failed; });
    }
    /// Reconnection delays run on virtual time: the clock moves only while the manager waits
    /// for its next attempt, so an attempt under way meets no virtual time-out.
    void StepWhileWaitingToRetry() {
        // Meant to be called from a WaitFor condition: each look at the condition then moves the
        // clock by one step of 100 ms, and only in the Reconnecting state.
        if (Connect::Shared().Socket().GetState() == ISocket::State::Reconnecting)
            world.clock.Advance(100);
    }
    // Counts what the server reports having received, so it proves that a call arrived and not
    // merely that it was sent.
    int ServerCalls(const QString& f) { return server->CallNames().count(f); }

    // Declared before the server and therefore destroyed after it.
    SessionWorld world;
    std::unique_ptr<NodeServer> server;
};

TEST_P(SessionIntegration, LogsInThenEntersWithTheExactEnvelopes) {
    StartServer();
    Enter("r1&S1&c3");
    const auto calls = server->Calls();
    // Asserted first, as it also fixes the number of calls that the indexing below relies on.
    ASSERT_EQ(server->CallNames(), (QStringList{"login", "entergame"}));
    EXPECT_EQ(calls[0].keys(), kEnvelopeKeys);
    // The pin and uid are still empty here because they come with the answer to this very call;
    // the next envelope carries "pin-S1" and "u1".
    EXPECT_EQ(calls[0], (QJsonObject{{"f", "login"},
                                     {"args", QJsonObject{{"sid", "S1"}}},
                                     {"seq", 1},
                                     {"pin", ""},
                                     {"uid", ""},
                                     {"ver", AppVersion()}}));
    EXPECT_EQ(calls[1].keys(), kEnvelopeKeys);
    // The start argument is split at "&": of "r1&S1&c3", r1 becomes the roomid, S1 went into the
    // login as sid, and c3 becomes the club_id.
    EXPECT_EQ(calls[1], (QJsonObject{{"f", "entergame"},
                                     {"args", QJsonObject{{"roomid", "r1"}, {"ver", AppVersion()}, {"club_id", "c3"}}},
                                     {"seq", 2},
                                     {"pin", "pin-S1"},
                                     {"uid", "u1"},
                                     {"ver", AppVersion()}}));
    EXPECT_EQ(world.data.Name, "玩家一");
    EXPECT_EQ(world.data.Room.Value(), "r1");
}

TEST_P(SessionIntegration, CallsBeforeTheLoginAnswerAreRefusedAtOnce) {
    StartServer();
    // With "hold" as the sid the server keeps its login answer back, which holds open the window
    // between login and answer for as long as the test needs it.
    world.external.OnMessage("InitGame", "r1&hold");
    ASSERT_TRUE(NodeServer::WaitFor([&] { return ServerCalls("login") == 1; }));
    const auto early = Call("fold");
    EXPECT_TRUE(early->failed);
    // The release goes over HTTP, since a call on the socket would be refused until the login is
    // answered. The domain has to be set before the request, which names only a path.
    world.http.APIDomain = server->Base();
    HTTP::Get("/release-login", {}, {});
    ASSERT_TRUE(NodeServer::WaitFor([&] { return ServerCalls("entergame") == 1; }));
    // The refused call used up no sequence number: login had 1 and entergame follows with 2.
    EXPECT_EQ(server->Calls().last().value("seq").toInt(), 2);
    EXPECT_EQ(ServerCalls("fold"), 0);
}

TEST_P(SessionIntegration, AnswersMatchTheirCallLateOnesAreDroppedForeignRoomsIgnored) {
    StartServer();
    Enter();
    const auto first = Call("first");
    const auto second = Call("second");
    ASSERT_TRUE(Settled(first) && Settled(second));
    EXPECT_EQ(first->ret.value("echo").toString(), "first");
    EXPECT_EQ(second->ret.value("echo").toString(), "second");

    const auto slow = Call("slow");
    // The call must have reached the server before the clock moves, so that what expires below is
    // a call that was really sent.
    ASSERT_TRUE(NodeServer::WaitFor([&] { return ServerCalls("slow") == 1; }));
    // A call fails once 5000 ms of virtual time have passed without an answer.
    world.clock.Advance(5000);
    EXPECT_TRUE(slow->failed);
    const auto release = Call("release");
    ASSERT_TRUE(Settled(release));
    // The call has already ended through its error path, so an answer arriving now must not run
    // the other callback as well.
    EXPECT_FALSE(slow->answered);

    // The answer names another room than r1, so it is ignored whole: the five coins are not booked
    // and the call stays pending.
    const auto foreign = Call("answer", {{"roomid", "r-other"}, {"ret", QJsonObject{{"coins", 5}}}});
    const auto marker = Call("marker"); // answered after the foreign one
    ASSERT_TRUE(Settled(marker));
    EXPECT_FALSE(foreign->answered);
    EXPECT_EQ(world.data.Coins, 0);
    // An ignored answer does not settle its call, which therefore still runs into the time-out.
    world.clock.Advance(5000);
    EXPECT_TRUE(foreign->failed);
}

TEST_P(SessionIntegration, ExpiredLoginAndMissingRoomReachTheHostsClose) {
    for (const int code : {403, 406}) {
        SCOPED_TRACE(code);
        // One world serves both rounds, so the first round's closeGame would otherwise be counted
        // in the second.
        world.commands.clear();
        StartServer();
        Enter();
        Call("answer", {{"err", code}});
        // The two codes close differently. After 403 the connection closes without an "exit" call;
        // after 406 the notice is shown first, and the close that follows sends "exit".
        if (code == 403) {
            ASSERT_TRUE(NodeServer::WaitFor([&] { return Connect::Shared().IsClosed(); }));
            EXPECT_EQ(ServerCalls("exit"), 0);
        } else {
            ASSERT_TRUE(NodeServer::WaitFor([&] { return world.notice.Shown().contains("牌局不存在！"); }));
            world.clock.Advance(2000); // the toast
            ASSERT_TRUE(NodeServer::WaitFor([&] { return Connect::Shared().IsClosed(); }));
            EXPECT_EQ(ServerCalls("exit"), 1);
        }
        // The host is told to close by 90 ms after the connection has closed, and exactly once on
        // either path.
        world.clock.Advance(90);
        EXPECT_EQ(world.Commands(), QStringList{"closeGame[]"});
        server.reset();
    }
}

TEST_P(SessionIntegration, EntryErrorsToastAndLeave) {
    StartServer();
    // The room part of the argument, "r-limited", makes the entry fail, while the login with S1
    // goes through as usual.
    world.external.OnMessage("InitGame", "r-limited&S1");
    ASSERT_TRUE(NodeServer::WaitFor([&] { return !world.notice.Shown().isEmpty(); }));
    EXPECT_EQ(world.notice.Shown(), QStringList{"您被房主限制进入牌局"});
    world.clock.Advance(2000);
    ASSERT_TRUE(NodeServer::WaitFor([&] { return Connect::Shared().IsClosed(); }));
    world.clock.Advance(90);
    EXPECT_TRUE(world.HostClosed());
}

TEST_P(SessionIntegration, PushesReachTheirSubjectsAfterTheRoomCheck) {
    StartServer();
    Enter();
    QStringList got;
    DisposableGroup subs;
    subs += world.bus.Raise.Subscribe([&](const RxData& d) { got.append("Raise:" + d.E); });
    // AllIn is watched to show that it stays silent: an "all_in" push comes out at Raise.
    subs += world.bus.AllIn.Subscribe([&](const RxData& d) { got.append("AllIn:" + d.E); });
    subs += world.bus.Fold.Subscribe([&](const RxData& d) { got.append("Fold:" + d.E); });
    subs += world.bus.Check.Subscribe([&](const RxData& d) { got.append("Check:" + d.E); });
    const QJsonArray pushes{
        QJsonObject{{"e", "all_in"}, {"roomid", "r1"}, {"args", QJsonObject{{"seat", 2}}}},
        QJsonObject{{"e", "prompt"}, {"args", QJsonObject{{"takecoin", 1}, {"unseat", 1}}}},
        QJsonObject{{"e", "fold"}, {"roomid", "r-other"}, {"args", QJsonObject{{"seat", 3}}}},
        QJsonObject{{"e", "check"}, {"roomid", "r1"}, {"args", QJsonObject{{"cmds", QJsonObject{{"unseat", 0}}}}}},
    };
    // The expectations follow at once with no wait of their own, so they count on the pushes
    // arriving ahead of the answer to this call.
    ASSERT_TRUE(Settled(Call("push", {{"pushes", pushes}})));
    // The prompt has no subject and the fold belongs to another room, so two of the four pushes
    // come out.
    EXPECT_EQ(got, (QStringList{"Raise:all_in", "Check:check"}));
    // The prompt turns both commands on although it names no room. The check then carries only
    // "unseat": 0 in its cmds, which clears that one and leaves Takecoin as it was.
    EXPECT_TRUE(world.data.MyCmd.Takecoin);
    EXPECT_FALSE(world.data.MyCmd.Unseat);
}

TEST_P(SessionIntegration, ServerRestartShowsTheOverlayThenLogsInAndEntersAgain) {
    StartServer();
    Enter();
    QList<bool> overlay;
    auto sub = world.bus.Connecting.Subscribe([&](const bool& on) { overlay.append(on); });
    const auto pending = Call("slow");
    ASSERT_TRUE(NodeServer::WaitFor([&] { return ServerCalls("slow") == 1; }));

    server->Kill();
    // The refusal below depends on the client having noticed the loss, so the test waits until the
    // state leaves Open.
    ASSERT_TRUE(NodeServer::WaitFor([&] { return Connect::Shared().Socket().GetState() != ISocket::State::Open; }));
    EXPECT_TRUE(Call("fold")->failed); // refused while down
    const auto downAt = world.clock.NowMs();
    ASSERT_TRUE(NodeServer::WaitFor([&] {
        StepWhileWaitingToRetry();
        return !overlay.isEmpty();
    }));
    EXPECT_EQ(overlay, QList<bool>{true});
    // The first attempt follows the drop by a backoff delay; the overlay 2 s after that.
    EXPECT_GE(world.clock.NowMs() - downAt, 2000);
    world.clock.Advance(5000);
    EXPECT_TRUE(pending->failed); // by its own time-out, never re-sent

    int looks = 0;
    auto lookSub = world.bus.Look.Subscribe([&](const RxData&) { ++looks; });
    // The same port is needed because the reconnecting socket keeps trying the address it had.
    RestartServer();
    ASSERT_TRUE(NodeServer::WaitFor([&] {
        StepWhileWaitingToRetry();
        return looks > 0;
    }));
    // The new server's record starts empty, so this list also shows that "slow" was not sent
    // again.
    EXPECT_EQ(server->CallNames(), (QStringList{"login", "entergame"}));
    // The pin from the first login survives the loss of the link, where the very first login had
    // sent an empty one.
    EXPECT_EQ(server->Calls()[0].value("pin").toString(), "pin-S1");
    EXPECT_EQ(overlay.last(), false);
}

TEST_P(SessionIntegration, ALinkCutWhileLoggingInReconnectsAndTheTableStaysOpen) {
    StartServer();
    int looks = 0;
    auto lookSub = world.bus.Look.Subscribe([&](const RxData&) { ++looks; });
    // With "cut" as the sid the link breaks during the first login. The server therefore sees two
    // logins: the one that was lost and the one after the reconnect.
    world.external.OnMessage("InitGame", "r1&cut");
    ASSERT_TRUE(NodeServer::WaitFor([&] {
        StepWhileWaitingToRetry();
        return looks > 0;
    }));
    EXPECT_EQ(server->CallNames(), (QStringList{"login", "login", "entergame"}));
    // Longer than the 5000 ms a call may take, so a time-out left over from the cut login would
    // have fired by now and shown a notice or closed the table.
    world.clock.Advance(6000);
    EXPECT_TRUE(world.notice.Shown().isEmpty());
    EXPECT_FALSE(world.HostClosed());
    EXPECT_EQ(Connect::Shared().Socket().GetState(), ISocket::State::Open);
}

TEST_P(SessionIntegration, ASecondStartMessageEntersTheNamedRoom) {
    StartServer();
    Enter();
    QStringList rooms;
    // The room is read at the moment the snapshot arrives, which shows that it had been switched
    // to r2 by then.
    auto sub = world.bus.Look.Subscribe([&](const RxData&) { rooms.append(world.data.Room.Value()); });
    world.external.OnMessage("InitGame", "r2&S2");
    ASSERT_TRUE(NodeServer::WaitFor([&] { return !rooms.isEmpty(); }));
    EXPECT_EQ(rooms, QStringList{"r2"});
    // One server process sees both starts, and the second logs in anew before entering instead of
    // building on the first login.
    EXPECT_EQ(server->CallNames(), (QStringList{"login", "entergame", "login", "entergame"}));
}

TEST_P(SessionIntegration, TheServerEndingTheSessionIsToldAndEndsTheTable) {
    StartServer();
    Enter();
    Call("kick");
    ASSERT_TRUE(NodeServer::WaitFor([&] { return !world.notice.Shown().isEmpty(); }));
    EXPECT_EQ(world.notice.Shown(), QStringList{"服务器已断开连接，请稍后再试~"});
    // Covers both delays in one step: 2000 ms for the notice, then 90 ms until the host is told.
    world.clock.Advance(2000 + 90);
    EXPECT_TRUE(world.HostClosed());
    // Neither "exit" nor a second "login" follows the kick: the session says no goodbye and does
    // not reconnect.
    EXPECT_EQ(server->CallNames(), (QStringList{"login", "entergame", "kick"}));
}

TEST_P(SessionIntegration, PoliteCloseWaitsForTheGoodbyeAtMostTwoSeconds) {
    for (const bool silent : {false, true}) {
        SCOPED_TRACE(silent);
        StartServer(silent ? QStringList{"--silent-exit"} : QStringList{});
        Enter();
        int done = 0;
        Connect::Shared().Close([&] { ++done; });
        if (silent) {
            ASSERT_TRUE(NodeServer::WaitFor([&] { return ServerCalls("exit") == 1; }));
            // Stops one millisecond short of the limit, so the single millisecond below proves
            // that the wait is 2000 ms and not less.
            world.clock.Advance(1999);
            EXPECT_EQ(done, 0);
            world.clock.Advance(1);
        } else {
            // The clock is not advanced in this round, so the callback can only have come from the
            // server's answer to "exit".
            ASSERT_TRUE(NodeServer::WaitFor([&] { return done == 1; }));
        }
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(Connect::Shared().IsClosed());
        // The server must see the link end in both rounds, with or without its goodbye.
        ASSERT_TRUE(NodeServer::WaitFor([&] {
            for (const auto& l : server->Lines())
                if (l.value("event") == QLatin1String("disconnect"))
                    return true;
            return false;
        }));
        // Goes past the 2000 ms limit to show that a timer left running does not call back a
        // second time.
        world.clock.Advance(3000);
        EXPECT_EQ(done, 1);
        server.reset();
    }
}

// Every test runs once for each revision, and its name ends in /EIO4 or /EIO3.
INSTANTIATE_TEST_SUITE_P(Eio, SessionIntegration, ::testing::Values(4, 3),
                         [](const auto& info) { return "EIO" + std::to_string(info.param); });

} // namespace
