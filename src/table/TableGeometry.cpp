#include "table/TableGeometry.h"

namespace brivane {

QPointF TableGeometry::BetOffset(SeatPosition side) {
    switch (side) {
    case SeatPosition::Top:
    case SeatPosition::TopLeft:
    case SeatPosition::TopRight:
        return {0, -180};
    case SeatPosition::Left:
        return {136, 20};
    case SeatPosition::Right:
        return {-136, 20};
    case SeatPosition::Bottom:
        break;
    }
    return {136, 0};
}

QPointF TableGeometry::DealerOffset(SeatPosition side) {
    return {side == SeatPosition::Right ? -90.0 : 90.0, -65};
}

TableGeometry::BadgePlacement TableGeometry::Badge(SeatPosition side) {
    const bool mirrored = side == SeatPosition::TopRight || side == SeatPosition::Left;
    return {QPointF(mirrored ? 64 : -64, -48), mirrored};
}

} // namespace brivane
