/*
 * Decides which seat view a player gets by asking the shared GameData about the player's uid, and
 * gives the pool both templates.
 */
#include "table/players/PlayerViews.h"

#include "state/GameData.h"
#include "state/Player.h"
#include "table/players/PlayerOppo.h"
#include "table/players/PlayerSelf.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PoolMan.h"

namespace brivane {

ui::PooledView* PlayerViews::Spawn(const std::shared_ptr<Player>& player, Seat& seat) {
    if (GameData::Shared().IsMe(player->Uid))
        return PlayerSelf::Init(player, seat);
    return PlayerOppo::Init(player, seat);
}

Controller::PlayerViewSpawner PlayerViews::Install() {
    ui::ObjectsPool::RegisterTemplate(PlayerSelf::Template());
    ui::ObjectsPool::RegisterTemplate(PlayerOppo::Template());
    // Spawn is static, so the spawner holds no object that would have to outlive the table.
    return &Spawn;
}

void PlayerViews::Prepare() {
    ui::PoolMan::Prepare(PlayerOppo::Template(), 1);
}

} // namespace brivane
