#pragma once

#include <memory>

namespace brivane::socketio {

/// Lets a method notice that its own object was destroyed while it called out (a handler
/// may delete the client in the middle of an event). Take a Watch before the call and test
/// Expired() after it; touch no member once it is expired.
class LifeToken {
public:
    using Watch = std::weak_ptr<const char>;

    LifeToken() = default;
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;

    Watch Observe() const { return token_; }

private:
    std::shared_ptr<const char> token_ = std::make_shared<const char>('\0');
};

} // namespace brivane::socketio
