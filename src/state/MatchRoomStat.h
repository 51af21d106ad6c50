#pragma once

namespace brivane {

/// The status of a tournament room ("match_room_status").
enum class MatchRoomStat : int {
    Default = 0,
    WaitingStart = 5,
    Rest = 10, ///< half-time break
    WaitingFinal = 15,
};

} // namespace brivane
