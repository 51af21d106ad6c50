#pragma once

#include "state/Player.h"
#include "table/Seat.h"
#include "table/TableWorld.h"

#include <map>
#include <memory>

namespace brivane::test {

/// The player views on their own, without the table: the session logged in as "me" and seat
/// views made on demand.
class PlayersWorld : public TableWorld {
protected:
    PlayersWorld();

    /// A 6-seat cash room with these players, loaded through "look".
    void Look(const std::map<int, QJsonObject>& gamers, QJsonObject extra = {});
    /// The seat view of seat `index` (made on first use).
    Seat& SeatAt(int index);
    std::shared_ptr<Player> PlayerAt(int index) { return data.Players.Get(index); }

private:
    std::map<int, std::unique_ptr<Seat>> seats_;
};

} // namespace brivane::test
