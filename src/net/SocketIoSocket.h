#pragma once

#include "net/ISocket.h"
#include "net/socketio/Manager.h"

#include <QUrl>

#include <memory>
#include <vector>

namespace brivane {

/// The session's socket on our Socket.IO client: one manager for the socket URL, root
/// namespace, WebSocket only, reconnecting with the client's default policy. Several
/// handlers may share an event name; they run in registration order.
class SocketIoSocket final : public ISocket {
public:
    /// `socketUrl`: the server base followed by "/socket.io/" (the path of the socket).
    explicit SocketIoSocket(const QUrl& socketUrl, socketio::EngineVersion version = socketio::EngineVersion::V4);
    ~SocketIoSocket() override;

    State GetState() const override;
    void On(const QString& event, Handler handler) override;
    void OffAll() override;
    bool Emit(const QString& event, QByteArrayView argsJson) override;
    void Open() override;
    void Close() override;

    /// The Connect factory for this socket with the given protocol revision.
    static std::unique_ptr<ISocket> Create(const QUrl& socketUrl, socketio::EngineVersion version);

private:
    void Deliver(const QString& event, const json::Value& args);

    // Every registration, in order. A list never changes once made (On makes a new one), so a
    // delivery walks the list current when its event arrived without copying it; OffAll
    // marks that list dropped, which stops the delivery.
    struct Registrations {
        std::vector<std::pair<QString, Handler>> entries;
        bool dropped = false;
    };

    std::unique_ptr<socketio::Manager> manager_;
    std::shared_ptr<Registrations> handlers_;
};

} // namespace brivane
