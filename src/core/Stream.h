#pragma once

#include "core/SubscriberList.h"

#include <optional>

namespace brivane {

/// A stream with last value: every publication notifies, equal or not; a new subscriber
/// gets the last published value (if any) at once.
template <typename T> class Stream {
public:
    using Handler = std::function<void(const T&)>;

    Stream() = default;
    explicit Stream(T initial) : last_(std::move(initial)) {}

    void OnNext(const T& v) {
        last_ = v;
        subscribers_.Publish(*last_);
    }
    bool HasValue() const { return last_.has_value(); }
    /// The last value, or a default-constructed T before the first publication.
    T Value() const { return last_.value_or(T{}); }

    [[nodiscard]] Disposable Subscribe(Handler h) {
        auto d = subscribers_.Add(h);
        if (last_)
            h(*last_);
        return d;
    }
    [[nodiscard]] Disposable SubscribeChanges(Handler h) { return subscribers_.Add(std::move(h)); }

private:
    std::optional<T> last_;
    SubscriberList<T> subscribers_;
};

} // namespace brivane
