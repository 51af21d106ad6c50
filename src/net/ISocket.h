#pragma once

#include "core/JsonDocument.h"

#include <QByteArrayView>
#include <QString>

#include <functional>

namespace brivane {

/// The Socket.IO session as the table's session sees it: the root-namespace socket of one
/// manager, which reconnects by itself. Events, both the server's and the manager's own
/// ("connect", "connecting", "reconnecting", "reconnect_attempt", "reconnect_failed"), reach
/// the handlers registered with On, on the UI thread.
class ISocket {
public:
    enum class State { Closed, Opening, Open, Reconnecting };
    /// `args`: the event's arguments (a list), decoded once and shared by every handler.
    using Handler = std::function<void(const json::Value& args)>;

    virtual ~ISocket() = default;

    virtual State GetState() const = 0;
    /// Adds a handler of `event` (several per event run in registration order).
    virtual void On(const QString& event, Handler handler) = 0;
    /// Removes every handler; safe from inside a handler.
    virtual void OffAll() = 0;
    /// Sends the event `event` with `argsJson`: the arguments' compact JSON texts (UTF-8)
    /// joined by commas, written into the frame as they are. False when it could not go out
    /// (not Open, or a frame over the server's limit).
    virtual bool Emit(const QString& event, QByteArrayView argsJson) = 0;
    /// Opens the manager; does something only when Closed or Reconnecting.
    virtual void Open() = 0;
    /// Closes the manager (no reconnection until the next Open); safe from inside a handler.
    virtual void Close() = 0;
};

} // namespace brivane
