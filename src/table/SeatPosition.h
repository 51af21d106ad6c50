#pragma once

namespace brivane {

/// The side of the screen a seat is on after the table has been turned. Player views, bet
/// stacks, the dealer button and the action badge place themselves by it.
enum class SeatPosition : int {
    Top = 0,
    TopLeft = 1,
    TopRight = 2,
    Left = 3,
    Right = 4,
    Bottom = 5,
};

} // namespace brivane
