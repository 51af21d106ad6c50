#pragma once

#include "core/JsonDocument.h"
#include "net/socketio/EngineSocket.h"

#include <QJsonArray>
#include <QJsonObject>

namespace brivane::socketio {

/// The Socket.IO layer for the root namespace, over one EngineSocket. With Engine.IO 4 it
/// speaks Socket.IO protocol 5 (this side sends "40", the server answers 40{sid} or
/// 44{message}); with Engine.IO 3, protocol 4 (the server sends a bare 40 by itself and
/// refuses with 44"text"). Events carry JSON arguments; acks and binary attachments are not
/// used (an ack id from the server is ignored, binary packets are logged and skipped).
/// Malformed packets end the connection as CloseReason::ParseError.
class NamespaceSocket final : private EngineSocket::Listener {
public:
    /// What the manager is told. Any callback may destroy the NamespaceSocket.
    class Listener {
    public:
        virtual ~Listener() = default;
        /// The namespace is connected (after 40).
        virtual void OnConnected() = 0;
        /// The server refused the namespace (44): {"message": text[, "data": value]}. The
        /// connection is already closed.
        virtual void OnConnectRefused(const QJsonObject& error) = 0;
        /// The server disconnected the namespace (41). The connection is already closed.
        virtual void OnServerDisconnect() = 0;
        /// A server event: its name and the arguments after the name (a list).
        virtual void OnEvent(const QString& name, const json::Value& args) = 0;
        /// The connection ended by itself, before or after the namespace connected.
        virtual void OnLost(CloseReason reason, const QString& detail) = 0;
    };

    NamespaceSocket(EngineSocket::Options options, Listener& listener);
    ~NamespaceSocket() override;

    /// Starts a connection (ending any current one without a callback).
    void Open(const QUrl& url, std::unique_ptr<WebSocketTransport> transport);
    /// Sends the event `name` with `argsJson` (the arguments' compact JSON texts joined by
    /// commas); false (logged) when not connected or refused by the Engine.IO layer (too large
    /// for the server, heartbeat overdue).
    bool Emit(const QString& name, QByteArrayView argsJson);
    /// Says goodbye (41) when connected, then ends the connection; no callback.
    void Disconnect();
    /// Ends the connection at once; no callback.
    void Close();
    /// True between 40 and the end of the connection.
    bool IsConnected() const { return connected_; }

private:
    void OnEngineOpen(const Handshake& handshake) override;
    void OnEngineMessage(QByteArrayView payload) override;
    void OnEngineClosed(CloseReason reason, const QString& detail) override;

    void HandleConnect(const json::Value& data);
    void HandleConnectError(const json::Value& data);
    void HandleEvent(const json::Value& array);
    void FailParse(const QString& why);

    EngineSocket engine_;
    Listener& listener_;
    bool connected_ = false;
    /// Reused for every event sent, so that sending allocates nothing once it has grown.
    QByteArray out_;
    QString lastEventName_;
};

} // namespace brivane::socketio
