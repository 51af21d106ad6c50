#include "table/TableGeometry.h"

#include <algorithm>

namespace brivane {

QPointF TableGeometry::BetOffset(SeatPosition side) {
    switch (side) {
    case SeatPosition::Top:
    case SeatPosition::TopLeft:
    case SeatPosition::TopRight:
        // Just under the plate: further down, the two top seats' bets of 7- and 9-seat tables
        // would run into the upper side seats' bets and badges.
        return {0, -110};
    case SeatPosition::Left:
        return {136, 20};
    case SeatPosition::Right:
        return {-136, 20};
    case SeatPosition::Bottom:
        break;
    }
    // The own hole cards stand right of the own seat: its bet goes above the avatar.
    return {0, 120};
}

QPointF TableGeometry::DealerOffset(SeatPosition side) {
    // Right of the own seat are its hole cards, under it the action panel: the button
    // stands at its upper left, clear of the badge on its left.
    if (side == SeatPosition::Bottom)
        return {-100, 60};
    // A side seat's button stands at the avatar's outer lower corner, above the stack plate
    // and clear of the window's edge: towards the table it would land on the board of 8- and
    // 9-seat tables.
    if (side == SeatPosition::Left)
        return {-60, 20};
    if (side == SeatPosition::Right)
        return {60, 20};
    return {90, -65};
}

namespace {
// The badge's inner edge: just outside the turn ring (radius 66) and the card backs that
// peek out from behind an opponent's avatar.
constexpr double kBadgeInnerEdge = 72;
// Between a side seat's bet stack (from the seat's centre up) and the dealer button (from
// 41 below it down).
constexpr double kBadgeHeight = -18;

// The row of 8- and 9-seat tables stands between the lowest side seats' bets and the
// badges of the side seats at mid-height; everywhere else it is full size at the middle.
// The row stands midway between the middle seats' shown cards and the lower seats', and is
// narrow enough to pass between the lower side seats' face-down pairs.
constexpr double kCrowdedCardScale = 0.66;
constexpr QPointF kCards{0, -10}, kCrowdedCards{0, -81};
// The notes' top edge 8 under the row.
constexpr QPointF kNotes{0, -155}, kCrowdedNotes{0, -207};
} // namespace

TableGeometry::BadgePlacement TableGeometry::Badge(SeatPosition side) {
    // Seats on the left of the table and at its top right carry the badge on their right.
    const bool right = side == SeatPosition::TopRight || side == SeatPosition::Left;
    return {QPointF(right ? kBadgeInnerEdge : -kBadgeInnerEdge, kBadgeHeight), QPointF(right ? 0 : 1, 0.5), right};
}

namespace {
// The shown cards start just outside the avatar (radius 54); the backs overlap its corner.
constexpr double kCardsInnerEdge = 68;
constexpr QPointF kBacks{70, 30};
// Side seats above the middle lift their cards a little and those below lower them: on 8-
// and 9-seat tables the middle seat's cards end above the board and the lower seat's start
// below it, a few units clear.
constexpr double kSideCardsHeight = 6, kLowSideCardsHeight = -4;
// The name's centre from the row's inner edge, and from the row's middle line (half a
// card and half the banner).
constexpr double kBannerAcross = 58;
constexpr double kBannerHeight = 54;
} // namespace

TableGeometry::HandPlacement TableGeometry::Hand(SeatPosition side, bool belowMiddle) {
    const bool top = side == SeatPosition::Top || side == SeatPosition::TopLeft || side == SeatPosition::TopRight;
    const double cardsSide = side == SeatPosition::Right || side == SeatPosition::TopLeft ? -1 : 1;
    const double backsSide = side == SeatPosition::Right ? -1 : 1;
    const double cardsY = top ? 0 : belowMiddle ? kLowSideCardsHeight : kSideCardsHeight;
    HandPlacement hand;
    hand.Backs = {backsSide * kBacks.x(), kBacks.y()};
    hand.Cards = {cardsSide * kCardsInnerEdge, cardsY};
    hand.CardsPivot = {cardsSide > 0 ? 0.0 : 1.0, 0.5};
    hand.Banner = {cardsSide * (kCardsInnerEdge + kBannerAcross),
                   cardsY + (belowMiddle ? -kBannerHeight : kBannerHeight)};
    return hand;
}

TableGeometry::PotPlacement TableGeometry::PotArea(int seats) {
    // Under the upper side seats' badges and cards, above the board (or, at mid-height, the
    // hand names), between the side seats' stack plates; the total stands between the upper
    // side seats' cards. Two rows of four plates fit at nine tenths of their size.
    if (seats >= 8)
        return {{0, 65}, {0, 2}, {400, 72}};
    return {{0, 36}, {0, -24}, {400, 68}};
}

TableGeometry::PotGrid TableGeometry::FitPots(int count, QSizeF box) {
    PotGrid best;
    if (count <= 0)
        return best;
    best.Scale = 0;
    for (int perRow = 1; perRow <= count; ++perRow) {
        const int rows = (count + perRow - 1) / perRow;
        const double width = perRow * PotPill.width() + (perRow - 1) * PotGapX;
        const double height = rows * PotPill.height() + (rows - 1) * PotGapY;
        const double scale = std::min({1.0, box.width() / width, box.height() / height});
        if (scale > best.Scale + 1e-9)
            best = {perRow, scale};
    }
    return best;
}

TableGeometry::BoardPlacement TableGeometry::Board(int seats) {
    if (seats >= 8)
        return {kCrowdedCards, kCrowdedCardScale, kCrowdedNotes};
    return {kCards, 1, kNotes};
}

} // namespace brivane
