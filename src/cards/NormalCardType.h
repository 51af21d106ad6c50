#pragma once

#include "cards/CardType.h"

namespace brivane {

/// Five-card hand categories, used by every game type except king_three (cash games, SNG,
/// MTT, short deck and omaha). The category is the rank value shifted right by 20.
class NormalCardType final : public CardType {
public:
    /// Category codes of the server's rank value.
    enum class Type : int {
        High = 1,
        Pair = 2,
        TwoPair = 3,
        Three = 4,
        Straight = 5,
        Flush = 6,
        FullHouse = 7,
        Four = 8,
        StraightFlush = 9,
        RoyalFluash = 10,
    };

    int Digit() const override { return 20; }
    QMap<int, QString> TypeMap() const override;
    /// Needs exactly five cards. High card lights nothing; pair, two pair, three and four of a
    /// kind light only the cards of their sets (kickers stay unlit); every other category,
    /// 0 included, lights all five in order.
    QList<int> ExtractHighlightCards(const QList<int>& maxFive, int maxFiveRank) const override;
};

} // namespace brivane
