#include "table/players/PlayerViews.h"

#include "state/GameData.h"
#include "state/Player.h"
#include "table/TableHooks.h"
#include "table/players/PlayerOppo.h"
#include "table/players/PlayerSelf.h"

namespace brivane {

void PlayerViews::Install() {
    TableHooks::Shared().SpawnPlayerView = [](const std::shared_ptr<Player>& player, Seat& seat) -> ui::PooledView* {
        if (GameData::Shared().IsMe(player->Uid))
            return PlayerSelf::Init(player, seat);
        return PlayerOppo::Init(player, seat);
    };
}

} // namespace brivane
