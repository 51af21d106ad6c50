/*
 * Gives each close reason the fixed text used in logs and events.
 */
#include "net/socketio/CloseReason.h"

namespace brivane::socketio {

QString ReasonText(CloseReason reason) {
    switch (reason) {
    case CloseReason::TransportClose:
        return QStringLiteral("transport close");
    case CloseReason::TransportError:
        return QStringLiteral("transport error");
    case CloseReason::PingTimeout:
        return QStringLiteral("ping timeout");
    case CloseReason::ParseError:
        return QStringLiteral("parse error");
    case CloseReason::ServerDisconnect:
        return QStringLiteral("io server disconnect");
    case CloseReason::ClientDisconnect:
        return QStringLiteral("io client disconnect");
    }
    // Reached only by a value that is no enumerator, such as a cast integer. Without a default
    // case, compilers can warn about an unhandled new reason.
    return QStringLiteral("unknown");
}

} // namespace brivane::socketio
