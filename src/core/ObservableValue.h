#pragma once

#include "core/SubscriberList.h"

#include <utility>

namespace brivane {

/// An observable value: keeps a value; a new subscriber gets it at once; setting a value
/// equal to the current one notifies nobody.
template <typename T> class ObservableValue {
public:
    using Handler = std::function<void(const T&)>;

    ObservableValue() = default;
    explicit ObservableValue(T initial) : value_(std::move(initial)) {}

    const T& Value() const { return value_; }
    operator const T&() const { return value_; }

    /// Stores `v` and notifies when it differs from the current value.
    void Set(const T& v) {
        if (value_ == v)
            return;
        value_ = v;
        Notify();
    }
    ObservableValue& operator=(const T& v) {
        Set(v);
        return *this;
    }

    /// Calls `h` with the current value now, then with every change.
    [[nodiscard]] Disposable Subscribe(Handler h) {
        auto d = subscribers_.Add(h);
        h(value_);
        return d;
    }
    /// Calls `h` only with later changes.
    [[nodiscard]] Disposable SubscribeChanges(Handler h) { return subscribers_.Add(std::move(h)); }

private:
    void Notify() {
        // A copy: a subscriber may set a newer value while later subscribers still wait.
        const T published = value_;
        subscribers_.Publish(published);
    }

    T value_{};
    SubscriberList<T> subscribers_;
};

} // namespace brivane
