#pragma once

#include "core/Disposable.h"
#include "core/LifeToken.h"
#include "net/socketio/Backoff.h"
#include "net/socketio/EventHandlers.h"
#include "net/socketio/NamespaceSocket.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <utility>

namespace brivane::socketio {

/// Connection state of a Manager.
enum class ManagerState {
    Initial,      ///< created, never opened
    Opening,      ///< an attempt is under way (first open or a reconnection)
    Open,         ///< the root namespace is connected
    Reconnecting, ///< waiting for the next reconnection attempt
    Closed,       ///< closed by Close(), by the server, by a refusal, or after giving up
};

/// Settings of a Manager; the defaults are those of the reference client.
struct ManagerOptions {
    /// Engine.IO 4 talks Socket.IO 5; Engine.IO 3 talks Socket.IO 4.
    EngineVersion version = EngineVersion::V4;
    QString path = QStringLiteral("/socket.io/");
    /// Extra query parameters of the socket URL.
    QList<std::pair<QString, QString>> query;
    bool reconnection = true;
    /// Reconnection attempts before giving up ("reconnect_failed"); negative = unlimited.
    int reconnectionAttempts = -1;
    BackoffOptions backoff;
    /// Source of the backoff's jitter (uniform [0,1)); empty = the process generator.
    Backoff::RandomSource random;
    /// Time an attempt may take until the namespace is connected.
    int timeoutMs = 20000;
    /// Largest incoming frame, in bytes.
    qint64 maxIncomingBytes = 16 * 1024 * 1024;
};

/// The Socket.IO client of one server, root namespace, WebSocket transport only: opens the
/// connection, reconnects with backoff, and delivers events to one handler per name.
/// Everything runs on the UI thread; timers go through Scheduler::Shared().
///
/// Events (handler argument `args`, always a JSON array):
/// - "connecting" []: Open() started a connection from the initial or closed state.
/// - "connect" []: the namespace is connected (first time and after every reconnection).
/// - "disconnect" [reason]: a connected session ended; reason is "transport close",
///   "transport error", "ping timeout", "parse error", "io server disconnect" (no
///   reconnection follows) or "io client disconnect" (Close()).
/// - "connect_error" [{"message", ...}]: an attempt failed. A refusal by the server carries
///   its "message" and "data" and ends in Closed with no reconnection; a network failure
///   ({"message": "transport error", "description": ...}) or "timeout" is retried.
/// - "reconnect_attempt" [n], then "reconnecting" [n]: attempt n (1-based) starts now.
/// - "reconnect_error" [error]: after "connect_error", when that attempt was a reconnection.
/// - "reconnect_failed" []: the attempt limit was reached; the state is Closed.
/// - "reconnect" [n]: reconnected after n attempts, just before "connect".
/// - any server event name: the arguments after the name.
///
/// Emits while not connected are dropped with a log line and return false: nothing is
/// buffered, because the application re-syncs (logs in again) after every connect.
///
/// Re-entrancy: a handler may call Open(), Close(), On()/Off(), or destroy the Manager;
/// delivery stops at once and nothing is touched afterwards.
class Manager final : private NamespaceSocket::Listener {
public:
    using Handler = EventHandlers::Handler;

    /// `baseUrl` is the server ("http[s]://host:port"); the socket URL is built from it, the
    /// options' path and query. Without `transports`, real sockets are used
    /// (TcpWebSocketTransport).
    explicit Manager(const QString& baseUrl, ManagerOptions options = {}, TransportFactory transports = {});
    ~Manager() override;
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;

    /// Starts connecting. Acts only from Initial or Closed (a fresh start: "connecting") and
    /// from Reconnecting (the pending attempt runs now); otherwise does nothing.
    void Open();
    /// Ends the session and any reconnection: says goodbye to the server when connected,
    /// cancels every timer, state Closed, and "disconnect" ["io client disconnect"] when a
    /// session was connected. Idempotent.
    void Close();

    ManagerState State() const { return state_; }
    bool IsOpen() const { return state_ == ManagerState::Open; }
    bool IsClosed() const { return state_ == ManagerState::Closed; }
    /// The WebSocket URL used (invalid when the base URL was unusable).
    const QUrl& Url() const { return url_; }

    /// Sets THE handler of `event` (a second On for the same name replaces the first).
    void On(const QString& event, Handler handler);
    /// Removes the handler of `event`.
    void Off(const QString& event);
    /// Removes every handler.
    void OffAll();

    /// Sends a server event with `argsJson` (the arguments' compact JSON texts joined by
    /// commas, written into the frame as they are); false when not connected, when the name
    /// is reserved, or when the frame is over the server's limit (each logged).
    bool Emit(const QString& event, QByteArrayView argsJson);
    /// Sends a server event with these arguments.
    bool Emit(const QString& event, const QJsonArray& args = {});
    /// Sends a server event with one object argument.
    bool Emit(const QString& event, const QJsonObject& arg);

private:
    enum class Next { Retry, GiveUp, Stop };
    struct Guard {
        LifeToken::Watch watch;
        const Manager* self;
        std::uint64_t epoch;
        // Never touches the manager once it is destroyed.
        bool Lost() const { return watch.expired() || self->epoch_ != epoch; }
    };

    Guard Watch() const { return {life_.Observe(), this, epoch_}; }
    void Deliver(const QString& event, const json::Value& args = {}) const;

    void StartAttempt();
    void RunReconnectAttempt();
    void FailAttempt(const QJsonObject& error);
    void ConnectionLost(CloseReason reason);
    Next PlanReconnect();
    void CancelTimers();

    void OnConnected() override;
    void OnConnectRefused(const QJsonObject& error) override;
    void OnServerDisconnect() override;
    void OnEvent(const QString& name, const json::Value& args) override;
    void OnLost(CloseReason reason, const QString& detail) override;

    ManagerOptions options_;
    QUrl url_;
    TransportFactory transports_;
    Backoff backoff_;
    NamespaceSocket socket_;
    EventHandlers handlers_;
    Disposable openTimer_;
    Disposable reconnectTimer_;
    ManagerState state_ = ManagerState::Initial;
    // Changes with every transition started from outside an event (Open, Close, a new
    // attempt), so a delivery loop notices that a handler took over.
    std::uint64_t epoch_ = 0;
    LifeToken life_;
};

} // namespace brivane::socketio
