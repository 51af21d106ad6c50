/*
 * Announces the session as connected on construction, loads six-seat rooms by pushing "look", and
 * makes seat views on first use, keeping them by index.
 */
#include "PlayersWorld.h"

#include "ui/toolkit/G.h"

namespace brivane::test {

PlayersWorld::PlayersWorld() {
    Connected();
}

void PlayersWorld::Look(const std::map<int, QJsonObject>& gamers, QJsonObject extra) {
    Push("look", Room(6, gamers, std::move(extra)));
}

Seat& PlayersWorld::SeatAt(int index) {
    auto& seat = seats_[index];
    if (!seat) {
        seat = std::make_unique<Seat>(G::UICvs());
        seat->Init(index, {0, 400});
    }
    return *seat;
}

} // namespace brivane::test
