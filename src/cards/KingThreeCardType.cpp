/*
 * Names the three-card hand categories and picks the cards to highlight for them, using the shared
 * grouping helpers of CardType.
 */
#include "cards/KingThreeCardType.h"

namespace brivane {

QMap<int, QString> KingThreeCardType::TypeMap() const {
    return {
        {int(Type::High), QStringLiteral("高牌")},
        {int(Type::Pair), QStringLiteral("一对")},
        {int(Type::Fluash), QStringLiteral("同花")},
        {int(Type::Straight), QStringLiteral("顺子")},
        {int(Type::StraightFlush), QStringLiteral("同花顺")},
        {int(Type::Three), QStringLiteral("豹子")},
    };
}

QList<int> KingThreeCardType::ExtractHighlightCards(const QList<int>& maxFive, int maxFiveRank) const {
    if (maxFive.size() != 3)
        return {};
    switch (Category(maxFiveRank)) {
    case int(Type::High):
        return {};
    case int(Type::Pair):
        return extractSome(maxFive);
    // Category 0 and unknown codes land here too, so three cards without a named category all
    // light up.
    default:
        return allIndices(maxFive);
    }
}

} // namespace brivane
