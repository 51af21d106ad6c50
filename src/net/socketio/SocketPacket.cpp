/*
 * Reads and writes the text form of Socket.IO packets. Both Parse overloads turn their input into
 * an owned UTF-8 byte array for ParseOwned, which walks it once from left to right with a single
 * position; each optional part moves that position only when present, and PayloadFits finally
 * matches the JSON to the type. In the other direction, EncodeEvent joins its arguments through
 * ArgumentsJson and passes them to AppendEvent, which does not compare the name with the reserved
 * ones.
 */
#include "net/socketio/SocketPacket.h"

#include "core/JsonWriter.h"

#include <cstring>

namespace brivane::socketio {

namespace {
// More digits than this cannot be a sane id and would overflow.
constexpr int kMaxNumberDigits = 15;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Moves `pos` past the whole run of digits even when it then returns nothing, so a caller has to
// stop on failure instead of reading on. No digit at all fails, and so do 16 or more.
std::optional<qint64> ReadNumber(QByteArrayView text, qsizetype& pos) {
    const qsizetype start = pos;
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    if (pos == start || pos - start > kMaxNumberDigits)
        return std::nullopt;
    return text.sliced(start, pos - start).toLongLong();
}

// The reserved names compared in place: no text is built for the name of every event.
bool IsReserved(const json::Ref& name) {
    for (const auto r : SocketPacket::kReservedNames)
        if (name.textEquals(r))
            return true;
    return false;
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
        // An empty array is refused before its first element is taken as the event name.
        if (!p.data.isArray() || p.data.isEmpty())
            return false;
        const json::Value name = p.data.Elements().Element();
        return name.isString() && !IsReserved(name);
    }
    case Type::Ack:
    case Type::BinaryAck:
        return p.data.isArray();
    }
    return false;
}
} // namespace

bool SocketPacket::Parse(QByteArrayView utf8, SocketPacket& out, QString& error) {
    // The copy makes the packet's data independent of the caller's buffer.
    return ParseOwned(utf8.toByteArray(), out, error);
}

bool SocketPacket::Parse(QStringView text, SocketPacket& out, QString& error) {
    return ParseOwned(text.toUtf8(), out, error);
}

// The decoded document keeps `utf8` (shared, not copied) and reads its JSON part in place.
bool SocketPacket::ParseOwned(const QByteArray& utf8, SocketPacket& out, QString& error) {
    // A reused packet keeps nothing from its last parse; after a failure it holds the parts read
    // so far.
    out = SocketPacket{};
    if (utf8.isEmpty() || !IsDigit(utf8[0]) || utf8[0] > '6') {
        error = QStringLiteral("unknown packet type");
        return false;
    }
    out.type = static_cast<Type>(utf8[0] - '0');
    qsizetype pos = 1;
    if (out.type == Type::BinaryEvent || out.type == Type::BinaryAck) {
        const auto count = ReadNumber(utf8, pos);
        if (!count || pos >= utf8.size() || utf8[pos] != '-' || *count > kMaxNumberDigits) {
            error = QStringLiteral("bad attachment count");
            return false;
        }
        out.attachments = static_cast<int>(*count);
        ++pos;
    }
    // For 2/chat,7["hi"] the comma is at index 6, so the namespace is /chat and reading goes on at
    // 7, where the ack id 7 leaves the JSON to start at 8. Without a comma the whole rest is the
    // namespace.
    if (pos < utf8.size() && utf8[pos] == '/') {
        const qsizetype comma = utf8.indexOf(',', pos);
        const qsizetype end = comma < 0 ? utf8.size() : comma;
        out.nsp = QString::fromUtf8(utf8.mid(pos, end - pos));
        pos = comma < 0 ? end : comma + 1;
    }
    if (pos < utf8.size() && IsDigit(utf8[pos])) {
        out.ackId = ReadNumber(utf8, pos);
        if (!out.ackId) {
            error = QStringLiteral("bad ack id");
            return false;
        }
    }
    // With no text left, `data` stays undefined, which PayloadFits accepts only for Connect and
    // Disconnect.
    if (pos < utf8.size()) {
        const auto doc = json::Document::Parse(utf8, pos);
        if (!doc) {
            error = QStringLiteral("invalid JSON");
            return false;
        }
        out.data = doc->Root();
    }
    if (!PayloadFits(out)) {
        error = QStringLiteral("payload does not fit the packet type");
        return false;
    }
    return true;
}

// In one step: this is every remote call's way out.
void SocketPacket::AppendEvent(QByteArray& out, QStringView name, QByteArrayView argsJson) {
    const qsizetype start = out.size();
    // The 4 covers the type digit, both brackets and the comma. This is an upper bound, cut to the
    // written length at the end. Neither `name` nor `argsJson` may point into `out`, since
    // resizing can move its bytes.
    out.resize(start + 4 + json::MaxJsonStringBytes(name) + argsJson.size());
    char* const begin = out.data();
    char* o = begin + start;
    *o++ = '2';
    *o++ = '[';
    o = json::WriteJsonString(o, name);
    if (!argsJson.isEmpty()) {
        *o++ = ',';
        std::memcpy(o, argsJson.data(), static_cast<std::size_t>(argsJson.size()));
        o += argsJson.size();
    }
    *o++ = ']';
    out.resize(o - begin);
}

QByteArray SocketPacket::EncodeEvent(const QString& name, const QJsonArray& args) {
    QByteArray out;
    AppendEvent(out, name, ArgumentsJson(args));
    return out;
}

QByteArray SocketPacket::ArgumentsJson(const QJsonArray& args) {
    QByteArray out;
    for (const auto& arg : args) {
        if (!out.isEmpty())
            out.append(',');
        json::AppendJson(out, arg);
    }
    return out;
}

bool SocketPacket::IsReservedEventName(QStringView name) {
    for (const auto r : kReservedNames)
        if (name == r)
            return true;
    return false;
}

} // namespace brivane::socketio
