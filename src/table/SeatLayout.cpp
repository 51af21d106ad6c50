/*
 * Computes seat positions, the screen side of a position and the slot a seat takes after a turn,
 * all from the arguments alone with no stored state. Vectors and SideOf share TopMargin, so the
 * top row that Vectors builds is the row SideOf recognises.
 */
#include "table/SeatLayout.h"

namespace brivane {

SeatLayout::Result SeatLayout::Vectors(int total, float width, float height) {
    const float y0 = TopMargin + 20.f;
    const float yT = height - TopMargin;
    // Four equal steps from the bottom row to the top one: a height of 1920 gives y0 = 310, yT =
    // 1630 and c = 330, so side seats stand at 640, 970 and 1300.
    const float c = (yT - y0) / 4.f;
    const float xL = 100.f - width / 2.f;
    const float xR = width / 2.f - 100.f;
    const float xQ = (width - 200.f) / 6.f;
    const auto p = [](float x, float y) { return QPointF(x, y); };

    switch (total) {
    case 2:
        return {{p(0, y0), p(0, yT)}, {}};
    case 6:
        return {{p(0, y0), p(xL, y0 + c), p(xL, y0 + 3 * c), p(0, yT), p(xR, y0 + 3 * c), p(xR, y0 + c)}, {}};
    case 7:
        return {{p(0, y0), p(xL, y0 + c), p(xL, y0 + 3 * c), p(-xQ, yT), p(xQ, yT), p(xR, y0 + 3 * c), p(xR, y0 + c)},
                {}};
    case 8:
        return {{p(0, y0), p(xL, y0 + c), p(xL, y0 + 2 * c), p(xL, y0 + 3 * c), p(0, yT), p(xR, y0 + 3 * c),
                 p(xR, y0 + 2 * c), p(xR, y0 + c)},
                {}};
    case 9:
        return {{p(0, y0), p(xL, y0 + c), p(xL, y0 + 2 * c), p(xL, y0 + 3 * c), p(-xQ, yT), p(xQ, yT),
                 p(xR, y0 + 3 * c), p(xR, y0 + 2 * c), p(xR, y0 + c)},
                {}};
    default:
        return {{}, QStringLiteral("不支持游戏人数")};
    }
}

SeatPosition SeatLayout::SideOf(QPointF position, float height) {
    const auto x = static_cast<float>(position.x());
    const auto y = static_cast<float>(position.y());
    if (height - y <= TopMargin) {
        if (x < 0)
            return SeatPosition::TopLeft;
        return x > 0 ? SeatPosition::TopRight : SeatPosition::Top;
    }
    if (x < 0)
        return SeatPosition::Left;
    return x > 0 ? SeatPosition::Right : SeatPosition::Bottom;
}

int SeatLayout::RotatedSlot(int seat, int bottomSeat, int total) {
    if (total <= 0)
        return 0;
    // In C++ the remainder keeps the dividend's sign, so total is added before the second one:
    // seat 1 with bottomSeat 4 of 6 gives -3, then 3.
    return ((seat - bottomSeat) % total + total) % total;
}

} // namespace brivane
