#pragma once

#include <QByteArrayView>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace brivane::socketio {

/// The WebSocket under the Engine.IO layer, reduced to what that layer needs, so the
/// timing rules can be tested on virtual time with an in-process fake. Contract for every
/// implementation: callbacks run on the UI thread, never from inside Open/Send/Close, and
/// never after Close() or destruction; the listener may destroy the transport inside a
/// callback, so an implementation touches nothing of itself after calling back. Text travels
/// as UTF-8 both ways, so no layer converts it to UTF-16 and back.
class WebSocketTransport {
public:
    /// Receives what happens on the socket.
    class Listener {
    public:
        virtual ~Listener() = default;
        /// The WebSocket handshake succeeded.
        virtual void OnTransportOpen() = 0;
        /// One text message (one Engine.IO packet), checked to be UTF-8. The bytes are the
        /// transport's own and valid only during the call.
        virtual void OnTransportText(QByteArrayView frame) = 0;
        /// The socket ended (the peer closed it, or the network failed when `error`). The
        /// last callback of this transport.
        virtual void OnTransportClosed(bool error, const QString& detail) = 0;
    };

    virtual ~WebSocketTransport();

    /// Starts connecting to `url` (ws:// or wss://).
    virtual void Open(const QUrl& url, Listener& listener) = 0;
    /// Sends one text message of UTF-8 bytes; ignored when not connected.
    virtual void Send(QByteArrayView frame) = 0;
    /// Ends the connection; no callback follows. Safe to call twice.
    virtual void Close() = 0;
};

/// Makes a fresh transport for each connection attempt.
using TransportFactory = std::function<std::unique_ptr<WebSocketTransport>()>;

} // namespace brivane::socketio
