#pragma once

#include "core/JsonDocument.h"

#include <QHash>
#include <QJsonArray>
#include <QString>

#include <functional>
#include <memory>

namespace brivane::socketio {

/// One handler per event name. Registering a name again replaces its handler, so a
/// handler can never be called twice for one event. Delivery is safe against a handler
/// that replaces or removes handlers, or destroys the registry, while it runs.
class EventHandlers {
public:
    /// `args`: the event's arguments, a list.
    using Handler = std::function<void(const json::Value& args)>;

    /// Sets the handler of `event`, replacing any previous one (an empty handler removes it).
    void Set(const QString& event, Handler handler);
    void Remove(const QString& event);
    void Clear();
    bool Has(const QString& event) const;

    /// Calls the handler of `event` with `args`, when there is one.
    void Deliver(const QString& event, const json::Value& args) const;

private:
    QHash<QString, std::shared_ptr<const Handler>> handlers_;
};

} // namespace brivane::socketio
