/*
 * Runs one Engine.IO session at a time over a WebSocket transport. Open hands the transport this
 * object as its listener; frames then arrive in OnTransportText, which checks size and state and
 * dispatches on the first byte. The state goes from Connecting through AwaitingOpenPacket to Open,
 * and messages pass in either direction only while it is Open. Scheduler timers watch the
 * heartbeat in the direction the protocol version sets. An end the owner did not ask for goes
 * through Fail, which stops the session before telling the listener.
 */
#include "net/socketio/EngineSocket.h"

#include "core/Log.h"
#include "core/Scheduler.h"

#include <QUrlQuery>

namespace brivane::socketio {

namespace {
// These are ASCII digits, not numbers. The fixed char type lets them be compared with a frame's
// first byte and appended as one character.
enum PacketType : char {
    kOpen = '0',
    kClose = '1',
    kPing = '2',
    kPong = '3',
    kMessage = '4',
    kUpgrade = '5',
    kNoop = '6',
};

void Log(const QString& text) {
    _::Log(QStringLiteral("Brivane: socket ") + text);
}
} // namespace

EngineSocket::EngineSocket(Options options, Listener& listener) : options_(options), listener_(listener) {}

EngineSocket::~EngineSocket() {
    Stop();
}

QUrl EngineSocket::BuildUrl(const QString& base, EngineVersion version, const QString& path,
                            const QList<std::pair<QString, QString>>& query) {
    QUrl url(base.trimmed());
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http" || scheme == u"ws")
        url.setScheme(QStringLiteral("ws"));
    else if (scheme == u"https" || scheme == u"wss")
        url.setScheme(QStringLiteral("wss"));
    else
        return {};
    if (url.host().isEmpty())
        return {};
    QString basePath = url.path();
    // Exactly one slash joins the two parts: a base path "/base//" and a path "socket.io/" give
    // "/base/socket.io/".
    while (basePath.endsWith(u'/'))
        basePath.chop(1);
    url.setPath(basePath + (path.startsWith(u'/') ? path : u'/' + path));
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("EIO"), QString::number(static_cast<int>(version)));
    q.addQueryItem(QStringLiteral("transport"), QStringLiteral("websocket"));
    for (const auto& [key, value] : query)
        q.addQueryItem(key, value);
    // Replaces any query the base URL carried. The fragment goes too, as WebSocket URLs may not
    // have one.
    url.setQuery(q);
    url.setFragment({});
    return url;
}

void EngineSocket::Open(const QUrl& url, std::unique_ptr<WebSocketTransport> transport) {
    Stop();
    transport_ = std::move(transport);
    // Set before the transport starts, so that even an open reported from inside its Open call is
    // accepted.
    state_ = State::Connecting;
    transport_->Open(url, *this);
}

void EngineSocket::OnTransportOpen() {
    // An open that arrives after Close must not bring the session back.
    if (state_ == State::Connecting)
        state_ = State::AwaitingOpenPacket;
}

void EngineSocket::OnTransportText(QByteArrayView frame) {
    if (frame.size() > options_.maxIncomingBytes) {
        Fail(CloseReason::ParseError, QStringLiteral("frame of %1 bytes over the limit").arg(frame.size()));
        return;
    }
    // Must come before frame[0], which is not valid on an empty view.
    if (frame.isEmpty()) {
        Fail(CloseReason::ParseError, QStringLiteral("empty frame"));
        return;
    }
    const char type = frame[0];
    const QByteArrayView data = frame.sliced(1);
    // Also covers frames that arrive after the end: the state is then Closed and Fail returns
    // without a callback.
    if (state_ != State::Open && type != kOpen) {
        Fail(CloseReason::ParseError, QStringLiteral("packet type %1 before the open packet").arg(QLatin1Char(type)));
        return;
    }
    switch (type) {
    case kOpen:
        HandleOpenPacket(data);
        return;
    case kClose:
        Fail(CloseReason::TransportClose, QStringLiteral("server sent close"));
        return;
    case kPing:
        HandlePing(data);
        return;
    case kPong:
        HandlePong();
        return;
    case kMessage:
        // The listener may destroy this object, so no member may be touched after the call.
        listener_.OnEngineMessage(data);
        return;
    // The session starts on a WebSocket, so there is nothing to upgrade to.
    case kUpgrade:
    case kNoop:
        return;
    default:
        Fail(CloseReason::ParseError, QStringLiteral("unknown packet type (frame of %1 bytes)").arg(frame.size()));
        return;
    }
}

void EngineSocket::OnTransportClosed(bool error, const QString& detail) {
    transport_.reset();
    Fail(error ? CloseReason::TransportError : CloseReason::TransportClose, detail);
}

void EngineSocket::HandleOpenPacket(QByteArrayView json) {
    if (state_ != State::AwaitingOpenPacket) {
        Fail(CloseReason::ParseError, QStringLiteral("unexpected open packet"));
        return;
    }
    auto handshake = Handshake::Parse(QString::fromUtf8(json));
    if (!handshake) {
        Fail(CloseReason::ParseError, QStringLiteral("malformed open packet"));
        return;
    }
    handshake_ = std::move(*handshake);
    // The order matters because the listener may send from OnEngineOpen: SendMessage needs the
    // Open state, the stored maxPayload and a fresh lastPingMs_, or it would refuse the message.
    state_ = State::Open;
    StartHeartbeat();
    listener_.OnEngineOpen(handshake_);
}

void EngineSocket::StartHeartbeat() {
    auto& clock = Scheduler::Shared();
    lastPingMs_ = clock.NowMs();
    awaitingPong_ = false;
    if (options_.version == EngineVersion::V4) {
        ArmLivenessCheck(handshake_.pingIntervalMs + handshake_.pingTimeoutMs);
        return;
    }
    heartbeat_ = clock.Every(handshake_.pingIntervalMs, [this] { SendPing(); });
}

void EngineSocket::HandlePing(QByteArrayView data) {
    if (options_.version == EngineVersion::V4)
        lastPingMs_ = Scheduler::Shared().NowMs();
    // The ping's data is echoed, so "2probe" is answered with "3probe".
    out_.resize(0);
    out_.append(kPong).append(data);
    transport_->Send(out_);
}

void EngineSocket::HandlePong() {
    if (options_.version != EngineVersion::V3)
        return;
    awaitingPong_ = false;
    pongDeadline_.Dispose();
}

void EngineSocket::ArmLivenessCheck(int delayMs) {
    heartbeat_ = Scheduler::Shared().After(delayMs, [this] { CheckLiveness(); });
}

// One timer per heartbeat window: a ping only moves lastPingMs_, and the check re-arms
// itself for the time still left.
void EngineSocket::CheckLiveness() {
    // With an interval of 25000 and a timeout of 20000, the first check runs 45000 ms after the
    // open packet. If a ping came at 25000, the deadline is now 70000 and the check re-arms for
    // 25000.
    const std::int64_t deadline = lastPingMs_ + handshake_.pingIntervalMs + handshake_.pingTimeoutMs;
    const std::int64_t left = deadline - Scheduler::Shared().NowMs();
    if (left > 0) {
        ArmLivenessCheck(static_cast<int>(left));
        return;
    }
    Fail(CloseReason::PingTimeout, QStringLiteral("no ping from the server"));
}

void EngineSocket::SendPing() {
    // When the timeout is longer than the interval, a second ping would overwrite pingSentMs_ and
    // keep pushing the deadline away.
    if (awaitingPong_)
        return; // the outstanding ping's deadline stands
    static constexpr char ping = kPing;
    transport_->Send(QByteArrayView(&ping, 1));
    awaitingPong_ = true;
    pingSentMs_ = Scheduler::Shared().NowMs();
    pongDeadline_ = Scheduler::Shared().After(handshake_.pingTimeoutMs, [this] { CheckPong(); });
}

void EngineSocket::CheckPong() {
    if (!awaitingPong_)
        return;
    const std::int64_t left = pingSentMs_ + handshake_.pingTimeoutMs - Scheduler::Shared().NowMs();
    if (left > 0) {
        pongDeadline_ = Scheduler::Shared().After(static_cast<int>(left), [this] { CheckPong(); });
        return;
    }
    Fail(CloseReason::PingTimeout, QStringLiteral("no pong from the server"));
}

bool EngineSocket::HeartbeatExpired() const {
    // Strictly past the deadline, so a check armed because of this finds no time left unless a
    // ping or pong has come in since.
    const std::int64_t now = Scheduler::Shared().NowMs();
    if (options_.version == EngineVersion::V4)
        return now - lastPingMs_ > handshake_.pingIntervalMs + handshake_.pingTimeoutMs;
    return awaitingPong_ && now - pingSentMs_ > handshake_.pingTimeoutMs;
}

bool EngineSocket::SendMessage(QByteArrayView payload) {
    if (state_ != State::Open) {
        Log(QStringLiteral("not open, message dropped"));
        return false;
    }
    // The type digit counts towards the limit: with a maxPayload of 100, a payload of 99 bytes
    // passes and one of 100 is dropped.
    const qint64 bytes = 1 + payload.size();
    if (bytes > handshake_.maxPayload) {
        Log(QStringLiteral("frame of %1 bytes over the server's limit of %2, dropped")
                .arg(bytes)
                .arg(handshake_.maxPayload));
        return false;
    }
    if (HeartbeatExpired()) {
        // The process slept past a deadline whose timer has not run yet: let it run now.
        Log(QStringLiteral("heartbeat overdue, message dropped"));
        // Failing here would call the listener, which may destroy this object, in the middle of
        // the caller's send. A ping or pong read before the check runs still saves the connection.
        if (options_.version == EngineVersion::V4)
            ArmLivenessCheck(0);
        else
            pongDeadline_ = Scheduler::Shared().After(0, [this] { CheckPong(); });
        return false;
    }
    out_.resize(0);
    out_.append(kMessage).append(payload);
    transport_->Send(out_);
    return true;
}

void EngineSocket::Fail(CloseReason reason, const QString& detail) {
    // Keeps the listener to one close callback per connection.
    if (state_ == State::Closed)
        return;
    Log(ReasonText(reason) + QStringLiteral(": ") + detail);
    // Stopping first leaves the object Closed, so the listener may call Open again from its
    // callback.
    Stop();
    listener_.OnEngineClosed(reason, detail);
}

void EngineSocket::Close() {
    Stop();
}

void EngineSocket::Stop() {
    heartbeat_.Dispose();
    pongDeadline_.Dispose();
    awaitingPong_ = false;
    // Set before the transport is closed, so that a failure reported during that call stays
    // silent.
    state_ = State::Closed;
    if (transport_) {
        transport_->Close();
        // Not destroyed here: this may run inside one of the transport's own callbacks.
        // The next Open or the destructor releases it.
    }
}

} // namespace brivane::socketio
