/*
 * Names the five-card hand categories and decides, from the category alone, whether none, some or
 * all cards of a best hand are highlighted.
 */
#include "cards/NormalCardType.h"

namespace brivane {

QMap<int, QString> NormalCardType::TypeMap() const {
    return {
        {int(Type::High), QStringLiteral("高牌")},
        {int(Type::Pair), QStringLiteral("一对")},
        {int(Type::TwoPair), QStringLiteral("两对")},
        {int(Type::Three), QStringLiteral("三条")},
        {int(Type::Straight), QStringLiteral("顺子")},
        {int(Type::Flush), QStringLiteral("同花")},
        {int(Type::FullHouse), QStringLiteral("葫芦")},
        {int(Type::Four), QStringLiteral("四条")},
        {int(Type::StraightFlush), QStringLiteral("同花顺")},
        {int(Type::RoyalFluash), QStringLiteral("皇家同花顺")},
    };
}

QList<int> NormalCardType::ExtractHighlightCards(const QList<int>& maxFive, int maxFiveRank) const {
    if (maxFive.size() != 5)
        return {};
    switch (Category(maxFiveRank)) {
    case int(Type::High):
        return {};
    case int(Type::Pair):
    case int(Type::TwoPair):
    case int(Type::Three):
    case int(Type::Four):
        // With K K 9 9 4 the two kings and two nines come back and the 4 stays unlit. A full house
        // needs no grouping, as all five of its cards belong to a set.
        return extractSome(maxFive);
    default:
        return allIndices(maxFive);
    }
}

} // namespace brivane
