#pragma once

#include "table/SeatPosition.h"

#include <QPointF>
#include <QString>

#include <vector>

namespace brivane {

/// Where the seats of a table stand: the oval of 2, 6, 7, 8 or 9 seats in canvas units
/// (measured from the canvas's bottom centre, y up), which side of the screen a position is
/// on, and how the table turns so that one seat comes to the bottom centre. All arithmetic is
/// single precision, as the canvas uses it.
class SeatLayout {
public:
    /// Distance of the top and bottom rows from the canvas edges.
    static constexpr float TopMargin = 290.f;

    /// A layout or the reason there is none.
    struct Result {
        std::vector<QPointF> Positions; ///< index = position number, 0 = bottom centre
        QString Error;                  ///< empty on success
        bool Ok() const { return Error.isEmpty(); }
    };

    /// The positions of a table of `total` seats on a canvas of `width` × `height`, going
    /// clockwise from the bottom centre. Other sizes than 2, 6, 7, 8 and 9 are refused with
    /// the error "不支持游戏人数".
    static Result Vectors(int total, float width, float height);

    /// The side of the screen of a seat standing at `position` on a canvas `height` tall:
    /// the top row is within TopMargin of the top edge.
    static SeatPosition SideOf(QPointF position, float height);

    /// The position number seat `seat` takes when the table of `total` seats is turned so
    /// that `bottomSeat` is at position 0; the seats keep their clockwise order.
    static int RotatedSlot(int seat, int bottomSeat, int total);
};

} // namespace brivane
