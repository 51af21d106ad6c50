#pragma once

#include <QPointF>

namespace brivane {

/// One swipe on the table: its length in canvas units and its main direction.
struct Swipe {
    enum class Direction { None, Left, Right, Up, Down };

    double Length = 0;
    Direction Dir = Direction::None;

    /// The swipe from `from` to `to` (canvas units, y up). The direction is the axis the
    /// finger moved farther along (horizontal on a tie); no movement has no direction.
    static Swipe Between(QPointF from, QPointF to);
};

} // namespace brivane
