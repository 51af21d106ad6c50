/*
 * Turns the JSON of the open packet into a Handshake, or into nullopt when a required field is
 * missing or implausible. Both heartbeat values pass through one range check before any field is
 * filled, so a caller gets a complete result or none.
 */
#include "net/socketio/Handshake.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace brivane::socketio {

namespace {
// Longer heartbeats are not plausible and would overflow the timers.
constexpr double kMaxHeartbeatMs = 3600000;

// A missing key arrives as an undefined value and fails just as a string would. 25000 stays 25000
// and 50 becomes 100, while 0, 1500.5 and 3600001 give nullopt.
std::optional<int> HeartbeatMs(const QJsonValue& v) {
    if (!v.isDouble())
        return std::nullopt;
    const double ms = v.toDouble();
    if (!(ms >= 1 && ms <= kMaxHeartbeatMs) || std::floor(ms) != ms)
        return std::nullopt;
    // A server asking for a heartbeat every millisecond would keep the client busy pinging.
    return std::max(static_cast<int>(ms), Handshake::kMinHeartbeatMs);
}
} // namespace

std::optional<Handshake> Handshake::Parse(QStringView json) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    const QJsonValue sid = o.value(QLatin1String("sid"));
    const auto interval = HeartbeatMs(o.value(QLatin1String("pingInterval")));
    const auto timeout = HeartbeatMs(o.value(QLatin1String("pingTimeout")));
    if (!sid.isString() || sid.toString().isEmpty() || !interval || !timeout)
        return std::nullopt;
    Handshake h;
    h.sid = sid.toString();
    h.pingIntervalMs = *interval;
    h.pingTimeoutMs = *timeout;
    const QJsonValue maxPayload = o.value(QLatin1String("maxPayload"));
    if (!maxPayload.isUndefined()) {
        if (!maxPayload.isDouble() || !(maxPayload.toDouble() >= 1))
            return std::nullopt;
        // The cap keeps the cast within qint64: 1e30 becomes 9000000000000000. A fraction is cut,
        // so 1.5 becomes 1.
        h.maxPayload = static_cast<qint64>(std::min(maxPayload.toDouble(), 9.0e15));
    }
    return h;
}

} // namespace brivane::socketio
