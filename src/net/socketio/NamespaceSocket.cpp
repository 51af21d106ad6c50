#include "net/socketio/NamespaceSocket.h"

#include "core/Log.h"
#include "net/socketio/SocketPacket.h"

namespace brivane::socketio {

namespace {
void Log(const QString& text) {
    _::Log(QStringLiteral("Brivane: socket ") + text);
}

QString TypeName(SocketPacket::Type type) {
    return QString::number(static_cast<int>(type));
}
} // namespace

NamespaceSocket::NamespaceSocket(EngineSocket::Options options, Listener& listener)
    : engine_(options, *this), listener_(listener) {}

NamespaceSocket::~NamespaceSocket() = default;

void NamespaceSocket::Open(const QUrl& url, std::unique_ptr<WebSocketTransport> transport) {
    connected_ = false;
    engine_.Open(url, std::move(transport));
}

void NamespaceSocket::OnEngineOpen(const Handshake&) {
    // Protocol 4 servers connect the root namespace on their own.
    if (engine_.Version() == EngineVersion::V4)
        engine_.SendMessage("0");
}

void NamespaceSocket::OnEngineMessage(QByteArrayView payload) {
    SocketPacket packet;
    QString error;
    if (!SocketPacket::Parse(payload, packet, error)) {
        FailParse(error);
        return;
    }
    if (packet.nsp != u"/") {
        Log(QStringLiteral("packet for another namespace ignored"));
        return;
    }
    switch (packet.type) {
    case SocketPacket::Type::Connect:
        HandleConnect(packet.data);
        return;
    case SocketPacket::Type::Disconnect:
        if (!connected_) {
            FailParse(QStringLiteral("disconnect before connect"));
            return;
        }
        connected_ = false;
        engine_.Close();
        listener_.OnServerDisconnect();
        return;
    case SocketPacket::Type::Event:
        if (!connected_) {
            FailParse(QStringLiteral("event before connect"));
            return;
        }
        HandleEvent(packet.data);
        return;
    case SocketPacket::Type::ConnectError:
        // A refusal only answers a connect; once connected it is a broken stream, and the
        // session must end with "disconnect" and reconnect rather than go quiet.
        if (connected_) {
            FailParse(QStringLiteral("connect error after connect"));
            return;
        }
        HandleConnectError(packet.data);
        return;
    case SocketPacket::Type::Ack:
    case SocketPacket::Type::BinaryEvent:
    case SocketPacket::Type::BinaryAck:
        Log(QStringLiteral("packet of type %1 not supported, ignored").arg(TypeName(packet.type)));
        return;
    }
}

void NamespaceSocket::HandleConnect(const json::Value& data) {
    if (connected_) {
        Log(QStringLiteral("second connect packet ignored"));
        return;
    }
    // Protocol 5 answers with the namespace's sid; protocol 4 sends a bare 40.
    if (engine_.Version() == EngineVersion::V4 && !data.value(u"sid").isString()) {
        FailParse(QStringLiteral("connect packet without sid"));
        return;
    }
    connected_ = true;
    listener_.OnConnected();
}

void NamespaceSocket::HandleConnectError(const json::Value& data) {
    QJsonObject error;
    if (data.isString()) {
        error.insert(QLatin1String("message"), data.toString());
    } else {
        error = data.toObject();
        if (!error.value(QLatin1String("message")).isString())
            error.insert(QLatin1String("message"), QStringLiteral("connection refused"));
    }
    connected_ = false;
    engine_.Close();
    listener_.OnConnectRefused(error);
}

// Events come under a few names: the last one's text is kept, so an event makes none.
void NamespaceSocket::HandleEvent(const json::Value& array) {
    const json::Value name = array.Elements().Element();
    if (!name.textEquals(lastEventName_))
        lastEventName_ = name.toString();
    // Our own copy: the listener may end this socket while it handles the event.
    const QString current = lastEventName_;
    listener_.OnEvent(current, array.tail(1));
}

void NamespaceSocket::FailParse(const QString& why) {
    // The frame itself is not logged: server data may carry the user's tokens.
    Log(QStringLiteral("parse error: ") + why);
    connected_ = false;
    engine_.Close();
    listener_.OnLost(CloseReason::ParseError, why);
}

void NamespaceSocket::OnEngineClosed(CloseReason reason, const QString& detail) {
    connected_ = false;
    listener_.OnLost(reason, detail);
}

bool NamespaceSocket::Emit(const QString& name, QByteArrayView argsJson) {
    if (!connected_) {
        Log(QStringLiteral("not connected, \"%1\" dropped").arg(name));
        return false;
    }
    out_.resize(0);
    SocketPacket::AppendEvent(out_, name, argsJson);
    return engine_.SendMessage(out_);
}

void NamespaceSocket::Disconnect() {
    if (connected_)
        engine_.SendMessage("1");
    Close();
}

void NamespaceSocket::Close() {
    connected_ = false;
    engine_.Close();
}

} // namespace brivane::socketio
