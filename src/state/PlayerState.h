#pragma once

namespace brivane {

/// A seated player's state as the server sends it in "gamer_state". The local player's
/// state starts at 0, which names no member.
enum class PlayerState : int {
    Waiting = 1,  ///< seated, waiting for the next hand
    Auditing = 2, ///< buy-in waiting for the owner's approval
    Normal = 3,   ///< playing
    Reserve = 4,  ///< seat reserved while away
    Hanging = 5,  ///< sitting out
};

} // namespace brivane
