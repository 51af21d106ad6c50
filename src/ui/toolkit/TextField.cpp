/*
 * Connects a text input's signals to handlers that take the current text. Both subscriptions go
 * through OnText, which reads the text property when the signal arrives, as the signals carry no
 * argument.
 */
#include "ui/toolkit/TextField.h"

#include "ui/toolkit/ItemSignal.h"

namespace brivane::ui {

namespace {
Disposable OnText(QQuickItem* item, const char* signal, std::function<void(const QString&)> handler) {
    // The handler holds a guarded pointer rather than a plain one, so it does nothing once the
    // item is gone.
    QPointer<QQuickItem> guard = item;
    return ConnectSignal(item, signal, [guard, handler = std::move(handler)] {
        if (guard)
            handler(guard->property("text").toString());
    });
}
} // namespace

bool TextField::Accepts(const QQuickItem* item) {
    return item && item->inherits("QQuickTextInput");
}

QString TextField::Text() const {
    return Property("text").toString();
}

void TextField::SetText(const QString& text) const {
    if (item_)
        item_->setProperty("text", text);
}

Disposable TextField::OnTextChanged(std::function<void(const QString&)> handler) const {
    return OnText(item_, "textChanged()", std::move(handler));
}

Disposable TextField::OnSubmit(std::function<void(const QString&)> handler) const {
    return OnText(item_, "accepted()", std::move(handler));
}

} // namespace brivane::ui
