#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace brivane::socketio {

/// The contents of the Engine.IO open packet ("0{...}").
struct Handshake {
    /// The server's frame limit when the open packet names none (the server default).
    static constexpr qint64 kDefaultMaxPayload = 1000000;
    /// Shorter heartbeat values are read as this.
    static constexpr int kMinHeartbeatMs = 100;

    QString sid;
    int pingIntervalMs = 25000;
    int pingTimeoutMs = 20000;
    qint64 maxPayload = kDefaultMaxPayload;

    /// Reads the JSON text after the type digit. Needs "sid" and positive whole-ms
    /// "pingInterval" and "pingTimeout" of at most an hour (raised to kMinHeartbeatMs when
    /// shorter); "maxPayload" is optional
    /// (protocol 3 servers may omit it). Returns nullopt for anything else.
    static std::optional<Handshake> Parse(QStringView json);
};

} // namespace brivane::socketio
