// Arbitrary text through the two parsers of the Socket.IO client: SocketPacket::Parse (what
// follows the Engine.IO "4") and Handshake::Parse (what follows the open packet's "0").
// Nothing may crash or trip a sanitizer, and whatever parses must survive a round trip:
// written back in its canonical wire form, it reads as the same packet. The canonical form
// of a root-namespace event, written by Qt, must also be exactly what SocketPacket::EncodeEvent
// writes with our own JSON writer.
//
// Input: one packet as UTF-8 (invalid bytes become U+FFFD, as a text frame would never
// carry them). An input starting with "0" is also read as an open packet without its digit.

#include "net/socketio/Handshake.h"
#include "net/socketio/SocketPacket.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace brivane::socketio {
namespace {

[[noreturn]] void Mismatch(const char* what, const QString& input, const QString& detail) {
    std::fprintf(stderr, "socketio fuzzer: %s\n  input:  %s\n  detail: %s\n", what, input.toUtf8().constData(),
                 detail.toUtf8().constData());
    std::abort();
}

// JSON of any kind as it goes on the wire; a scalar is written without the array that
// QJsonDocument needs around it.
QString JsonText(const QJsonValue& v) {
    if (v.isObject())
        return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    if (v.isArray())
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    QString wrapped = QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact));
    return wrapped.mid(1, wrapped.size() - 2);
}

// <type>[<attachments>-][<namespace>,][<ackId>][JSON], the root namespace written as nothing.
QString Encode(const SocketPacket& p) {
    QString out = QString::number(static_cast<int>(p.type));
    if (p.type == SocketPacket::Type::BinaryEvent || p.type == SocketPacket::Type::BinaryAck)
        out += QString::number(p.attachments) + u'-';
    if (p.nsp != u"/")
        out += p.nsp + u',';
    if (p.ackId)
        out += QString::number(*p.ackId);
    if (!p.data.isUndefined())
        out += JsonText(p.data.ToQt());
    return out;
}

QString Describe(const SocketPacket& p) {
    return QStringLiteral("type %1, nsp %2, ack %3, attachments %4, data %5")
        .arg(static_cast<int>(p.type))
        .arg(p.nsp)
        .arg(p.ackId ? QString::number(*p.ackId) : QStringLiteral("none"))
        .arg(p.attachments)
        .arg(p.data.isUndefined() ? QStringLiteral("none") : JsonText(p.data.ToQt()));
}

bool Same(const SocketPacket& a, const SocketPacket& b) {
    return a.type == b.type && a.nsp == b.nsp && a.ackId == b.ackId && a.attachments == b.attachments &&
           a.data.ToQt() == b.data.ToQt();
}

// What Parse promises about every packet it accepts.
void CheckShape(const QString& input, const SocketPacket& p) {
    if (!p.nsp.startsWith(u'/') || p.nsp.contains(u','))
        Mismatch("namespace not of the form /name", input, Describe(p));
    if (p.ackId && *p.ackId < 0)
        Mismatch("negative ack id", input, Describe(p));
    if (p.attachments < 0)
        Mismatch("negative attachment count", input, Describe(p));
    const bool isEvent = p.type == SocketPacket::Type::Event || p.type == SocketPacket::Type::BinaryEvent;
    if (isEvent) {
        const QJsonArray a = p.data.toArray();
        if (a.isEmpty() || !a.first().isString() || SocketPacket::IsReservedEventName(a.first().toString()))
            Mismatch("event without a usable name", input, Describe(p));
    }
}

void CheckEncodeEvent(const QString& input, const SocketPacket& p, const QString& canonical) {
    if (p.type != SocketPacket::Type::Event || p.nsp != u"/" || p.ackId)
        return;
    QJsonArray args = p.data.toArray();
    const QString name = args.takeAt(0).toString();
    const QString encoded = QString::fromUtf8(SocketPacket::EncodeEvent(name, args));
    if (encoded != canonical)
        Mismatch("EncodeEvent differs from the canonical form", input, encoded + QStringLiteral(" vs ") + canonical);
}

void FuzzPacket(const QString& input) {
    SocketPacket packet;
    QString error;
    if (!SocketPacket::Parse(input, packet, error)) {
        if (error.isEmpty())
            Mismatch("refused without a reason", input, {});
        return;
    }
    CheckShape(input, packet);
    const QString canonical = Encode(packet);
    SocketPacket again;
    if (!SocketPacket::Parse(canonical, again, error))
        Mismatch("canonical form refused", input, canonical + QStringLiteral(": ") + error);
    if (!Same(packet, again))
        Mismatch("round trip changed the packet", input, Describe(packet) + QStringLiteral(" vs ") + Describe(again));
    if (Encode(again) != canonical)
        Mismatch("canonical form not stable", input, canonical + QStringLiteral(" vs ") + Encode(again));
    CheckEncodeEvent(input, packet, canonical);
}

QString EncodeHandshake(const Handshake& h) {
    const QJsonObject o{{QStringLiteral("sid"), h.sid},
                        {QStringLiteral("upgrades"), QJsonArray{}},
                        {QStringLiteral("pingInterval"), h.pingIntervalMs},
                        {QStringLiteral("pingTimeout"), h.pingTimeoutMs},
                        {QStringLiteral("maxPayload"), static_cast<double>(h.maxPayload)}};
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

void FuzzHandshake(const QString& input, QStringView json) {
    constexpr int kMaxHeartbeatMs = 3600000;
    const auto h = Handshake::Parse(json);
    if (!h)
        return;
    const QString canonical = EncodeHandshake(*h);
    if (h->sid.isEmpty() || h->pingIntervalMs < 1 || h->pingIntervalMs > kMaxHeartbeatMs || h->pingTimeoutMs < 1 ||
        h->pingTimeoutMs > kMaxHeartbeatMs || h->maxPayload < 1)
        Mismatch("open packet accepted with values out of range", input, canonical);
    const auto again = Handshake::Parse(canonical);
    if (!again)
        Mismatch("canonical open packet refused", input, canonical);
    if (again->sid != h->sid || again->pingIntervalMs != h->pingIntervalMs ||
        again->pingTimeoutMs != h->pingTimeoutMs || again->maxPayload != h->maxPayload)
        Mismatch("open packet round trip changed it", input,
                 canonical + QStringLiteral(" vs ") + EncodeHandshake(*again));
}

} // namespace
} // namespace brivane::socketio

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    brivane::socketio::FuzzPacket(input);
    brivane::socketio::FuzzHandshake(input, input);
    if (input.startsWith(u'0'))
        brivane::socketio::FuzzHandshake(input, QStringView(input).mid(1));
    return 0;
}
