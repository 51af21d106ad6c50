#pragma once

#include <QJsonObject>

namespace brivane {

class GameData;

/// The room state as JSON for the automation channel: "Room", "Uid", "MySeat", "Coins",
/// "Type", "BB", "Pot", "Pots", "PublicCards", "DealerSeat", "GameStarted", "LeftTime",
/// "InsuranceState" and "Players" keyed by seat ("Uid", "Name", "Bankroll", "PrChips",
/// "ActState", "Cards", "InGame", "OverData" — null until the hand result). The session id
/// and the pin are never part of it.
class RoomStateJson {
public:
    static QJsonObject From(const GameData& data);
};

} // namespace brivane
