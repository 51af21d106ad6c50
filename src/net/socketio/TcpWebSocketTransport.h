#pragma once

#include "core/Disposable.h"
#include "net/socketio/WebSocketFraming.h"
#include "net/socketio/WebSocketTransport.h"

#include <QByteArray>
#include <QUrl>
#include <QtGlobal>

#include <memory>

class QTcpSocket;

namespace brivane::socketio {

/// WebSocketTransport for plain ws:// URLs, on a QTcpSocket. QWebSocket brings up the TLS
/// library as soon as one is made, whatever the URL (some 5 MiB of memory and several
/// milliseconds at start-up), so a plain connection speaks the WebSocket protocol itself.
/// Uses the process-wide proxy of ProxySettings. A message over `maxIncomingBytes` ends the
/// connection.
class TcpWebSocketTransport final : public WebSocketTransport {
public:
    explicit TcpWebSocketTransport(qint64 maxIncomingBytes);
    ~TcpWebSocketTransport() override;

    void Open(const QUrl& url, Listener& listener) override;
    void Send(const QString& frame) override;
    void Close() override;

private:
    void Connect();
    void OnConnected();
    void OnReadable();
    bool ReadUpgradeAnswer();
    void ReadFrames();
    void Write(WebSocketFraming::Opcode opcode, const QByteArray& payload);
    void Fail(quint16 code, const QString& detail);
    void ReportClosed(bool error, const QString& detail);
    void Retire(bool polite);

    qint64 maxIncomingBytes_;
    QUrl url_;
    QByteArray key_;
    QByteArray received_; ///< the server's answer head while it is incomplete
    std::unique_ptr<WebSocketFraming::Reader> reader_;
    QTcpSocket* socket_ = nullptr;
    Listener* listener_ = nullptr;
    // The listener may destroy this transport in a callback: false once it is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // The socket may fail inside connectToHost itself; such a report waits for the next turn.
    bool inOpen_ = false;
    bool opened_ = false;
    Disposable deferredReport_;
};

} // namespace brivane::socketio
