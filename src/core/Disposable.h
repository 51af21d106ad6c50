#pragma once

#include <functional>
#include <memory>

namespace brivane {

/// A handle that cancels something (a subscription, a timer, a tween) when disposed.
/// Disposing is idempotent and safe from inside the callback it cancels. The handle
/// disposes on destruction, so whatever a view owns ends when the view lets go of it.
class [[nodiscard]] Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::function<void()> onDispose);
    ~Disposable();

    Disposable(Disposable&& other) noexcept;
    Disposable& operator=(Disposable&& other) noexcept;
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;

    /// Runs the cancel action once; later calls do nothing.
    void Dispose();
    /// True until disposed (an empty handle counts as disposed).
    bool IsActive() const { return static_cast<bool>(onDispose_); }

private:
    std::function<void()> onDispose_;
};

} // namespace brivane
