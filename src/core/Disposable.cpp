#include "core/Disposable.h"

#include <utility>

namespace brivane {

Disposable::Disposable(std::function<void()> onDispose) : onDispose_(std::move(onDispose)) {}

Disposable::~Disposable() {
    Dispose();
}

Disposable::Disposable(Disposable&& other) noexcept : onDispose_(std::exchange(other.onDispose_, {})) {}

Disposable& Disposable::operator=(Disposable&& other) noexcept {
    if (this != &other) {
        Dispose();
        onDispose_ = std::exchange(other.onDispose_, {});
    }
    return *this;
}

void Disposable::Dispose() {
    // Take the action out first so a re-entrant Dispose from inside it is a no-op.
    auto action = std::exchange(onDispose_, {});
    if (action)
        action();
}

} // namespace brivane
