/*
 * Tests the Engine.IO layer between a fake link and a recording listener, on a virtual clock. The
 * fixture connects by building an engine, handing it a fresh transport, accepting the socket and
 * pushing an open packet. After that a test pushes raw frames as the server, moves time by hand,
 * and compares the frames sent and events recorded. Heartbeat deadlines can therefore be checked
 * to the millisecond, and the count of pending timers shows whether a closed engine left something
 * running.
 */
#include "../QtPrinters.h"
#include "FakeTransport.h"

#include "core/VirtualScheduler.h"
#include "net/socketio/EngineSocket.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>

using namespace brivane;
using namespace brivane::socketio;
using brivane::socketio::fake::FakeLink;
using brivane::socketio::fake::FakeServer;

namespace {

// With these values a protocol 4 link may stay silent for 300 + 200 = 500 ms, and a frame to the
// server may hold 64 bytes.
const QString kOpen300x200 =
    QStringLiteral(R"(0{"sid":"e1","upgrades":[],"pingInterval":300,"pingTimeout":200,"maxPayload":64})");

// Writes events down in order as text, so comparing the whole list also catches a duplicate or an
// unexpected callback.
struct Recorder : EngineSocket::Listener {
    QStringList events;
    std::optional<CloseReason> closed;
    void OnEngineOpen(const Handshake& h) override { events << QStringLiteral("open ") + h.sid; }
    void OnEngineMessage(QByteArrayView payload) override {
        events << QStringLiteral("message ") + QString::fromUtf8(payload);
    }
    void OnEngineClosed(CloseReason reason, const QString&) override {
        closed = reason;
        events << QStringLiteral("closed ") + ReasonText(reason);
    }
};

class EngineSocketTest : public ::testing::Test {
public:
    void Connect(EngineVersion version, const QString& openPacket = kOpen300x200) {
        // Replaces the engine of an earlier Connect(), which lets a test loop over several
        // connections. 4096 is the limit for incoming frames, separate from the server's
        // maxPayload.
        engine.emplace(EngineSocket::Options{version, 4096}, recorder);
        // The first call makes the factory, the second uses it once, which adds the link that
        // link() then returns.
        engine->Open(QUrl(QStringLiteral("ws://127.0.0.1:1/socket.io/")), server.Factory()());
        link().Accept();
        link().Push(openPacket);
    }
    FakeLink& link() { return server.Last(); }

    VirtualScheduler clock;
    Scheduler::Scope scope{clock};
    FakeServer server;
    Recorder recorder;
    // Declared last so that it is destroyed first, while the recorder, the links and the clock it
    // works with still exist.
    std::optional<EngineSocket> engine;
};

} // namespace

TEST(EngineSocketUrl, BuildsTheWebSocketUrlFromTheServerBase) {
    struct Case {
        const char* base;
        EngineVersion version;
        QList<std::pair<QString, QString>> query;
        const char* expected;
    };
    // http and https become ws and wss, slashes at the end of the base and spaces around it are
    // dropped, and extra query items follow the fixed ones.
    const Case cases[] = {
        {"http://10.0.0.2:3000", EngineVersion::V4, {}, "ws://10.0.0.2:3000/socket.io/?EIO=4&transport=websocket"},
        {"https://game.example/", EngineVersion::V4, {}, "wss://game.example/socket.io/?EIO=4&transport=websocket"},
        {"http://h/base//", EngineVersion::V3, {}, "ws://h/base/socket.io/?EIO=3&transport=websocket"},
        {"wss://h:8443",
         EngineVersion::V4,
         {{"room", "12"}},
         "wss://h:8443/socket.io/?EIO=4&transport=websocket&room=12"},
        {" ws://h ", EngineVersion::V4, {}, "ws://h/socket.io/?EIO=4&transport=websocket"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EngineSocket::BuildUrl(QString::fromUtf8(c.base), c.version, QStringLiteral("/socket.io/"), c.query)
                      .toString()
                      .toStdString(),
                  c.expected)
            << c.base;
    // Empty, without a usable scheme, with an unsupported scheme, and without a host: each gives
    // an invalid URL.
    for (const char* bad : {"", "game.example:3000", "ftp://h", "http://"})
        EXPECT_FALSE(EngineSocket::BuildUrl(QString::fromUtf8(bad), EngineVersion::V4).isValid()) << bad;
}

TEST_F(EngineSocketTest, OpenPacketOpensAndMessagesFlowBothWays) {
    Connect(EngineVersion::V4);
    EXPECT_TRUE(engine->IsOpen());
    EXPECT_EQ(engine->CurrentHandshake().maxPayload, 64);
    // The leading 4 is the Engine.IO message type. It is stripped on the way in and added on the
    // way out, so the listener sees 2["push",{}] and the 2["rpc"] below leaves as 42["rpc"].
    link().Push(QStringLiteral(R"(42["push",{}])"));
    link().Push(QStringLiteral("6")); // noop
    EXPECT_TRUE(engine->SendMessage("2[\"rpc\"]"));
    EXPECT_EQ(recorder.events, (QStringList{"open e1", R"(message 2["push",{}])"}));
    EXPECT_EQ(link().sent, (QStringList{R"(42["rpc"])"}));
}

// Protocol 4: the server pings; the client only answers and never pings itself. The link
// is dead pingInterval + pingTimeout after the last ping, however busy the client is.
TEST_F(EngineSocketTest, V4AnswersPingsAndDiesWhenTheyStop) {
    Connect(EngineVersion::V4);
    clock.Advance(300);
    link().Push(QStringLiteral("2"));
    EXPECT_EQ(link().sent, (QStringList{"3"}));
    clock.Advance(300);
    // Whatever follows the 2 in a ping has to come back after the 3.
    link().Push(QStringLiteral("2probe"));
    EXPECT_EQ(link().sent.value(link().sent.size() - 1), QStringLiteral("3probe"));
    link().sent.clear();
    // No more pings; the client keeps sending, which must not keep the link alive.
    for (int i = 0; i < 4; ++i) {
        clock.Advance(100);
        EXPECT_TRUE(engine->SendMessage("2[\"busy\"]"));
    }
    // The last ping came at 600, so the deadline is 600 + 500 = 1100. The sends at 700, 800, 900
    // and 1000 must not move it.
    clock.Advance(99); // 1099: 499 ms after the last ping
    EXPECT_FALSE(recorder.closed);
    clock.Advance(1); // 1100
    EXPECT_EQ(recorder.closed, CloseReason::PingTimeout);
    EXPECT_TRUE(link().closedByClient);
    for (const auto& frame : link().sent)
        EXPECT_NE(frame, QStringLiteral("2")) << "a protocol 4 client must not ping";
    EXPECT_EQ(clock.PendingTimers(), 0u);
}

// Protocol 3: the client pings every pingInterval from the open packet on; a pong must
// follow within pingTimeout.
TEST_F(EngineSocketTest, V3PingsOnItsOwnAndDiesWithoutPong) {
    Connect(EngineVersion::V3);
    // The open packet only starts the interval; the first ping is due 300 ms later.
    EXPECT_TRUE(link().sent.isEmpty());
    clock.Advance(300);
    EXPECT_EQ(link().sent, (QStringList{"2"}));
    clock.Advance(150);
    link().Push(QStringLiteral("3"));
    // The pong came at 450. Had the interval restarted there, this ping would not be due until
    // 750.
    clock.Advance(150); // 600: the next ping, on the interval's own beat
    EXPECT_EQ(link().sent, (QStringList{"2", "2"}));
    clock.Advance(199);
    EXPECT_FALSE(recorder.closed);
    clock.Advance(1); // 800: no pong within 200 ms
    EXPECT_EQ(recorder.closed, CloseReason::PingTimeout);
    EXPECT_EQ(clock.PendingTimers(), 0u);
}

TEST_F(EngineSocketTest, V3ServerTrafficDoesNotStandInForThePong) {
    Connect(EngineVersion::V3);
    clock.Advance(300);
    link().Push(QStringLiteral(R"(42["push",{}])"));
    // The ping went out at 300, so its pong was due by 500, and the message in between does not
    // count as one.
    clock.Advance(200);
    EXPECT_EQ(recorder.closed, CloseReason::PingTimeout);
}

TEST_F(EngineSocketTest, RefusesOutgoingFramesOverTheServerLimit) {
    brivane::test::LogCapture log;
    Connect(EngineVersion::V4);                      // maxPayload 64
    const QString fits = QString(63, u'x');          // "4" + 63 = 64 bytes
    const QString tooLong = QString(64, u'x');       // 65 bytes
    const QString wide = QString(22, QChar(0x4e07)); // 1 + 66 bytes in UTF-8, 23 characters
    EXPECT_TRUE(engine->SendMessage(fits.toUtf8()));
    EXPECT_FALSE(engine->SendMessage(tooLong.toUtf8()));
    EXPECT_FALSE(engine->SendMessage(wide.toUtf8()));
    EXPECT_EQ(link().sent.size(), 1);
    // A refused frame costs only itself: the call returns false, a log line is written, and the
    // connection stays up.
    EXPECT_TRUE(engine->IsOpen());
    EXPECT_TRUE(log.Contains(QStringLiteral("over the server's limit")));
}

TEST_F(EngineSocketTest, UnreadableFramesEndTheConnectionAsParseError) {
    const QString cases[] = {
        QString(),               // empty frame
        QStringLiteral("9"),     // unknown type
        QStringLiteral("x"),     //
        QStringLiteral("0{bad"), // second open packet, malformed or not
        kOpen300x200,            //
        QString(4097, u'4'),     // over the incoming limit
    };
    for (const auto& frame : cases) {
        // Assigned in place because the engine holds a reference to this very object.
        recorder = Recorder();
        Connect(EngineVersion::V4);
        link().Push(frame);
        EXPECT_EQ(recorder.closed, CloseReason::ParseError) << frame.left(20).toStdString();
        EXPECT_EQ(recorder.events.size(), 2) << "one open, one close";
        EXPECT_TRUE(link().closedByClient);
        EXPECT_FALSE(engine->IsOpen());
        EXPECT_EQ(clock.PendingTimers(), 0u);
    }
}

// The first packet opens but lacks the heartbeat times; the other two are not open packets at all.
// None of them may produce an open event, so the close stands alone in the list.
TEST_F(EngineSocketTest, BadOrMissingOpenPacketIsAParseError) {
    for (const QString& first :
         {QStringLiteral(R"(0{"sid":"x"})"), QStringLiteral(R"(40{"sid":"x"})"), QStringLiteral("2")}) {
        recorder = Recorder();
        Connect(EngineVersion::V4, first);
        EXPECT_EQ(recorder.events, (QStringList{"closed parse error"})) << first.toStdString();
    }
}

TEST_F(EngineSocketTest, ServerCloseAndNetworkFailureAreReportedOnce) {
    Connect(EngineVersion::V4);
    // An Engine.IO close packet from the server is reported like an orderly end of the transport,
    // unlike the network failure below.
    link().Push(QStringLiteral("1"));
    EXPECT_EQ(recorder.closed, CloseReason::TransportClose);

    recorder = Recorder();
    Connect(EngineVersion::V4);
    link().Drop(/*error=*/true);
    EXPECT_EQ(recorder.events, (QStringList{"open e1", "closed transport error"}));
    EXPECT_FALSE(engine->SendMessage("2[\"late\"]"));
}

TEST_F(EngineSocketTest, CloseIsSilentIdempotentAndStopsTheHeartbeat) {
    Connect(EngineVersion::V3);
    engine->Close();
    engine->Close();
    EXPECT_TRUE(link().closedByClient);
    EXPECT_EQ(clock.PendingTimers(), 0u);
    // Goes far past the 300 ms ping interval and the 200 ms pong timeout, so a leftover heartbeat
    // would show up as a close event.
    clock.Advance(10000);
    EXPECT_EQ(recorder.events, (QStringList{"open e1"}));
}
