/*
 * Turns the room's live state into one JSON object, which the automation channel returns for its
 * "state" verb. From reads the shared fields itself and hands each seated player to PlayerJson,
 * which uses Ints for cards and Result for the outcome of a hand. Everything is copied at the
 * moment of the call, so later changes do not reach the object.
 */
#include "ui/automation/RoomStateJson.h"

#include "state/GameData.h"
#include "state/Player.h"

#include <QJsonArray>

namespace brivane {

namespace {
// Takes any container whose elements convert to int and keeps their order; an empty one gives an
// empty array.
template <typename List> QJsonArray Ints(const List& list) {
    QJsonArray out;
    for (int v : list)
        out.append(v);
    return out;
}

QJsonValue Result(const std::optional<GameOverJson>& over) {
    // Without a result the value is null, so the "OverData" key is present either way.
    if (!over)
        return QJsonValue::Null;
    return QJsonObject{{"cards", Ints(over->cards)},
                       {"prize", over->prize},
                       {"chips", over->chips},
                       {"uid", over->uid},
                       {"seat", over->seat},
                       {"bury_card", over->bury_card},
                       {"maxFiveRank", over->maxFiveRank}};
}

QJsonObject PlayerJson(const Player& p) {
    return QJsonObject{{"Uid", p.Uid},
                       {"Name", p.Name},
                       {"Bankroll", p.Bankroll.Value()},
                       {"PrChips", p.PrChips.Value()},
                       {"ActState", int(p.ActState.Value())},
                       {"Cards", Ints(p.Cards.Value())},
                       {"InGame", p.InGame},
                       {"OverData", Result(p.OverData.Value())}};
}
} // namespace

QJsonObject RoomStateJson::From(const GameData& data) {
    QJsonArray pots;
    for (const QJsonObject& pot : data.Pots)
        pots.append(pot);
    QJsonObject players;
    // Seats whose pointer is null are left out. JSON keys are text and QJsonObject sorts them as
    // such, so seat "10" comes before seat "2".
    for (const auto& [seat, player] : data.Players)
        if (player)
            players.insert(QString::number(seat), PlayerJson(*player));
    // Enum values go out as plain numbers, so renumbering an enum changes what a driver reads.
    return QJsonObject{{"Room", data.Room.Value()},
                       {"Uid", data.Uid},
                       {"MySeat", data.MySeat()},
                       {"Coins", data.Coins},
                       {"Type", int(data.Type.Value())},
                       {"BB", data.BB},
                       {"Pot", data.Pot.Value()},
                       {"Pots", pots},
                       {"PublicCards", Ints(data.PublicCards)},
                       {"DealerSeat", data.DealerSeat.Value()},
                       {"GameStarted", data.GameStarted.Value()},
                       {"LeftTime", data.LeftTime.Value()},
                       {"InsuranceState", data.InsuranceState.Value()},
                       {"SelfState", int(data.SelfState.Value())},
                       {"Ante", data.Ante.Value()},
                       {"Players", players}};
}

} // namespace brivane
