#pragma once

#include "betting/CurrentTurn.h"
#include "state/Player.h"
#include "table/Seat.h"
#include "table/TableWorld.h"

#include <map>
#include <memory>

namespace brivane::test {

/// The table's test world for the player views: the session logged in as "me", seat views
/// made on demand, and a check that the player templates wrote no QML warning.
class PlayersWorld : public TableWorld {
protected:
    PlayersWorld();
    ~PlayersWorld() override;

    /// A 6-seat cash room with these players, loaded through "look".
    void Look(const std::map<int, QJsonObject>& gamers, QJsonObject extra = {});
    /// The seat view of seat `index` (made on first use).
    Seat& SeatAt(int index);
    std::shared_ptr<Player> PlayerAt(int index) { return data.Players.Get(index); }
    /// "args" of the last remote call.
    QJsonObject LastCallArgs() const {
        return socket && !socket->rpcs.isEmpty() ? socket->rpcs.last().value("args").toObject() : QJsonObject{};
    }
    /// The sounds played so far.
    const QStringList& Sounds() const { return sounds.Played; }

private:
    std::map<int, std::unique_ptr<Seat>> seats_;
};

} // namespace brivane::test
