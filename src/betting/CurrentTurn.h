#pragma once

#include <QString>

namespace brivane {

/// Whose turn it is at the table, as the room state knows it (`GameData::TurnUid`, kept by
/// the reducers from "moveturn" and the turn a snapshot restores).
class CurrentTurn {
public:
    /// The uid whose turn it is; empty before the first turn or without a room state.
    static QString Uid();

    /// The turn is the local user's (`GameData::Uid`, never an empty uid).
    static bool IsMine();
};

} // namespace brivane
