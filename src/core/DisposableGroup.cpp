#include "core/DisposableGroup.h"

#include <utility>

namespace brivane {

DisposableGroup::~DisposableGroup() {
    Clear();
}

void DisposableGroup::Add(Disposable d) {
    if (clearing_) {
        d.Dispose();
        return;
    }
    items_.push_back(std::move(d));
}

void DisposableGroup::Clear() {
    clearing_ = true;
    // A disposed item's action may add to or clear this group; work on a taken copy.
    auto items = std::exchange(items_, {});
    for (auto& item : items)
        item.Dispose();
    clearing_ = false;
}

} // namespace brivane
