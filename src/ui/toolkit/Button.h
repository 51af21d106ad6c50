#pragma once

#include "core/Disposable.h"
#include "ui/toolkit/View.h"

#include <functional>

namespace brivane::ui {

/// A tappable item: a QML button (AbstractButton and its kin) or a MouseArea, anything with
/// a `clicked()` signal. `Interactable` is the item's enabled flag: a disabled button takes
/// no taps.
class Button : public View {
public:
    using View::View;
    static bool Accepts(const QQuickItem* item);
    static const char* KindName() { return "Button"; }

    /// Runs `handler` on every tap until the returned handle is disposed.
    [[nodiscard]] Disposable OnClick(std::function<void()> handler) const;
    bool Interactable() const;
    void SetInteractable(bool interactable) const;
};

} // namespace brivane::ui
