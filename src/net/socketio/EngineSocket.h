#pragma once

#include "core/Disposable.h"
#include "net/socketio/CloseReason.h"
#include "net/socketio/Handshake.h"
#include "net/socketio/WebSocketTransport.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <memory>
#include <utility>

namespace brivane::socketio {

/// Engine.IO protocol revision. 4 is the current one; 3 serves older servers (and 4.x
/// servers started with allowEIO3). It also decides the heartbeat's direction.
enum class EngineVersion { V3 = 3, V4 = 4 };

/// The Engine.IO layer over one WebSocket: the open packet, the heartbeat, message and close
/// packets, and the frame limits. One instance serves many connections (Open again after an
/// end). Timers run on Scheduler::Shared().
///
/// Heartbeat, protocol 4: the server pings, this side answers at once; the link is dead when
/// no ping arrives within pingInterval + pingTimeout of the last one (or of the open packet).
/// Protocol 3: this side pings every pingInterval from the open packet on; the link is dead
/// when a pong does not follow within pingTimeout. Outgoing traffic never moves these
/// deadlines, and every deadline is checked against the monotonic clock when it fires.
///
/// A frame that cannot be read (unknown type, bad open packet, data before the open packet,
/// over the incoming limit) is logged and ends the connection with CloseReason::ParseError.
class EngineSocket final : private WebSocketTransport::Listener {
public:
    /// What the layer above is told. Any callback may destroy the EngineSocket.
    class Listener {
    public:
        virtual ~Listener() = default;
        /// The open packet arrived; messages may be sent from now on.
        virtual void OnEngineOpen(const Handshake& handshake) = 0;
        /// The data of one message packet, UTF-8, valid only during the call.
        virtual void OnEngineMessage(QByteArrayView payload) = 0;
        /// The connection ended by itself (not by Close()); `detail` is for logs.
        virtual void OnEngineClosed(CloseReason reason, const QString& detail) = 0;
    };

    struct Options {
        EngineVersion version = EngineVersion::V4;
        /// Largest incoming frame accepted, in bytes (the server's limit only binds us).
        qint64 maxIncomingBytes = 16 * 1024 * 1024;
    };

    EngineSocket(Options options, Listener& listener);
    ~EngineSocket() override;
    EngineSocket(const EngineSocket&) = delete;
    EngineSocket& operator=(const EngineSocket&) = delete;

    /// The WebSocket URL for a server base URL ("http[s]://host[:port][/base]", ws[s]://
    /// also accepted): base + path + "?EIO=<v>&transport=websocket" + the extra parameters.
    /// Returns an invalid QUrl for a base that is not an absolute http(s)/ws(s) URL.
    static QUrl BuildUrl(const QString& base, EngineVersion version,
                         const QString& path = QStringLiteral("/socket.io/"),
                         const QList<std::pair<QString, QString>>& query = {});

    /// Connects over `transport` (ending any current connection without a callback).
    void Open(const QUrl& url, std::unique_ptr<WebSocketTransport> transport);

    /// Sends one message packet ("4" + payload). Refused (false, logged) when not open,
    /// when the frame is over the server's maxPayload, or when a heartbeat deadline has
    /// already passed (the timeout then follows on the next turn of the loop).
    bool SendMessage(QByteArrayView payload);

    /// Ends the connection without a callback. Safe to call twice.
    void Close();

    /// True from the open packet until the end.
    bool IsOpen() const { return state_ == State::Open; }
    EngineVersion Version() const { return options_.version; }
    /// The last open packet (meaningful while open).
    const Handshake& CurrentHandshake() const { return handshake_; }

private:
    enum class State { Closed, Connecting, AwaitingOpenPacket, Open };

    void OnTransportOpen() override;
    void OnTransportText(QByteArrayView frame) override;
    void OnTransportClosed(bool error, const QString& detail) override;

    void HandleOpenPacket(QByteArrayView json);
    void HandlePing(QByteArrayView data);
    void HandlePong();
    void StartHeartbeat();
    void ArmLivenessCheck(int delayMs);
    void CheckLiveness();
    void SendPing();
    void CheckPong();
    bool HeartbeatExpired() const;
    void Fail(CloseReason reason, const QString& detail);
    void Stop();

    Options options_;
    Listener& listener_;
    std::unique_ptr<WebSocketTransport> transport_;
    State state_ = State::Closed;
    Handshake handshake_;
    // v4: the one liveness deadline; v3: the repeating ping.
    Disposable heartbeat_;
    // v3: the pong deadline of the outstanding ping.
    Disposable pongDeadline_;
    // The frame being sent, kept so that a send allocates nothing once it has grown.
    QByteArray out_;
    std::int64_t lastPingMs_ = 0;
    std::int64_t pingSentMs_ = 0;
    bool awaitingPong_ = false;
};

} // namespace brivane::socketio
