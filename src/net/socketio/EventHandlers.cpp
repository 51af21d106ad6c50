#include "net/socketio/EventHandlers.h"

namespace brivane::socketio {

void EventHandlers::Set(const QString& event, Handler handler) {
    if (!handler) {
        Remove(event);
        return;
    }
    handlers_.insert(event, std::make_shared<const Handler>(std::move(handler)));
}

void EventHandlers::Remove(const QString& event) {
    handlers_.remove(event);
}

void EventHandlers::Clear() {
    handlers_.clear();
}

bool EventHandlers::Has(const QString& event) const {
    return handlers_.contains(event);
}

void EventHandlers::Deliver(const QString& event, const json::Value& args) const {
    const auto it = handlers_.constFind(event);
    if (it == handlers_.cend())
        return;
    // Our own reference keeps the handler (and what it captured) alive even if it removes
    // itself or destroys the registry while it runs.
    const std::shared_ptr<const Handler> handler = it.value();
    (*handler)(args);
}

} // namespace brivane::socketio
