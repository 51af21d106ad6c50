#pragma once

#include "core/DisposableGroup.h"
#include "core/ObservableValue.h"

#include <memory>

namespace brivane {

/// Combines two observable values: `h` runs with both current values at once and again
/// whenever either changes. Disposing the result ends both subscriptions.
template <typename A, typename B>
[[nodiscard]] Disposable CombineLatest(ObservableValue<A>& a, ObservableValue<B>& b,
                                       std::function<void(const A&, const B&)> h) {
    auto group = std::make_shared<DisposableGroup>();
    auto shared = std::make_shared<std::function<void(const A&, const B&)>>(std::move(h));
    group->Add(a.SubscribeChanges([&b, shared](const A& va) { (*shared)(va, b.Value()); }));
    group->Add(b.SubscribeChanges([&a, shared](const B& vb) { (*shared)(a.Value(), vb); }));
    (*shared)(a.Value(), b.Value());
    return Disposable([group] { group->Clear(); });
}

} // namespace brivane
