#pragma once

#include <QString>

namespace brivane {

/// Whose turn it is at the table: the uid the seat receiving the turn writes (the seat
/// views' class-wide `CurrentUid`), kept in the room state (`GameData::TurnUid`) so that it
/// lasts as long as the room state and goes with it.
class CurrentTurn {
public:
    /// The uid whose turn it is; empty before the first turn or without a room state.
    static QString Uid();
    /// The seat that receives the turn names its player.
    static void Set(const QString& uid);

    /// The turn is the local user's (`GameData::Uid`, never an empty uid).
    static bool IsMine();
};

} // namespace brivane
