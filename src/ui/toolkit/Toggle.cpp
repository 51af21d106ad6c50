/*
 * Reads and sets the checked state of a checkable button and reports its changes. The state lives
 * in the item's checked property, so SetOn and a tap reach the handler by the same signal.
 */
#include "ui/toolkit/Toggle.h"

#include "ui/toolkit/ItemSignal.h"
#include "ui/toolkit/Text.h"

namespace brivane::ui {

bool Toggle::Accepts(const QQuickItem* item) {
    return item && item->inherits("QQuickAbstractButton") && item->property("checkable").toBool();
}

bool Toggle::IsOn() const {
    return Property("checked").toBool();
}

void Toggle::SetOn(bool on) const {
    if (item_)
        item_->setProperty("checked", on);
}

void Toggle::SetLabel(const QString& text) const {
    if (!item_)
        return;
    // The control's own label reads markup in its text unless told otherwise.
    if (auto* label = item_->property("contentItem").value<QQuickItem*>(); Text::Accepts(label))
        Text(label).SetText(text);
    // Set after the label has its plain format, so that the label does not parse the new text as
    // markup.
    item_->setProperty("text", text);
}

Disposable Toggle::OnValueChanged(std::function<void(bool)> handler) const {
    QPointer<QQuickItem> item = item_;
    return ConnectSignal(item_, "checkedChanged()", [item, handler = std::move(handler)] {
        if (item)
            handler(item->property("checked").toBool());
    });
}

} // namespace brivane::ui
