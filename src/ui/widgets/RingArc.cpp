#include "ui/widgets/RingArc.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace brivane::ui {

RingArc::RingArc(QQuickItem* parent, double radius, double lineWidth)
    : QQuickPaintedItem(parent), radius_(radius), lineWidth_(lineWidth) {
    setAntialiasing(true);
    if (parent) {
        setSize(parent->size());
        // The template's box may be laid out after the ring is made.
        connect(parent, &QQuickItem::widthChanged, this, [this, parent] { setWidth(parent->width()); });
        connect(parent, &QQuickItem::heightChanged, this, [this, parent] { setHeight(parent->height()); });
    }
}

void RingArc::SetFillAmount(double amount) {
    amount = std::clamp(amount, 0.0, 1.0);
    if (amount == fill_)
        return;
    fill_ = amount;
    update();
}

void RingArc::SetColor(const QColor& color) {
    if (color == color_)
        return;
    color_ = color;
    update();
}

void RingArc::paint(QPainter* painter) {
    if (fill_ <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(color_, lineWidth_);
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    const QRectF box(width() / 2 - radius_, height() / 2 - radius_, radius_ * 2, radius_ * 2);
    // QPainter counts sixteenths of a degree, anticlockwise from three o'clock.
    painter->drawArc(box, 90 * 16, -static_cast<int>(std::lround(fill_ * 360 * 16)));
}

} // namespace brivane::ui
