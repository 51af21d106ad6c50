#include "net/socketio/TcpWebSocketTransport.h"
#include "core/Scheduler.h"
#include "net/socketio/WebSocketFraming.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

// The plain WebSocket client against a scripted server on a real loopback socket: the
// behaviours a Socket.IO server never shows on purpose (pings, close frames, refusals).

using namespace brivane;
using namespace brivane::socketio;
namespace WS = brivane::socketio::WebSocketFraming;

namespace {

bool WaitFor(const std::function<bool()>& done, int timeoutMs = 3000) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done()) {
        if (elapsed.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

QByteArray ServerFrame(quint8 firstByte, const QByteArray& payload) {
    return QByteArray(1, static_cast<char>(firstByte)) + QByteArray(1, static_cast<char>(payload.size())) + payload;
}

// One client frame (masked, short) read off the front of `bytes`.
std::optional<std::pair<quint8, QByteArray>> TakeClientFrame(QByteArray& bytes) {
    if (bytes.size() < 6)
        return std::nullopt;
    const int length = static_cast<quint8>(bytes[1]) & 0x7F;
    if (length > 125 || bytes.size() < 6 + length)
        return std::nullopt;
    QByteArray payload = bytes.mid(6, length);
    for (int i = 0; i < length; ++i)
        payload[i] = static_cast<char>(payload[i] ^ bytes[2 + (i & 3)]);
    const auto opcode = static_cast<quint8>(static_cast<quint8>(bytes[0]) & 0x0F);
    bytes.remove(0, 6 + length);
    return std::make_pair(opcode, payload);
}

struct Events : WebSocketTransport::Listener {
    void OnTransportOpen() override { log << "open"; }
    void OnTransportText(const QString& frame) override { log << "text " + frame; }
    void OnTransportClosed(bool error, const QString& detail) override {
        log << (error ? "error " : "closed ") + detail;
    }
    QStringList log;
};

class TcpWebSocketTransportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            peer = server.nextPendingConnection();
            QObject::connect(peer, &QTcpSocket::readyRead, [this] { received += peer->readAll(); });
        });
        transport.Open(QUrl(QStringLiteral("ws://127.0.0.1:%1/socket.io/?EIO=4").arg(server.serverPort())), events);
        ASSERT_TRUE(WaitFor([this] { return received.contains("\r\n\r\n"); }));
        const QByteArray key = received.mid(received.indexOf("Sec-WebSocket-Key: ") + 19, 24);
        accept =
            QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1).toBase64();
        received.clear();
    }

    QByteArray Upgrade() const {
        return "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
               "Sec-WebSocket-Accept: " +
               accept + "\r\n\r\n";
    }

    std::optional<std::pair<quint8, QByteArray>> NextClientFrame() {
        std::optional<std::pair<quint8, QByteArray>> frame;
        WaitFor([&] { return (frame = TakeClientFrame(received)).has_value(); });
        return frame;
    }

    QTcpServer server;
    QTcpSocket* peer = nullptr;
    QByteArray received;
    QByteArray accept;
    Events events;
    TcpWebSocketTransport transport{100};
};

} // namespace

TEST_F(TcpWebSocketTransportTest, OpensAndReadsTheFrameThatCameWithTheAnswer) {
    peer->write(Upgrade() + ServerFrame(0x81, "0{\"sid\":\"a\"}"));
    ASSERT_TRUE(WaitFor([this] { return events.log.size() == 2; }));
    EXPECT_EQ(events.log, QStringList({"open", "text 0{\"sid\":\"a\"}"}));

    transport.Send(QStringLiteral("40"));
    const auto sent = NextClientFrame();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->first, 0x1);
    EXPECT_EQ(sent->second, "40");
}

TEST_F(TcpWebSocketTransportTest, AnswersAPingWithItsPayload) {
    peer->write(Upgrade() + ServerFrame(0x89, "beat"));
    const auto pong = NextClientFrame();
    ASSERT_TRUE(pong);
    EXPECT_EQ(pong->first, 0xA);
    EXPECT_EQ(pong->second, "beat");
}

TEST_F(TcpWebSocketTransportTest, TheServersCloseFrameIsAnsweredAndReportedOnce) {
    peer->write(Upgrade() + ServerFrame(0x88, WS::ClosePayload(1001, "bye")));
    const auto answer = NextClientFrame();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->first, 0x8);
    EXPECT_EQ(answer->second, WS::ClosePayload(1001));
    ASSERT_TRUE(WaitFor([this] { return peer->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(events.log, QStringList({"open", "closed closed (1001) bye"}));
}

TEST_F(TcpWebSocketTransportTest, ARefusedUpgradeIsAFailedConnection) {
    peer->write("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n");
    ASSERT_TRUE(WaitFor([this] { return !events.log.isEmpty(); }));
    ASSERT_EQ(events.log.size(), 1);
    EXPECT_TRUE(events.log[0].startsWith("error the server refused the upgrade: HTTP/1.1 403"))
        << events.log[0].toStdString();
}

TEST_F(TcpWebSocketTransportTest, AMessageOverTheLimitEndsTheConnectionWithTooBig) {
    peer->write(Upgrade() + ServerFrame(0x81, QByteArray(101, 'a')));
    const auto close = NextClientFrame();
    ASSERT_TRUE(close);
    EXPECT_EQ(close->first, 0x8);
    EXPECT_EQ(close->second, WS::ClosePayload(WS::kTooBig));
    ASSERT_EQ(events.log.size(), 2);
    EXPECT_TRUE(events.log[1].startsWith("error ")) << events.log[1].toStdString();
}

TEST_F(TcpWebSocketTransportTest, CloseSaysGoodbyeAndCallsNothingBack) {
    peer->write(Upgrade());
    ASSERT_TRUE(WaitFor([this] { return events.log.size() == 1; }));
    transport.Close();
    const auto goodbye = NextClientFrame();
    ASSERT_TRUE(goodbye);
    EXPECT_EQ(goodbye->second, WS::ClosePayload(WS::kNormalClosure));
    ASSERT_TRUE(WaitFor([this] { return peer->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(events.log, QStringList({"open"}));
}
