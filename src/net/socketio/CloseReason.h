#pragma once

#include <QString>

namespace brivane::socketio {

/// Why a connection ended; the text is the "disconnect" event's argument.
enum class CloseReason {
    TransportClose,   ///< "transport close": the server closed the WebSocket or sent a close packet
    TransportError,   ///< "transport error": the network failed
    PingTimeout,      ///< "ping timeout": the heartbeat stopped
    ParseError,       ///< "parse error": the server sent a frame this client cannot read
    ServerDisconnect, ///< "io server disconnect": the server disconnected the namespace
    ClientDisconnect, ///< "io client disconnect": Close() was called
};

/// The reason's wire-compatible text ("transport close", "ping timeout", ...).
QString ReasonText(CloseReason reason);

} // namespace brivane::socketio
