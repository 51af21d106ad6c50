#pragma once

#include "core/SubscriberList.h"

#include <vector>

namespace brivane {

/// An observable list: notifies additions and removals (with index), replacements and
/// clearing.
template <typename T> class ObservableList {
public:
    std::size_t Count() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    const T& At(std::size_t i) const { return items_.at(i); }
    const std::vector<T>& Items() const { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    void Add(const T& v) { Insert(items_.size(), v); }
    void Insert(std::size_t index, const T& v) {
        index = std::min(index, items_.size());
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), v);
        onAdd_.Publish(index, v);
    }
    /// Removes the element at `index`; out of range does nothing and returns false.
    bool RemoveAt(std::size_t index) {
        if (index >= items_.size())
            return false;
        T old = items_[index];
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        onRemove_.Publish(index, old);
        return true;
    }
    /// Replaces the element at `index`; out of range does nothing and returns false.
    bool Replace(std::size_t index, const T& v) {
        if (index >= items_.size())
            return false;
        T old = items_[index];
        items_[index] = v;
        onReplace_.Publish(index, old, v);
        return true;
    }
    /// Replaces the whole content with `items` and notifies Reset once.
    void Reset(std::vector<T> items) {
        items_ = std::move(items);
        onReset_.Publish(true);
    }
    void Clear() { Reset({}); }

    [[nodiscard]] Disposable ObserveAdd(std::function<void(const std::size_t&, const T&)> h) {
        return onAdd_.Add(std::move(h));
    }
    [[nodiscard]] Disposable ObserveRemove(std::function<void(const std::size_t&, const T&)> h) {
        return onRemove_.Add(std::move(h));
    }
    [[nodiscard]] Disposable ObserveReplace(std::function<void(const std::size_t&, const T&, const T&)> h) {
        return onReplace_.Add(std::move(h));
    }
    [[nodiscard]] Disposable ObserveReset(std::function<void()> h) {
        return onReset_.Add([h = std::move(h)](const bool&) { h(); });
    }

private:
    std::vector<T> items_;
    SubscriberList<std::size_t, T> onAdd_;
    SubscriberList<std::size_t, T> onRemove_;
    SubscriberList<std::size_t, T, T> onReplace_;
    SubscriberList<bool> onReset_;
};

} // namespace brivane
