#pragma once

namespace brivane {

/// The room's game variant. The numeric values are fixed: other parts of the program and the
/// host compare against them.
enum class GameType : int {
    Normal = 0,    ///< club cash game
    SNG = 1,       ///< sit-and-go tournament ("sng")
    MTT = 2,       ///< multi-table tournament ("mtt")
    SixPlus = 3,   ///< short deck ("six_plus")
    KingThree = 4, ///< three-card hand categories ("king_three")
    Omaha = 5,     ///< four hole cards ("omaha")
};

} // namespace brivane
