#pragma once

#include "core/Disposable.h"

#include <vector>

namespace brivane {

/// Owns many disposables and ends them together: a view's subscriptions and timers
/// between its set-up and its tear-down.
class DisposableGroup {
public:
    DisposableGroup() = default;
    ~DisposableGroup();
    DisposableGroup(const DisposableGroup&) = delete;
    DisposableGroup& operator=(const DisposableGroup&) = delete;

    /// Keeps `d` until Clear. Adding to a group while it is being cleared disposes at once.
    void Add(Disposable d);
    DisposableGroup& operator+=(Disposable d) {
        Add(std::move(d));
        return *this;
    }
    /// Disposes everything held, in the order added; the group can be reused afterwards.
    void Clear();
    std::size_t Size() const { return items_.size(); }

private:
    std::vector<Disposable> items_;
    bool clearing_ = false;
};

} // namespace brivane
