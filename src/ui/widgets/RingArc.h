#pragma once

#include <QColor>
#include <QQuickItem>

#include <array>

class QPainter;

namespace brivane::ui {

/// A ring drawn clockwise from twelve o'clock over `fillAmount` (0..1) of its turn, with round
/// ends. Painted, not a path item, and in four quarters: as the ring empties, a step repaints
/// only the quarter its end is in, a small picture of a quarter of the ring's height.
class RingArc : public QQuickItem {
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

    /// Draws the whole ring with `painter`, in this item's coordinates.
    void Paint(QPainter* painter) const;

    /// What moves with the ring's end (the sparks at its head) stays within `reach` of the
    /// point `radius` from the centre at the end's angle. The quarters reach out around it and
    /// are redrawn with the end, so that a step of the ring changes one rectangle of the
    /// window: the renderer then blends what lies under it in plain rows instead of through
    /// a clip of many small pieces.
    void SetEndArea(double radius, double reach);

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    class Quarter;
    /// What quarter `q` shows of the ring at `fill`: the fill within the quarter's arc and the
    /// ends' caps that reach into it.
    double QuarterFill(int q, double fill) const;
    void PlaceQuarters();
    /// The quarters (bits 0..3) that the end area touches with the ring at `fill`.
    unsigned QuartersNearEnd(double fill) const;

    double radius_;
    double lineWidth_;
    double endRadius_ = 0;
    double endReach_ = 0;
    double fill_ = 1;
    QColor color_{0x69, 0xF0, 0xAE};
    std::array<Quarter*, 4> quarters_{};
};

} // namespace brivane::ui
