/*
 * Wraps a QML Slider by reading and writing its properties by name and by connecting to its
 * signals by signature. No state is kept here beyond the item, so the getters report what the
 * control holds at that moment. Each subscription lasts as long as the Disposable it returns.
 */
#include "ui/toolkit/Slider.h"

#include "ui/toolkit/ItemSignal.h"

namespace brivane::ui {

namespace {
// Slider.SnapAlways and Slider.NoSnap of QML.
constexpr int kSnapAlways = 1;
constexpr int kNoSnap = 0;
} // namespace

bool Slider::Accepts(const QQuickItem* item) {
    return item && item->inherits("QQuickSlider");
}

void Slider::SetRange(double min, double max) const {
    if (!item_)
        return;
    item_->setProperty("from", min);
    item_->setProperty("to", max);
}

double Slider::Min() const {
    return Property("from").toDouble();
}
double Slider::Max() const {
    return Property("to").toDouble();
}
double Slider::Value() const {
    return Property("value").toDouble();
}

void Slider::SetValue(double value) const {
    if (item_)
        item_->setProperty("value", value);
}

void Slider::SetWholeNumbers(bool whole) const {
    if (!item_)
        return;
    // Both properties change together: a step of 1 with SnapAlways keeps the handle on whole steps
    // while it is dragged, and a step of 0 with NoSnap makes the value continuous again.
    item_->setProperty("stepSize", whole ? 1.0 : 0.0);
    item_->setProperty("snapMode", whole ? kSnapAlways : kNoSnap);
}

double Slider::Position() const {
    // For a horizontal, unmirrored slider from 0 to 200, a value of 50 gives 0.25.
    return Property("visualPosition").toDouble();
}
bool Slider::IsPressed() const {
    return Property("pressed").toBool();
}

Disposable Slider::OnValueChanged(std::function<void(double)> handler) const {
    // The handler gets the value read at signal time, and the guarded pointer skips the call once
    // the item is gone.
    QPointer<QQuickItem> item = item_;
    return ConnectSignal(item_, "valueChanged()", [item, handler = std::move(handler)] {
        if (item)
            handler(item->property("value").toDouble());
    });
}

Disposable Slider::OnPressedChanged(std::function<void(bool)> handler) const {
    QPointer<QQuickItem> item = item_;
    return ConnectSignal(item_, "pressedChanged()", [item, handler = std::move(handler)] {
        if (item)
            handler(item->property("pressed").toBool());
    });
}

Disposable Slider::OnMoved(std::function<void()> handler) const {
    return ConnectSignal(item_, "moved()", std::move(handler));
}

} // namespace brivane::ui
