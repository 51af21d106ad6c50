#pragma once

#include <QString>

namespace brivane {

/// Whose turn it is at the table: the uid the seat receiving the turn writes (the seat
/// views' class-wide `CurrentUid`). Lives for the process and is only replaced.
class CurrentTurn {
public:
    static inline QString Uid;

    /// The turn is the local user's (`GameData::Uid`, never an empty uid).
    static bool IsMine();
};

} // namespace brivane
