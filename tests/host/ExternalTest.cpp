/*
 * Drives External with the host's named messages and checks their effect on the game data, the
 * shared connection, the bus and the commands sent back. SessionWorld supplies these along with a
 * virtual clock, and its socket factory hands out FakeSockets that the tests connect and answer by
 * hand. A start message stores the identity and opens a connection; Exit says goodbye if the
 * socket is open, clears the identity and has the host close its view; pause and resume close the
 * socket and open it again.
 */
#include "net/FakeSocket.h"
#include "state/Player.h"
#include "support/LogCapture.h"
#include "support/SessionWorld.h"

#include <gtest/gtest.h>

using namespace brivane;
using namespace brivane::test;

namespace {

class ExternalTest : public ::testing::Test {
protected:
    ExternalTest()
        : world([this](const QUrl&) {
              // The connection owns the socket; the raw pointer kept here lets a test answer and
              // inspect the newest one, and is good only as long as the connection keeps it.
              auto s = std::make_unique<FakeSocket>();
              socket = s.get();
              return s;
          }) {
        resets = world.bus.GameReset.Subscribe([this](const bool&) {
            // What the reset sees: the identity at the moment of publication.
            seenAtReset.append(world.data.Room.Value());
        });
    }
    void Send(const QString& name, const QString& arg = {}) { world.external.OnMessage(name, arg); }

    SessionWorld world;
    // Initialized after world, so the factory must not run while world is being built: a pointer
    // stored then would be overwritten with null.
    FakeSocket* socket = nullptr;
    Disposable resets;
    QStringList seenAtReset;
};

TEST_F(ExternalTest, EndpointMessagesOnlyStoreTheirValue) {
    Send("SetSocket", "http://game:1");
    Send("SetAPIDomain", "https://api:2");
    Send("SetProxy", "socks5://p:3");
    EXPECT_EQ(world.owner.Domain, "http://game:1");
    EXPECT_EQ(world.http.APIDomain, "https://api:2");
    EXPECT_EQ(world.owner.Proxy, "socks5://p:3");
    // Storing endpoints makes no connection; that waits for a start message.
    EXPECT_FALSE(Connect::HasShared());
}

TEST_F(ExternalTest, InitGameTakesRoomSessionAndOptionalClub) {
    const struct {
        QString arg;
        QString club;
    } cases[] = {{"r1&s1", ""}, {"r1&s1&c9", "c9"}};
    for (const auto& c : cases) {
        // Both flags are set again for each case, so finding them false shows that InitGame
        // cleared them. The club is the optional third field: r1&s1 leaves it empty, r1&s1&c9
        // gives c9.
        world.data.IsMatchState = true;
        world.data.GameEnd = true;
        Send("InitGame", c.arg);
        EXPECT_EQ(world.data.Room.Value(), "r1");
        EXPECT_EQ(world.data.Sid, "s1");
        EXPECT_EQ(world.data.ClubID, c.club);
        EXPECT_FALSE(world.data.IsMatchState);
        EXPECT_FALSE(world.data.GameEnd);
    }
    ASSERT_TRUE(Connect::HasShared());
    EXPECT_EQ(socket->opens, 1);
}

TEST_F(ExternalTest, InitMatchTakesMatchAndSessionAndKeepsRoomAndClub) {
    world.data.Room.Set("old");
    world.data.ClubID = "c1";
    // InitGame would take the third field as the club; InitMatch ignores it, so the club stays c1.
    Send("InitMatch", "m1&s1&extra");
    EXPECT_EQ(world.data.MatchID, "m1");
    EXPECT_EQ(world.data.Sid, "s1");
    EXPECT_TRUE(world.data.IsMatchState);
    EXPECT_EQ(world.data.Room.Value(), "old");
    EXPECT_EQ(world.data.ClubID, "c1");
}

TEST_F(ExternalTest, MalformedStartMessagesChangeNothing) {
    // An empty text, a bare separator and a single field all lack a session, and then even the
    // room that was given is not stored.
    for (const QString arg : {"", "&", "room-without-session"}) {
        Send("InitGame", arg);
        Send("InitMatch", arg);
    }
    EXPECT_TRUE(world.data.Sid.isEmpty());
    EXPECT_TRUE(world.data.Room.Value().isEmpty());
    EXPECT_FALSE(world.external.NeedReset());
    EXPECT_FALSE(Connect::HasShared());
}

TEST_F(ExternalTest, SecondStartMessageResetsTheTableBeforeTheIdentityChanges) {
    Send("InitGame", "r1&s1");
    EXPECT_TRUE(seenAtReset.isEmpty());
    // The reset goes out while the room is still r1, so its subscribers clean up under the old
    // identity; r2 is stored afterwards.
    Send("InitGame", "r2&s1");
    EXPECT_EQ(seenAtReset, QStringList{"r1"});
    EXPECT_EQ(world.data.Room.Value(), "r2");
}

TEST_F(ExternalTest, ExitWithClosedSocketClosesTheHostViewAfter90ms) {
    Send("InitGame", "r1&s1");
    // The socket never connected, so there is no goodbye to send and rpcs stays empty. The
    // identity goes at once, but the host is told to close only after 90 ms: nothing at 89,
    // closeGame at 90. The reset is published with the room already cleared, hence the empty
    // string it records.
    Send("Exit");
    EXPECT_TRUE(world.data.Sid.isEmpty());
    EXPECT_TRUE(world.data.Room.Value().isEmpty());
    world.clock.Advance(89);
    EXPECT_FALSE(world.HostClosed());
    world.clock.Advance(1);
    EXPECT_EQ(world.Commands(), QStringList{"closeGame[]"});
    EXPECT_EQ(seenAtReset, QStringList{""});
    EXPECT_FALSE(world.external.NeedReset());
    EXPECT_TRUE(socket->rpcs.isEmpty());

    // A start after the exit does not publish a second reset.
    Send("InitGame", "r1&s1");
    EXPECT_EQ(seenAtReset.size(), 1);
}

TEST_F(ExternalTest, ExitWithOpenSocketWaitsForTheGoodbyeAtMostTwoSeconds) {
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered);
        // Each case gets a fresh world of its own, whose factory points the fixture's socket
        // member at the new fake.
        SessionWorld w([&](const QUrl&) {
            auto s = std::make_unique<FakeSocket>();
            socket = s.get();
            return s;
        });
        w.external.OnMessage("InitGame", "r1&s1");
        socket->Connect();
        socket->AnswerLast(0, {{"profile", QJsonObject{{"uid", "u"}}}});
        w.external.OnMessage("Exit", {});
        EXPECT_EQ(socket->LastF(), "exit");
        // The 90 ms begin when the goodbye is answered, or after 2000 ms without an answer, so the
        // view closes at 90 ms in the first case and at 2090 ms in the second.
        const int wait = answered ? 0 : 2000;
        if (answered)
            socket->AnswerLast();
        w.clock.Advance(wait + 89);
        EXPECT_FALSE(w.HostClosed());
        w.clock.Advance(1);
        EXPECT_EQ(w.Commands(), QStringList{"closeGame[]"});
        EXPECT_TRUE(Connect::Shared().IsClosed());
    }
}

TEST_F(ExternalTest, ExitCbWithACallbackReplacesTheHostClose) {
    Send("InitMatch", "m1&s1");
    int done = 0;
    // The callback runs after the same 90 ms as the close command and takes its place, while the
    // match identity is cleared as on Exit.
    world.external.ExitCb([&] { ++done; });
    world.clock.Advance(90);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(world.Commands().isEmpty());
    EXPECT_TRUE(world.data.MatchID.isEmpty());
}

TEST_F(ExternalTest, ChatAndVoiceNoticesArePublishedUnchanged) {
    QStringList got;
    // Each subscriber adds its own prefix, so the one list shows both the subject a notice arrived
    // on and the order.
    auto a = world.bus.SendChat.Subscribe([&](const QString& s) { got.append("chat:" + s); });
    auto b = world.bus.ShowAudio.Subscribe([&](const QString& s) { got.append("show:" + s); });
    auto c = world.bus.HideAudio.Subscribe([&](const QString& s) { got.append("hide:" + s); });
    Send("SendChat", R"({"uid":"u1","name":"甲","text":"你好"})");
    Send("ShowAudio", R"({"uid":"u1","name":"甲"})");
    Send("HideAudio", R"({"uid":"u1"})");
    EXPECT_EQ(got, (QStringList{R"(chat:{"uid":"u1","name":"甲","text":"你好"})", R"(show:{"uid":"u1","name":"甲"})",
                                R"(hide:{"uid":"u1"})"}));
}

TEST_F(ExternalTest, CanPlayOnlyForASeatedPlayerOutsideTheInsurancePhase) {
    // Only u1 has a seat. The last request repeats the first with the insurance phase on, which
    // turns even a seated player down; a refusal is still answered, with false.
    world.data.Players.Set(4, std::make_shared<Player>(QJsonObject{{"uid", "u1"}}, 4, world.data));
    Send("CanPlay", "u1");
    Send("CanPlay", "nobody");
    world.data.InsuranceState.Set(true);
    Send("CanPlay", "u1");
    EXPECT_EQ(world.Commands(), (QStringList{"canAudioPlay[true]", "canAudioPlay[false]", "canAudioPlay[false]"}));
}

TEST_F(ExternalTest, UnknownMessageIsLoggedAndStartArgumentsAreNot) {
    LogCapture log;
    Send("Frobnicate", "x");
    // The second field is the session id, which must not reach the log, so each captured line is
    // searched for it.
    Send("InitGame", "r1&SECRET-SID");
    EXPECT_TRUE(log.Contains("未知的宿主消息 Frobnicate"));
    for (const auto& line : log.Lines())
        EXPECT_FALSE(line.contains("SECRET-SID")) << line.toStdString();
}

TEST_F(ExternalTest, PauseClosesAtOnceAndResumeOpensAgain) {
    QList<bool> pauses;
    auto sub = world.bus.GamePause.Subscribe([&](const bool& p) { pauses.append(p); });
    {
        // With no session yet, the pause is logged but not published.
        LogCapture log;
        world.external.OnPause();
        EXPECT_TRUE(log.Contains("Brivane: 游戏暂停"));
        EXPECT_TRUE(pauses.isEmpty());
    }
    Send("InitGame", "r1&s1");
    socket->Connect();
    socket->AnswerLast(0, {});
    socket->AnswerLast(0);
    // Counted after both answers are in, so a goodbye sent by the pause would show up as one more
    // call.
    const int sent = socket->rpcs.size();
    world.external.OnPause();
    EXPECT_TRUE(Connect::Shared().IsClosed());
    EXPECT_EQ(socket->rpcs.size(), sent); // no goodbye
    EXPECT_EQ(socket->HandlerCount(), 0);
    world.external.OnResume();
    // The resume opens the same socket a second time, and once connected it has to log in again.
    EXPECT_EQ(socket->opens, 2);
    socket->Connect();
    EXPECT_EQ(socket->LastF(), "login");
    EXPECT_EQ(pauses, (QList<bool>{true, false}));
}

TEST_F(ExternalTest, QuitSendsALastGoodbyeAndCloses) {
    world.external.OnQuit(); // no session: nothing
    Send("InitGame", "r1&s1");
    socket->Connect();
    socket->AnswerLast(0, {});
    world.external.OnQuit();
    EXPECT_EQ(socket->LastF(), "exit");
    socket->AnswerLast();
    EXPECT_TRUE(Connect::Shared().IsClosed());
    // Unlike Exit, quitting sends the host no close command, however long the clock runs on.
    world.clock.Advance(5000);
    EXPECT_TRUE(world.Commands().isEmpty());
}

} // namespace
