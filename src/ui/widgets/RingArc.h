#pragma once

#include <QColor>
#include <QQuickPaintedItem>

namespace brivane::ui {

/// A ring drawn clockwise from twelve o'clock over `fillAmount` (0..1) of its turn, with round
/// ends. Painted, not a path item: moving it repaints one small picture, where a path is
/// tessellated again and costs the window a second render.
class RingArc : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(double fillAmount READ FillAmount WRITE SetFillAmount)
    Q_PROPERTY(QColor color READ Color WRITE SetColor)

public:
    /// Fills `parent`; the ring's centre line has `radius`, its stroke `lineWidth`.
    RingArc(QQuickItem* parent, double radius, double lineWidth);

    double FillAmount() const { return fill_; }
    void SetFillAmount(double amount);
    QColor Color() const { return color_; }
    void SetColor(const QColor& color);

    void paint(QPainter* painter) override;

private:
    double radius_;
    double lineWidth_;
    double fill_ = 1;
    QColor color_{0x69, 0xF0, 0xAE};
};

} // namespace brivane::ui
