#pragma once

#include "table/Controller.h"

#include <memory>

namespace brivane {

class Player;
class Seat;
namespace ui {
class PooledView;
}

/// The views of the seated players: the local user's record gets the own seat view
/// (PlayerSelf), everybody else the opponent seat view (PlayerOppo).
class PlayerViews {
public:
    /// Takes the view for `player` from the pool under `seat` and binds it; nullptr without a
    /// pool.
    static ui::PooledView* Spawn(const std::shared_ptr<Player>& player, Seat& seat);
    /// Makes "PlayerSelf" and "PlayerOppo" known to the pool and returns the spawner the table
    /// is made with (`Controller table(PlayerViews::Install());`). Calling it again changes
    /// nothing.
    static Controller::PlayerViewSpawner Install();
    /// Makes an opponent's view ahead, in the pool, unless one was made already: the first one
    /// costs several times the others (its pictures and fonts are loaded with it), and the
    /// table can make it while it waits for the room.
    static void Prepare();
};

} // namespace brivane
