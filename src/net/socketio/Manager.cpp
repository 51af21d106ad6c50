/*
 * Drives a connection through its states and tells the application's handlers about it. Open()
 * starts an attempt under a deadline; the socket's callbacks then either complete it or lead to
 * PlanReconnect(), which picks a retry, a stop or giving up. The backoff's attempt count carries
 * over between attempts and is reset once connected or closed. State and timers are settled before
 * an event goes out, because a handler may call back in; code that goes on after a delivery first
 * checks a Guard.
 */
#include "net/socketio/Manager.h"

#include "core/Log.h"
#include "core/Scheduler.h"
#include "net/socketio/SocketPacket.h"
#include "net/socketio/TcpWebSocketTransport.h"

namespace brivane::socketio {

namespace {
const QString kConnecting = QStringLiteral("connecting");
const QString kConnect = QStringLiteral("connect");
const QString kDisconnect = QStringLiteral("disconnect");
const QString kConnectError = QStringLiteral("connect_error");
const QString kReconnectAttempt = QStringLiteral("reconnect_attempt");
const QString kReconnecting = QStringLiteral("reconnecting");
const QString kReconnectError = QStringLiteral("reconnect_error");
const QString kReconnectFailed = QStringLiteral("reconnect_failed");
const QString kReconnect = QStringLiteral("reconnect");

void Log(const QString& text) {
    _::Log(QStringLiteral("Brivane: socket ") + text);
}

// The manager's own event names: a server event of the same name would be mistaken for one.
bool IsManagerEvent(const QString& name) {
    for (const QString* e : {&kConnecting, &kConnect, &kDisconnect, &kConnectError, &kReconnectAttempt, &kReconnecting,
                             &kReconnectError, &kReconnectFailed, &kReconnect})
        if (name == *e)
            return true;
    return false;
}

TransportFactory TcpTransports(qint64 maxIncomingBytes) {
    return [maxIncomingBytes] { return std::make_unique<TcpWebSocketTransport>(maxIncomingBytes); };
}

QJsonObject ErrorObject(const QString& message, const QString& description = {}) {
    QJsonObject error{{QStringLiteral("message"), message}};
    if (!description.isEmpty())
        error.insert(QStringLiteral("description"), description);
    return error;
}
} // namespace

// options_ is declared first in the class, so the later initializers can read it after the
// parameter has been moved from.
Manager::Manager(const QString& baseUrl, ManagerOptions options, TransportFactory transports)
    : options_(std::move(options)),
      url_(EngineSocket::BuildUrl(baseUrl, options_.version, options_.path, options_.query)),
      transports_(transports ? std::move(transports) : TcpTransports(options_.maxIncomingBytes)),
      backoff_(options_.backoff, options_.random), socket_({options_.version, options_.maxIncomingBytes}, *this) {
    if (!url_.isValid())
        Log(QStringLiteral("base URL is not an absolute http(s) or ws(s) URL"));
}

// Ends silently: the socket's Close() makes no callback, so handlers hear no "disconnect".
Manager::~Manager() {
    ++epoch_;
    CancelTimers();
    socket_.Close();
}

void Manager::Deliver(const QString& event, const json::Value& args) const {
    handlers_.Deliver(event, args);
}

void Manager::On(const QString& event, Handler handler) {
    handlers_.Set(event, std::move(handler));
}

void Manager::Off(const QString& event) {
    handlers_.Remove(event);
}

void Manager::OffAll() {
    handlers_.Clear();
}

void Manager::Open() {
    switch (state_) {
    case ManagerState::Initial:
    case ManagerState::Closed:
        break;
    case ManagerState::Reconnecting:
        // Skips the rest of the backoff delay but keeps the attempt count, so the attempt limit
        // still applies.
        RunReconnectAttempt();
        return;
    case ManagerState::Opening:
    case ManagerState::Open:
        return;
    }
    backoff_.Reset();
    StartAttempt();
    Deliver(kConnecting);
}

void Manager::StartAttempt() {
    ++epoch_;
    state_ = ManagerState::Opening;
    if (!url_.isValid()) {
        // Fail on the next turn, like a network error would, so reconnection paces it.
        openTimer_ = Scheduler::Shared().After(0, [this] { FailAttempt(ErrorObject(QStringLiteral("invalid URL"))); });
        return;
    }
    // The deadline runs until OnConnected() disposes of it, so it covers the namespace connect as
    // well as the transport.
    openTimer_ = Scheduler::Shared().After(options_.timeoutMs, [this] {
        // Close() makes no callback, so the timeout is reported once, by FailAttempt().
        socket_.Close();
        FailAttempt(ErrorObject(QStringLiteral("timeout")));
    });
    socket_.Open(url_, transports_());
}

void Manager::RunReconnectAttempt() {
    // Open() can get here before the timer fires; left armed, the timer would start a second
    // attempt.
    reconnectTimer_.Dispose();
    ++epoch_;
    // Set before the events, so Open() in a handler does nothing, while Close() moves the epoch
    // and stops the attempt below.
    state_ = ManagerState::Opening;
    const QJsonArray attempt{backoff_.Attempts()};
    const Guard guard = Watch();
    Deliver(kReconnectAttempt, attempt);
    if (guard.Lost())
        return;
    Deliver(kReconnecting, attempt);
    if (guard.Lost())
        return;
    StartAttempt();
}

Manager::Next Manager::PlanReconnect() {
    CancelTimers();
    if (!options_.reconnection) {
        state_ = ManagerState::Closed;
        return Next::Stop;
    }
    // With a limit of 2, the first open and two reconnections may fail before this gives up. A
    // limit of 0 gives up on the first failure, and a negative one never does.
    if (options_.reconnectionAttempts >= 0 && backoff_.Attempts() >= options_.reconnectionAttempts) {
        backoff_.Reset();
        state_ = ManagerState::Closed;
        return Next::GiveUp;
    }
    const int delay = backoff_.NextDelayMs();
    state_ = ManagerState::Reconnecting;
    reconnectTimer_ = Scheduler::Shared().After(delay, [this] { RunReconnectAttempt(); });
    return Next::Retry;
}

void Manager::FailAttempt(const QJsonObject& error) {
    // Read before PlanReconnect() changes the count. A failed first open sees 0 and sends no
    // "reconnect_error"; the next failure sees 1 and sends it.
    const bool wasReconnection = backoff_.Attempts() > 0;
    const Next next = PlanReconnect();
    const QJsonArray args{error};
    // Taken after the plan is made: a handler that calls Open() from here on starts an attempt and
    // moves the epoch, so the remaining events of this failure are dropped.
    const Guard guard = Watch();
    Deliver(kConnectError, args);
    if (guard.Lost())
        return;
    if (wasReconnection) {
        Deliver(kReconnectError, args);
        if (guard.Lost())
            return;
    }
    if (next == Next::GiveUp)
        Deliver(kReconnectFailed);
}

void Manager::ConnectionLost(CloseReason reason) {
    const Next next = PlanReconnect();
    const Guard guard = Watch();
    Deliver(kDisconnect, QJsonArray{ReasonText(reason)});
    if (guard.Lost())
        return;
    if (next == Next::GiveUp)
        Deliver(kReconnectFailed);
}

void Manager::CancelTimers() {
    openTimer_.Dispose();
    reconnectTimer_.Dispose();
}

void Manager::Close() {
    if (state_ == ManagerState::Closed)
        return;
    // Remembered before the state is overwritten: closing during an attempt or a backoff wait
    // sends no "disconnect".
    const bool wasOpen = state_ == ManagerState::Open;
    ++epoch_;
    CancelTimers();
    backoff_.Reset();
    state_ = ManagerState::Closed;
    socket_.Disconnect();
    if (wasOpen)
        Deliver(kDisconnect, QJsonArray{ReasonText(CloseReason::ClientDisconnect)});
}

void Manager::OnConnected() {
    if (state_ != ManagerState::Opening)
        return;
    openTimer_.Dispose();
    // Reset() clears the count, which "reconnect" still has to report.
    const int attempts = backoff_.Attempts();
    backoff_.Reset();
    state_ = ManagerState::Open;
    Log(QStringLiteral("connected"));
    const Guard guard = Watch();
    if (attempts > 0) {
        Deliver(kReconnect, QJsonArray{attempts});
        if (guard.Lost())
            return;
    }
    Deliver(kConnect);
}

// Bypasses PlanReconnect(), so the state ends as Closed even with reconnection enabled; a handler
// may call Open() for a fresh start.
void Manager::OnConnectRefused(const QJsonObject& error) {
    Log(QStringLiteral("connection refused by the server"));
    ++epoch_;
    CancelTimers();
    backoff_.Reset();
    state_ = ManagerState::Closed;
    Deliver(kConnectError, QJsonArray{error});
}

void Manager::OnServerDisconnect() {
    ++epoch_;
    CancelTimers();
    backoff_.Reset();
    state_ = ManagerState::Closed;
    Deliver(kDisconnect, QJsonArray{ReasonText(CloseReason::ServerDisconnect)});
}

void Manager::OnEvent(const QString& name, const json::Value& args) {
    if (IsManagerEvent(name)) {
        Log(QStringLiteral("server event \"%1\" clashes with a connection event, ignored").arg(name));
        return;
    }
    Deliver(name, args);
}

// The state tells a lost session from a failed attempt. `detail` reaches the handlers only for a
// failed attempt, as "description"; in the remaining states the report is dropped.
void Manager::OnLost(CloseReason reason, const QString& detail) {
    if (state_ == ManagerState::Open) {
        ConnectionLost(reason);
        return;
    }
    if (state_ == ManagerState::Opening)
        FailAttempt(ErrorObject(ReasonText(reason), detail));
}

bool Manager::Emit(const QString& event, QByteArrayView argsJson) {
    if (state_ != ManagerState::Open) {
        Log(QStringLiteral("not connected, \"%1\" dropped").arg(event));
        return false;
    }
    // OnEvent() ignores the manager's own names on the way in; here they are refused on the way
    // out.
    if (SocketPacket::IsReservedEventName(event) || IsManagerEvent(event)) {
        Log(QStringLiteral("\"%1\" is a reserved event name, not sent").arg(event));
        return false;
    }
    return socket_.Emit(event, argsJson);
}

bool Manager::Emit(const QString& event, const QJsonArray& args) {
    return Emit(event, SocketPacket::ArgumentsJson(args));
}

bool Manager::Emit(const QString& event, const QJsonObject& arg) {
    return Emit(event, QJsonArray{arg});
}

} // namespace brivane::socketio
