#include "ui/widgets/RingArc.h"

#include <QPainter>
#include <QPen>
#include <QQuickPaintedItem>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brivane::ui {

/// One quarter of the ring's box, clockwise from the top right; it draws the whole ring
/// through its own window.
class RingArc::Quarter : public QQuickPaintedItem {
public:
    Quarter(RingArc& ring, int index) : QQuickPaintedItem(&ring), ring_(ring), index_(index) { setAntialiasing(true); }
    int Index() const { return index_; }
    void paint(QPainter* painter) override {
        painter->translate(-x(), -y());
        ring_.Paint(painter);
    }

private:
    RingArc& ring_;
    int index_;
};

RingArc::RingArc(QQuickItem* parent, double radius, double lineWidth)
    : QQuickItem(parent), radius_(radius), lineWidth_(lineWidth) {
    for (int q = 0; q < 4; ++q)
        quarters_[std::size_t(q)] = new Quarter(*this, q);
    if (parent) {
        setSize(parent->size());
        // The template's box may be laid out after the ring is made.
        connect(parent, &QQuickItem::widthChanged, this, [this, parent] { setWidth(parent->width()); });
        connect(parent, &QQuickItem::heightChanged, this, [this, parent] { setHeight(parent->height()); });
    }
    PlaceQuarters();
}

void RingArc::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    PlaceQuarters();
}

void RingArc::PlaceQuarters() {
    const double w = width() / 2, h = height() / 2;
    // Clockwise from twelve o'clock: top right, bottom right, bottom left, top left.
    const QPointF corners[] = {{w, 0}, {w, h}, {0, h}, {0, 0}};
    for (Quarter* quarter : quarters_) {
        quarter->setPosition(corners[quarter->Index()]);
        quarter->setSize({w, h});
        quarter->update();
    }
}

double RingArc::QuarterFill(int q, double fill) const {
    if (fill <= 0)
        return -1;
    // A round end reaches half the stroke past the arc's end (and the start's, back past
    // twelve o'clock into the last quarter).
    const double cap = radius_ > 0 ? lineWidth_ / 2 / (2 * std::numbers::pi * radius_) : 0;
    const double shown = std::clamp(fill, q / 4.0 - cap, (q + 1) / 4.0 + cap);
    return q == 3 ? shown + 1 : shown; // the start's cap is there whenever the ring is
}

void RingArc::SetFillAmount(double amount) {
    amount = std::clamp(amount, 0.0, 1.0);
    if (amount == fill_)
        return;
    const double before = fill_;
    fill_ = amount;
    for (Quarter* quarter : quarters_)
        if (QuarterFill(quarter->Index(), before) != QuarterFill(quarter->Index(), amount))
            quarter->update();
}

void RingArc::SetColor(const QColor& color) {
    if (color == color_)
        return;
    color_ = color;
    for (Quarter* quarter : quarters_)
        quarter->update();
}

void RingArc::Paint(QPainter* painter) const {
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
