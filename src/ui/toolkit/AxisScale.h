#pragma once

#include <QPointF>
#include <QQuickItem>

namespace brivane::ui {

/// A scale transform with separate horizontal and vertical factors about an origin in the
/// item's own coordinates (a card flip scales only horizontally). One per item at most,
/// created on first use and found again by its object name.
class AxisScale final : public QQuickTransform {
    Q_OBJECT
public:
    /// The item's scale transform, created and attached when `create` and none exists yet.
    static AxisScale* Of(QQuickItem* item, bool create);

    QPointF Factors() const { return factors_; }
    void SetFactors(QPointF factors);
    void SetOrigin(QPointF origin);

    void applyTo(QMatrix4x4* matrix) const override;

private:
    explicit AxisScale(QQuickItem* item);

    QPointF factors_{1, 1};
    QPointF origin_;
};

} // namespace brivane::ui
