#pragma once

namespace brivane {

/// The last action of a player in the current hand, shown by the seat's badge.
enum class ActionState : int {
    None = 0,
    Fold = 1,
    Check = 2,
    Allin = 3,
    Call = 4,
    Raise = 5,
    Straddle = 6,
    TonicBlind = 7,
    BuryCard = 8,
};

} // namespace brivane
