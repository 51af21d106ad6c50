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
    /// Marks the quarter changed in the window without drawing its picture again: one pixel
    /// of its outer corner, where the ring never is, is redrawn.
    void Touch() {
        const int right = static_cast<int>(std::ceil(width())) - 1, bottom = static_cast<int>(std::ceil(height())) - 1;
        const QPoint outer[] = {{right, 0}, {right, bottom}, {0, bottom}, {0, 0}};
        update(QRect(outer[index_], QSize(1, 1)));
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
    // Past the box by as far as the end area reaches out of it; the quarters still meet
    // only at the centre lines, so every pixel of the ring is drawn by one of them.
    const double m = endReach_ > 0 ? std::max(0.0, std::ceil(endRadius_ + endReach_ - std::min(w, h))) : 0;
    // Clockwise from twelve o'clock: top right, bottom right, bottom left, top left.
    const QPointF corners[] = {{w, -m}, {w, h}, {-m, h}, {-m, -m}};
    for (Quarter* quarter : quarters_) {
        quarter->setPosition(corners[quarter->Index()]);
        quarter->setSize({w + m, h + m});
        quarter->update();
    }
}

void RingArc::SetEndArea(double radius, double reach) {
    endRadius_ = radius;
    endReach_ = reach;
    PlaceQuarters();
}

unsigned RingArc::QuartersNearEnd(double fill) const {
    if (endReach_ <= 0 || fill <= 0)
        return 0;
    const double angle = fill * 2 * std::numbers::pi; // clockwise from twelve o'clock
    const double dx = endRadius_ * std::sin(angle), dy = -endRadius_ * std::cos(angle);
    const int own = std::clamp(static_cast<int>(fill * 4), 0, 3);
    unsigned quarters = 1u << own;
    // Across the vertical centre line: top right and top left, bottom right and bottom left.
    if (std::abs(dx) < endReach_)
        quarters |= 1u << (3 - own);
    // Across the horizontal one: top right and bottom right, bottom left and top left.
    if (std::abs(dy) < endReach_)
        quarters |= 1u << (own ^ 1);
    return quarters;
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
    const unsigned nearEnd = QuartersNearEnd(before) | QuartersNearEnd(amount);
    for (Quarter* quarter : quarters_) {
        const int q = quarter->Index();
        if (QuarterFill(q, before) != QuarterFill(q, amount))
            quarter->update();
        else if (nearEnd & (1u << q))
            quarter->Touch();
    }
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
    const double outer = radius_ + lineWidth_ / 2 + 1;
    const QRectF bounds(width() / 2 - outer, height() / 2 - outer, outer * 2, outer * 2);
    if (painter->hasClipping() && !painter->clipBoundingRect().intersects(bounds))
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
