#pragma once

#include <memory>

namespace brivane {

/// Tells a callback that outlives the call that made it (an RPC answer, a timer, a tween's
/// end, a handler that may delete its caller) whether its object still exists. Take a Watch
/// when the callback is made and test `expired()` before touching the object.
class LifeToken {
public:
    using Watch = std::weak_ptr<const char>;

    LifeToken() = default;
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;

    Watch Observe() const { return token_; }
    /// Expires every watch now, for an owner whose tear-down may still run callbacks.
    void End() { token_.reset(); }

private:
    std::shared_ptr<const char> token_ = std::make_shared<const char>('\0');
};

} // namespace brivane
