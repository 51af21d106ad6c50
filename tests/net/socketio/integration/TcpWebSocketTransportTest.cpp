/*
 * Drives the real transport over a loopback TCP connection against a server that speaks WebSocket
 * at the byte level. Both ends live in one thread, so nothing moves unless the event loop is
 * pumped; the waits here do that, and the test body acts as both client and server between them. A
 * test opens the transport, lets the server answer the upgrade, and then exchanges frames. What
 * the client side reports is gathered in a recorder, and what it puts on the wire is decoded from
 * the server's buffer.
 */
#include "../QtPrinters.h"

#include "core/Scheduler.h"
#include "net/socketio/TcpWebSocketTransport.h"
#include "net/socketio/WebSocketUpgrade.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace brivane;
using namespace brivane::socketio;

namespace {

// The condition is checked before the clock, so one that already holds returns without touching
// the event loop. On timeout the result is false and the caller decides whether that fails the
// test.
bool WaitFor(const std::function<bool()>& done, int timeoutMs = 5000) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done()) {
        if (elapsed.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        // processEvents() leaves objects released with deleteLater() queued when no outer event
        // loop is running, so they are deleted here explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// Builds one final, unmasked frame, as a server must send it. Payloads under 126 bytes put their
// size in the second byte; 200 bytes give 126 there, followed by 0x00 0xC8. The 64-bit length form
// is not built, so payloads must stay within 65535 bytes.
QByteArray ServerFrame(WsOpcode op, QByteArrayView payload) {
    QByteArray f;
    f.append(static_cast<char>(0x80 | static_cast<int>(op)));
    if (payload.size() < 126) {
        f.append(static_cast<char>(payload.size()));
    } else {
        f.append(static_cast<char>(126));
        char len[2];
        qToBigEndian(static_cast<quint16>(payload.size()), len);
        f.append(len, 2);
    }
    return f + payload.toByteArray();
}

// A WebSocket server written out by hand on loopback: it answers the upgrade (with the right
// accept key or not) and lets the test write raw frames and read the client's, unmasked.
class HandServer {
public:
    // No port is given, so the system picks a free one and Url() has to ask for it.
    HandServer() { EXPECT_TRUE(server_.listen(QHostAddress::LocalHost)); }

    QUrl Url() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1/socket.io/?EIO=4").arg(server_.serverPort())); }

    // Waits for the client's request and answers it, with `after` in the same write.
    bool Upgrade(bool rightKey = true, const QByteArray& after = {}) {
        if (!WaitFor([this] { return server_.hasPendingConnections(); }))
            return false;
        // The socket is a child of server_ and is destroyed with it; peer_ only points to it.
        peer_ = server_.nextPendingConnection();
        if (!WaitFor([this] {
                in_ += peer_->readAll();
                return in_.contains("\r\n\r\n");
            }))
            return false;
        // 19 is the length of "Sec-WebSocket-Key: ", so the key runs from there to the end of its
        // line.
        const qsizetype at = in_.indexOf("Sec-WebSocket-Key: ") + 19;
        const QByteArray key = in_.mid(at, in_.indexOf("\r\n", at) - at);
        // The request must be gone before frames are read, or TakeFrame() would take "GE" of "GET"
        // for a frame header.
        in_.clear();
        // The wrong answer is still a well-formed accept value, just computed from a different
        // key.
        const QByteArray accept = WebSocketUpgrade::AcceptFor(rightKey ? key : QByteArray("other"));
        peer_->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                     "Sec-WebSocket-Accept: " +
                     accept + "\r\n\r\n" + after);
        return true;
    }

    // Needs a successful Upgrade() first, which is what sets peer_.
    void Write(const QByteArray& bytes) { peer_->write(bytes); }

    // The next frame the client sent: its opcode and unmasked payload.
    std::optional<std::pair<WsOpcode, QByteArray>> NextClientFrame() {
        std::optional<std::pair<WsOpcode, QByteArray>> frame;
        // A timeout leaves the frame empty, so the wait's own result is not needed. Bytes beyond
        // the first frame stay in the buffer for the next call.
        WaitFor([&] {
            in_ += peer_->readAll();
            frame = TakeFrame();
            return frame.has_value();
        });
        return frame;
    }

private:
    // Takes one whole frame off the front of the buffer, or leaves the buffer as it is when the
    // frame has not fully arrived.
    std::optional<std::pair<WsOpcode, QByteArray>> TakeFrame() {
        if (in_.size() < 2)
            return std::nullopt;
        const auto* b = reinterpret_cast<const unsigned char*>(in_.constData());
        EXPECT_TRUE(b[1] & 0x80) << "client frames are masked";
        const int len7 = b[1] & 0x7F;
        // Two fixed bytes, two more for a 16-bit length, and the four-byte mask. A masked "hb"
        // pong thus has a 6-byte header and takes 8 bytes in all.
        const qsizetype header = 2 + (len7 == 126 ? 2 : 0) + 4;
        const qsizetype length = len7 == 126 ? qFromBigEndian<quint16>(b + 2) : len7;
        if (in_.size() < header + length)
            return std::nullopt;
        QByteArray payload(length, Qt::Uninitialized);
        // The mask is the last four bytes of the header and repeats: payload byte 5 is combined
        // with mask byte 1.
        for (qsizetype i = 0; i < length; ++i)
            payload[i] = static_cast<char>(b[header + i] ^ b[header - 4 + i % 4]);
        // Read before the removal below, which changes the buffer that b points into.
        const auto op = static_cast<WsOpcode>(b[0] & 0x0F);
        in_.remove(0, header + length);
        return std::make_pair(op, payload);
    }

    QTcpServer server_;
    QTcpSocket* peer_ = nullptr;
    // Bytes received but not yet consumed: the HTTP request at first, frames after the upgrade.
    QByteArray in_;
};

// Keeps what the transport reports. An empty closed means no close was reported; otherwise it
// holds the error flag and the detail text.
struct Recorder : WebSocketTransport::Listener {
    bool open = false;
    QList<QByteArray> texts;
    std::optional<std::pair<bool, QString>> closed;
    void OnTransportOpen() override { open = true; }
    // The view does not own its bytes, so they are copied to outlast the callback.
    void OnTransportText(QByteArrayView frame) override { texts << frame.toByteArray(); }
    void OnTransportClosed(bool error, const QString& detail) override { closed = {error, detail}; }
};

// Reads the big-endian code that starts a close payload, 0x0F 0xA1 for 4001. A close frame may
// carry no code, which gives -1.
int CloseCode(const QByteArray& payload) {
    return payload.size() >= 2 ? qFromBigEndian<quint16>(payload.constData()) : -1;
}

} // namespace

TEST(TcpWebSocketTransport, CarriesTextAnswersPingsAndEchoesTheServersCloseWithItsCode) {
    HandServer server;
    // Declared before the transport, so it is destroyed after it and the listener reference stays
    // valid.
    Recorder client;
    TcpWebSocketTransport transport(1 << 20);
    transport.Open(server.Url(), client);
    // The server's first frame in the same segment as its answer, as Engine.IO servers send it.
    ASSERT_TRUE(server.Upgrade(true, ServerFrame(WsOpcode::Text, "0{\"sid\":\"s\"}")));
    ASSERT_TRUE(WaitFor([&] { return client.texts.size() == 1; }));
    EXPECT_TRUE(client.open);
    EXPECT_EQ(client.texts.first(), QByteArray("0{\"sid\":\"s\"}"));

    // The Chinese characters take three bytes each in UTF-8, so a frame length counted in
    // characters would cut the text short.
    transport.Send(QStringLiteral("42[\"rpc\",\"加注\"]").toUtf8());
    EXPECT_EQ(server.NextClientFrame(),
              std::make_pair(WsOpcode::Text, QStringLiteral("42[\"rpc\",\"加注\"]").toUtf8()));

    server.Write(ServerFrame(WsOpcode::Ping, "hb"));
    EXPECT_EQ(server.NextClientFrame(), std::make_pair(WsOpcode::Pong, QByteArray("hb")));

    QByteArray close(2, Qt::Uninitialized);
    qToBigEndian(static_cast<quint16>(4001), close.data());
    server.Write(ServerFrame(WsOpcode::Close, close + "bye"));
    ASSERT_TRUE(WaitFor([&] { return client.closed.has_value(); }));
    // A close the server asked for is not an error, and the detail joins its code and reason.
    EXPECT_EQ(*client.closed, std::make_pair(false, QStringLiteral("closed (4001) bye")));
    const auto echo = server.NextClientFrame();
    ASSERT_TRUE(echo);
    EXPECT_EQ(echo->first, WsOpcode::Close);
    EXPECT_EQ(CloseCode(echo->second), 4001);
}

TEST(TcpWebSocketTransport, RefusesAnUpgradeAnsweredWithTheWrongAcceptKey) {
    HandServer server;
    Recorder client;
    TcpWebSocketTransport transport(1 << 20);
    transport.Open(server.Url(), client);
    // Upgrade() returns true here too: it says that an answer was written, not that the client
    // accepted it.
    ASSERT_TRUE(server.Upgrade(false));
    ASSERT_TRUE(WaitFor([&] { return client.closed.has_value(); }));
    EXPECT_FALSE(client.open);
    EXPECT_TRUE(client.closed->first);
    EXPECT_TRUE(client.closed->second.contains(QStringLiteral("Sec-WebSocket-Accept")))
        << client.closed->second.toStdString();
}

TEST(TcpWebSocketTransport, AMessageOverTheLimitEndsTheConnectionWithTooBig) {
    HandServer server;
    Recorder client;
    TcpWebSocketTransport transport(100);
    transport.Open(server.Url(), client);
    ASSERT_TRUE(server.Upgrade());
    // 200 bytes against a limit of 100. The text must not reach the listener, not even in part.
    server.Write(ServerFrame(WsOpcode::Text, QByteArray(200, 'x')));
    ASSERT_TRUE(WaitFor([&] { return client.closed.has_value(); }));
    EXPECT_TRUE(client.closed->first);
    EXPECT_TRUE(client.texts.isEmpty());
    const auto close = server.NextClientFrame();
    ASSERT_TRUE(close);
    EXPECT_EQ(CloseCode(close->second), WsCloseCode::kTooBig);
}

TEST(TcpWebSocketTransport, ClosingSaysGoodbyeWithoutCallingBack) {
    HandServer server;
    Recorder client;
    auto transport = std::make_unique<TcpWebSocketTransport>(1 << 20);
    transport->Open(server.Url(), client);
    ASSERT_TRUE(server.Upgrade());
    ASSERT_TRUE(WaitFor([&] { return client.open; }));
    // Destroys the transport without a Close() call, so the destructor alone has to get the close
    // frame out.
    transport.reset();
    const auto goodbye = server.NextClientFrame();
    ASSERT_TRUE(goodbye);
    EXPECT_EQ(goodbye->first, WsOpcode::Close);
    EXPECT_EQ(CloseCode(goodbye->second), WsCloseCode::kNormal);
    // Checked after NextClientFrame() has pumped the loop, so a callback that came late would be
    // seen as well.
    EXPECT_FALSE(client.closed.has_value());
}
