#pragma once

namespace brivane {

/// Puts the own and the opponent seat views in the table's seats: the local user's record
/// gets PlayerSelf, everybody else PlayerOppo (through `TableHooks::SpawnPlayerView`).
class PlayerViews {
public:
    /// Fills the table's hook; the program calls it once at start-up.
    static void Install();
};

} // namespace brivane
