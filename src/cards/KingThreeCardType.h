#pragma once

#include "cards/CardType.h"

namespace brivane {

/// Three-card hand categories of king_three rooms. The category is the rank value shifted
/// right by 12.
class KingThreeCardType final : public CardType {
public:
    /// Category codes of the server's rank value.
    enum class Type : int {
        High = 1,
        Pair = 2,
        Fluash = 3,
        Straight = 4,
        StraightFlush = 5,
        Three = 6,
    };

    int Digit() const override { return 12; }
    QMap<int, QString> TypeMap() const override;
    /// Needs exactly three cards. High card lights nothing; a pair lights its two cards;
    /// every other category lights all three in order.
    QList<int> ExtractHighlightCards(const QList<int>& maxFive, int maxFiveRank) const override;
};

} // namespace brivane
