/*
 * Connects to the item's clicked signal by name through ItemSignal, so no QML button type is
 * needed here; without an item, Interactable() is false and SetInteractable() does nothing.
 */
#include "ui/toolkit/Button.h"

#include "ui/toolkit/ItemSignal.h"

namespace brivane::ui {

bool Button::Accepts(const QQuickItem* item) {
    return item && HasSignal(item, "clicked()");
}

Disposable Button::OnClick(std::function<void()> handler) const {
    return ConnectSignal(item_, "clicked()", std::move(handler));
}

bool Button::Interactable() const {
    return item_ && item_->isEnabled();
}

void Button::SetInteractable(bool interactable) const {
    if (item_)
        item_->setEnabled(interactable);
}

} // namespace brivane::ui
