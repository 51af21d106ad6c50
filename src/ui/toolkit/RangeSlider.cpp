/*
 * Drives a QML RangeSlider through its meta-object properties, so no private Qt Quick Controls
 * header is needed. The range sits on the item itself, while each handle is a separate object
 * under "first" or "second" with its own value and change signal. Reads and subscriptions
 * therefore go through those two objects.
 */
#include "ui/toolkit/RangeSlider.h"

#include "ui/toolkit/ItemSignal.h"

#include <QPointer>

#include <algorithm>

namespace brivane::ui {

bool RangeSlider::Accepts(const QQuickItem* item) {
    return item && item->inherits("QQuickRangeSlider");
}

QObject* RangeSlider::Node(const char* name) const {
    return item_ ? item_->property(name).value<QObject*>() : nullptr;
}

void RangeSlider::SetRange(double min, double max) const {
    if (!item_)
        return;
    item_->setProperty("from", min);
    item_->setProperty("to", max);
}

double RangeSlider::Low() const {
    // Without a bound item this gives 0, which a caller cannot tell from a real 0.
    QObject* node = Node("first");
    return node ? node->property("value").toDouble() : 0;
}

double RangeSlider::High() const {
    QObject* node = Node("second");
    return node ? node->property("value").toDouble() : 0;
}

void RangeSlider::SetValues(double a, double b) const {
    // Both at once: one handle set alone would be held back by the other.
    if (item_)
        QMetaObject::invokeMethod(item_, "setValues", Q_ARG(qreal, std::min(a, b)), Q_ARG(qreal, std::max(a, b)));
}

Disposable RangeSlider::OnValuesChanged(std::function<void(double, double)> handler) const {
    const QPointer<QQuickItem> item = item_;
    // Each handle signals for itself, so a SetValues that moves both can call the handler twice;
    // both values are read afresh each time.
    auto notify = [this_ = *this, item, handler = std::move(handler)] {
        if (item)
            handler(this_.Low(), this_.High());
    };
    Disposable low = ConnectSignal(Node("first"), "valueChanged()", notify);
    Disposable high = ConnectSignal(Node("second"), "valueChanged()", notify);
    // The shared pointers keep the closure copyable, and the one returned Disposable ends both
    // connections.
    return Disposable([low = std::make_shared<Disposable>(std::move(low)),
                       high = std::make_shared<Disposable>(std::move(high))]() mutable {
        low->Dispose();
        high->Dispose();
    });
}

} // namespace brivane::ui
