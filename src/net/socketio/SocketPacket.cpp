#include "net/socketio/SocketPacket.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace brivane::socketio {

namespace {
// More digits than this cannot be a sane id and would overflow.
constexpr int kMaxNumberDigits = 15;

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

std::optional<qint64> ReadNumber(QStringView text, qsizetype& pos) {
    const qsizetype start = pos;
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    if (pos == start || pos - start > kMaxNumberDigits)
        return std::nullopt;
    return text.mid(start, pos - start).toLongLong();
}

// JSON of any kind, scalars included (QJsonDocument only takes objects and arrays).
std::optional<QJsonValue> ReadJson(QStringView text) {
    const bool container = text.startsWith(u'{') || text.startsWith(u'[');
    QByteArray utf8;
    if (container) {
        utf8 = text.toUtf8();
    } else {
        utf8.reserve(text.size() + 2);
        utf8 += '[';
        utf8 += text.toUtf8();
        utf8 += ']';
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(utf8, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    if (container)
        return doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
    const QJsonArray wrapped = doc.array();
    if (wrapped.size() != 1)
        return std::nullopt;
    return wrapped.first();
}

bool PayloadFits(const SocketPacket& p) {
    using Type = SocketPacket::Type;
    switch (p.type) {
    case Type::Connect:
        return p.data.isUndefined() || p.data.isObject();
    case Type::Disconnect:
        return p.data.isUndefined();
    case Type::ConnectError:
        return p.data.isString() || p.data.isObject();
    case Type::Event:
    case Type::BinaryEvent: {
        if (!p.data.isArray())
            return false;
        const QJsonArray a = p.data.toArray();
        return !a.isEmpty() && a.first().isString() && !SocketPacket::IsReservedEventName(a.first().toString());
    }
    case Type::Ack:
    case Type::BinaryAck:
        return p.data.isArray();
    }
    return false;
}
} // namespace

bool SocketPacket::Parse(QStringView text, SocketPacket& out, QString& error) {
    out = SocketPacket{};
    if (text.isEmpty() || !IsDigit(text[0]) || text[0] > u'6') {
        error = QStringLiteral("unknown packet type");
        return false;
    }
    out.type = static_cast<Type>(text[0].unicode() - u'0');
    qsizetype pos = 1;
    if (out.type == Type::BinaryEvent || out.type == Type::BinaryAck) {
        const auto count = ReadNumber(text, pos);
        if (!count || pos >= text.size() || text[pos] != u'-' || *count > kMaxNumberDigits) {
            error = QStringLiteral("bad attachment count");
            return false;
        }
        out.attachments = static_cast<int>(*count);
        ++pos;
    }
    if (pos < text.size() && text[pos] == u'/') {
        const qsizetype comma = text.indexOf(u',', pos);
        const qsizetype end = comma < 0 ? text.size() : comma;
        out.nsp = text.mid(pos, end - pos).toString();
        pos = comma < 0 ? end : comma + 1;
    }
    if (pos < text.size() && IsDigit(text[pos])) {
        out.ackId = ReadNumber(text, pos);
        if (!out.ackId) {
            error = QStringLiteral("bad ack id");
            return false;
        }
    }
    if (pos < text.size()) {
        auto json = ReadJson(text.mid(pos));
        if (!json) {
            error = QStringLiteral("invalid JSON");
            return false;
        }
        out.data = std::move(*json);
    }
    if (!PayloadFits(out)) {
        error = QStringLiteral("payload does not fit the packet type");
        return false;
    }
    return true;
}

QByteArray SocketPacket::EncodeEvent(const QString& name, const QJsonArray& args) {
    QJsonArray packet{name};
    for (const auto& arg : args)
        packet.append(arg);
    QByteArray out = QJsonDocument(packet).toJson(QJsonDocument::Compact);
    out.prepend('2');
    return out;
}

bool SocketPacket::IsReservedEventName(QStringView name) {
    static constexpr QStringView kReserved[] = {u"connect",       u"connect_error", u"disconnect",
                                                u"disconnecting", u"newListener",   u"removeListener"};
    for (const auto r : kReserved)
        if (name == r)
            return true;
    return false;
}

} // namespace brivane::socketio
