#pragma once

#include "core/Disposable.h"
#include "core/LifeToken.h"
#include "net/socketio/WebSocketFrames.h"
#include "net/socketio/WebSocketTransport.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QRandomGenerator>
#include <QtGlobal>

#include <memory>

class QTcpSocket;

namespace brivane::socketio {

class WebSocketUpgrade;

/// WebSocketTransport on a TCP socket of its own (TLS for wss://), with the framing of
/// RFC 6455 done here: every frame goes out in one write, and every wake-up reads what has
/// arrived and hands each text message up as it stands in the read buffer. Uses the
/// process-wide proxy of ProxySettings; certificates are always verified (TLS errors are
/// logged and end the attempt). A message over `maxIncomingBytes`, bad UTF-8 or a protocol
/// fault ends the connection with an error.
class TcpWebSocketTransport final : public WebSocketTransport {
public:
    explicit TcpWebSocketTransport(qint64 maxIncomingBytes);
    ~TcpWebSocketTransport() override;

    void Open(const QUrl& url, Listener& listener) override;
    void Send(QByteArrayView frame) override;
    void Close() override;

private:
    enum class State { Idle, Connecting, Upgrading, Open, Ending };
    /// How a socket that is given up ends: cut at once, after our close frame, or after we
    /// answered the server's.
    enum class Ending { Abort, Goodbye, Echoed };

    void ConnectSignals(bool tls);
    void OnConnected();
    void OnSocketError(QAbstractSocket::SocketError error);
    void OnReadable();
    bool ReadUpgrade();
    bool ReadFrames();
    void OnCloseFrame(QByteArrayView payload);
    void Fail(int code, const QString& detail);
    void Report(bool error, const QString& detail, Ending ending);
    void Retire(Ending ending);

    qint64 maxIncomingBytes_;
    QTcpSocket* socket_ = nullptr;
    Listener* listener_ = nullptr;
    State state_ = State::Idle;
    std::unique_ptr<WebSocketUpgrade> upgrade_;
    QByteArray upgradeBytes_;
    WebSocketFrameReader reader_;
    QByteArray out_;
    QRandomGenerator masks_;
    // Reports raised inside Open/Send/Close wait for the next turn of the loop.
    int inCall_ = 0;
    Disposable deferredReport_;
    LifeToken life_;
};

} // namespace brivane::socketio
