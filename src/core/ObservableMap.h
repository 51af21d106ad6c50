#pragma once

#include "core/SubscriberList.h"

#include <map>
#include <optional>

namespace brivane {

/// An observable map (ordered by key): notifies additions, removals, replacements and
/// clearing. Subscribers of one kind never see the others' events.
template <typename K, typename V> class ObservableMap {
public:
    using Container = std::map<K, V>;

    bool Contains(const K& k) const { return items_.count(k) > 0; }
    std::size_t Count() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    const Container& Items() const { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    /// The value under `k`, or nullopt.
    std::optional<V> TryGet(const K& k) const {
        auto it = items_.find(k);
        if (it == items_.end())
            return std::nullopt;
        return it->second;
    }
    /// The value under `k`, or a default V.
    V Get(const K& k) const { return TryGet(k).value_or(V{}); }

    /// Adds or replaces; notifies Add or Replace accordingly.
    void Set(const K& k, const V& v) {
        auto it = items_.find(k);
        if (it == items_.end()) {
            items_.emplace(k, v);
            onAdd_.Publish(k, v);
            return;
        }
        V old = it->second;
        it->second = v;
        onReplace_.Publish(k, old, v);
    }
    /// Removes `k` when present; returns whether it was.
    bool Remove(const K& k) {
        auto it = items_.find(k);
        if (it == items_.end())
            return false;
        // Copies: `k` may refer to the key inside the node that is erased.
        K key = it->first;
        V old = std::move(it->second);
        items_.erase(it);
        onRemove_.Publish(key, old);
        return true;
    }
    /// Empties the map and notifies Reset (even when it was already empty).
    void Clear() {
        items_.clear();
        onReset_.Publish(true);
    }

    [[nodiscard]] Disposable ObserveAdd(std::function<void(const K&, const V&)> h) { return onAdd_.Add(std::move(h)); }
    [[nodiscard]] Disposable ObserveRemove(std::function<void(const K&, const V&)> h) {
        return onRemove_.Add(std::move(h));
    }
    /// Handler gets (key, old value, new value).
    [[nodiscard]] Disposable ObserveReplace(std::function<void(const K&, const V&, const V&)> h) {
        return onReplace_.Add(std::move(h));
    }
    [[nodiscard]] Disposable ObserveReset(std::function<void()> h) {
        return onReset_.Add([h = std::move(h)](const bool&) { h(); });
    }

private:
    Container items_;
    SubscriberList<K, V> onAdd_;
    SubscriberList<K, V> onRemove_;
    SubscriberList<K, V, V> onReplace_;
    SubscriberList<bool> onReset_;
};

} // namespace brivane
