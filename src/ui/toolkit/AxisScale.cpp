/*
 * Adds a per-axis scale to an item as a QQuickTransform that is also the item's child, so the item
 * owns it and Of() can find it again by object name. The setters skip unchanged values and
 * otherwise call update() to have the transform applied again.
 */
#include "ui/toolkit/AxisScale.h"

#include "ui/toolkit/PixelExact.h"

#include <QMatrix4x4>

namespace brivane::ui {

namespace {
const char* const kName = "_axisScale";
} // namespace

AxisScale::AxisScale(QQuickItem* item) : QQuickTransform(item) {
    setObjectName(QString::fromLatin1(kName));
    appendToItem(item);
}

AxisScale* AxisScale::Of(QQuickItem* item, bool create) {
    if (!item)
        return nullptr;
    auto* existing = item->findChild<AxisScale*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly);
    if (existing || !create)
        return existing;
    return new AxisScale(item);
}

void AxisScale::SetFactors(QPointF factors) {
    if (factors == factors_)
        return;
    factors_ = factors;
    update();
    // Pictures copied one to one under the item are smoothed again while it scales.
    PixelExact::RecheckUnder(qobject_cast<QQuickItem*>(parent()));
}

void AxisScale::SetOrigin(QPointF origin) {
    if (origin == origin_)
        return;
    origin_ = origin;
    update();
}

void AxisScale::applyTo(QMatrix4x4* matrix) const {
    // Each call multiplies on the right, so a point meets the steps in reverse: with origin x 50
    // and factor 0.5, x 70 becomes 20, then 10, then 60, while x 50 stays put.
    matrix->translate(float(origin_.x()), float(origin_.y()));
    matrix->scale(float(factors_.x()), float(factors_.y()), 1.0f);
    matrix->translate(float(-origin_.x()), float(-origin_.y()));
}

} // namespace brivane::ui
