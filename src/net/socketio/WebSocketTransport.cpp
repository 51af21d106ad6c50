/*
 * Holds the interface's virtual destructor, defined out of line in one place.
 */
#include "net/socketio/WebSocketTransport.h"

namespace brivane::socketio {

WebSocketTransport::~WebSocketTransport() = default;

} // namespace brivane::socketio
