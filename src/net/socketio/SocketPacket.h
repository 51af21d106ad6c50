#pragma once

#include "core/JsonDocument.h"

#include <QByteArrayView>
#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <QStringView>

#include <optional>

namespace brivane::socketio {

/// One Socket.IO packet, as carried inside an Engine.IO message packet:
/// <type>[<attachments>-][<namespace>,][<ackId>][JSON].
struct SocketPacket {
    enum class Type {
        Connect = 0,
        Disconnect = 1,
        Event = 2,
        Ack = 3,
        ConnectError = 4,
        BinaryEvent = 5,
        BinaryAck = 6
    };

    Type type = Type::Event;
    /// "/" for the root namespace (written as nothing on the wire).
    QString nsp = QStringLiteral("/");
    std::optional<qint64> ackId;
    int attachments = 0;
    /// Decoded once; every reader of the packet shares it. Undefined when the packet carries
    /// no JSON.
    json::Value data;

    /// Reads a packet (UTF-8) and checks its payload against its type (an event is a
    /// non-empty array starting with a name that is not reserved; a disconnect carries
    /// nothing; ...). Returns false with a short reason in `error` for malformed input;
    /// never throws.
    static bool Parse(QByteArrayView utf8, SocketPacket& out, QString& error);
    static bool Parse(QStringView text, SocketPacket& out, QString& error);

    /// Appends "2[name,args...]" for the root namespace: `argsJson` is the arguments' compact
    /// JSON texts joined by commas (nothing for none), written as they are.
    static void AppendEvent(QByteArray& out, QStringView name, QByteArrayView argsJson);
    /// The same for arguments in Qt's types.
    static QByteArray EncodeEvent(const QString& name, const QJsonArray& args);
    /// `args` as AppendEvent takes them: their compact JSON texts joined by commas.
    static QByteArray ArgumentsJson(const QJsonArray& args);

private:
    static bool ParseOwned(const QByteArray& utf8, SocketPacket& out, QString& error);

public:
    /// True for names the protocol keeps for itself ("connect", "disconnect", ...).
    static bool IsReservedEventName(QStringView name);
    static constexpr QStringView kReservedNames[] = {u"connect",       u"connect_error", u"disconnect",
                                                     u"disconnecting", u"newListener",   u"removeListener"};
};

} // namespace brivane::socketio
