#pragma once

#include "core/Disposable.h"
#include "net/socketio/WebSocketTransport.h"

#include <QtGlobal>

class QWebSocket;

namespace brivane::socketio {

/// WebSocketTransport on QWebSocket. Uses the process-wide proxy of ProxySettings;
/// wss:// certificates are always verified (TLS errors are logged and end the attempt).
/// Incoming messages over `maxIncomingBytes` make QWebSocket drop the connection.
class QtWebSocketTransport final : public WebSocketTransport {
public:
    explicit QtWebSocketTransport(qint64 maxIncomingBytes);
    ~QtWebSocketTransport() override;

    void Open(const QUrl& url, Listener& listener) override;
    void Send(const QString& frame) override;
    void Close() override;

private:
    void Connect();
    void ReportClosed(bool error, const QString& detail);
    void Retire(bool polite);

    qint64 maxIncomingBytes_;
    QWebSocket* socket_ = nullptr;
    Listener* listener_ = nullptr;
    // QWebSocket may fail inside open() itself; such a report waits for the next turn.
    bool inOpen_ = false;
    bool opened_ = false;
    Disposable deferredReport_;
};

} // namespace brivane::socketio
