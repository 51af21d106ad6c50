#pragma once

#include "core/SubscriberList.h"

namespace brivane {

/// A subject keeps nothing: only subscribers present at publication receive a value.
template <typename T> class Subject {
public:
    using Handler = std::function<void(const T&)>;

    [[nodiscard]] Disposable Subscribe(Handler h) { return subscribers_.Add(std::move(h)); }
    void OnNext(const T& value) { subscribers_.Publish(value); }
    std::size_t SubscriberCount() const { return subscribers_.Count(); }

private:
    SubscriberList<T> subscribers_;
};

} // namespace brivane
