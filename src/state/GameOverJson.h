#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>

namespace brivane {

/// One player's result of a hand, an entry of the "scorelist" of "gameover".
struct GameOverJson {
    QList<int> cards;       ///< "cards": the cards shown
    int prize = 0;          ///< "prize": chips won back
    int chips = 0;          ///< "chips": chips put in
    QString uid;            ///< "uid"
    int seat = -1;          ///< "seat"
    bool bury_card = false; ///< "bury_card" = 1
    int maxFiveRank = 0;    ///< "maxFiveRank": rank value of the best hand

    /// Reads a result object; missing keys read as neutral values.
    static GameOverJson FromJson(const QJsonObject& o);
    /// Net result of the hand: `prize` − `chips` (in 64 bits: both are the server's ints).
    std::int64_t Gain() const { return std::int64_t{prize} - chips; }

    bool operator==(const GameOverJson&) const = default;
};

} // namespace brivane
