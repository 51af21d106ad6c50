/*
 * Adapts the Socket.IO manager to the session's socket interface, passing state, sending, opening
 * and closing straight through. Registrations are its own work: the manager gets one callback per
 * event name, and that callback runs the handlers registered here, in order. The handler list is
 * shared and replaced rather than edited, so handlers may register or clear while an event is
 * being delivered.
 */
#include "net/SocketIoSocket.h"

#include <algorithm>

namespace brivane {

namespace {

socketio::ManagerOptions OptionsFor(const QUrl& socketUrl, socketio::EngineVersion version) {
    socketio::ManagerOptions options;
    options.version = version;
    // The path travels in the options, which is why BaseOf strips it from the address.
    options.path = socketUrl.path().isEmpty() ? QStringLiteral("/socket.io/") : socketUrl.path();
    return options;
}

QString BaseOf(const QUrl& socketUrl) {
    return socketUrl.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

} // namespace

SocketIoSocket::SocketIoSocket(const QUrl& socketUrl, socketio::EngineVersion version)
    : manager_(std::make_unique<socketio::Manager>(BaseOf(socketUrl), OptionsFor(socketUrl, version))),
      handlers_(std::make_shared<Registrations>()) {}

SocketIoSocket::~SocketIoSocket() {
    // A delivery still on the stack holds this list and stops at the flag. The manager's callbacks
    // capture `this`, so they are removed as well.
    handlers_->dropped = true;
    manager_->OffAll();
}

std::unique_ptr<ISocket> SocketIoSocket::Create(const QUrl& socketUrl, socketio::EngineVersion version) {
    return std::make_unique<SocketIoSocket>(socketUrl, version);
}

ISocket::State SocketIoSocket::GetState() const {
    switch (manager_->State()) {
    case socketio::ManagerState::Opening:
        return State::Opening;
    case socketio::ManagerState::Open:
        return State::Open;
    case socketio::ManagerState::Reconnecting:
        return State::Reconnecting;
    // A manager that was never opened is reported as Closed too.
    case socketio::ManagerState::Initial:
    case socketio::ManagerState::Closed:
        break;
    }
    return State::Closed;
}

void SocketIoSocket::On(const QString& event, Handler handler) {
    const auto& entries = handlers_->entries;
    // Worked out before handlers_ is replaced, since `entries` refers into the old list.
    const bool known = std::any_of(entries.begin(), entries.end(), [&](const auto& h) { return h.first == event; });
    auto next = std::make_shared<Registrations>();
    next->entries = entries;
    next->entries.push_back({event, std::move(handler)});
    handlers_ = std::move(next);
    // A second manager callback for the same name would run every handler of that name twice per
    // event.
    if (!known)
        manager_->On(event, [this, event](const json::Value& args) { Deliver(event, args); });
}

void SocketIoSocket::Deliver(const QString& event, const json::Value& args) {
    // A handler may clear the registrations or replace them (OffAll, then On): the ones
    // current when the event arrived run only while they are still registered.
    const auto current = handlers_;
    for (const auto& [name, handler] : current->entries) {
        if (name != event)
            continue;
        // Checked before each handler. If A and B are registered and A calls OffAll and then adds
        // C, B is skipped and C waits for the next event.
        if (current->dropped)
            return;
        handler(args);
    }
}

void SocketIoSocket::OffAll() {
    // A new list: a delivery in progress keeps its own and notices the change.
    handlers_->dropped = true;
    handlers_ = std::make_shared<Registrations>();
    // Must go together with the emptied list: the next On then finds its name unknown and
    // subscribes with the manager again.
    manager_->OffAll();
}

bool SocketIoSocket::Emit(const QString& event, QByteArrayView argsJson) {
    return manager_->Emit(event, argsJson);
}

void SocketIoSocket::Open() {
    manager_->Open();
}

void SocketIoSocket::Close() {
    manager_->Close();
}

} // namespace brivane
