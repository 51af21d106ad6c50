/*
 * Checks how a hand rank value from the server is turned into the name of the hand. The category
 * sits above a fixed number of low bits, 20 in the normal table and 12 in the king-three table,
 * and each table names its own categories. CardCodes picks the table by game type, so the same
 * number can name a hand in one room and nothing in another.
 */
#include "cards/CardCodes.h"
#include "cards/KingThreeCardType.h"
#include "cards/NormalCardType.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <climits>

using namespace brivane;

namespace {

// New game types have to be added here by hand, otherwise the room test below does not cover them.
constexpr GameType kAllGameTypes[] = {GameType::Normal,  GameType::SNG,       GameType::MTT,
                                      GameType::SixPlus, GameType::KingThree, GameType::Omaha};

struct Named {
    int category;
    const char* name;
};

} // namespace

TEST(CardType, NormalTableNamesEveryCategoryWhateverTheLowBits) {
    const Named names[] = {
        {1, "高牌"}, {2, "一对"}, {3, "两对"}, {4, "三条"},   {5, "顺子"},
        {6, "同花"}, {7, "葫芦"}, {8, "四条"}, {9, "同花顺"}, {10, "皇家同花顺"},
    };
    const NormalCardType table;
    for (const auto& n : names) {
        // The extremes show that the low bits are cut off and not rounded: (2 << 20) | 0xFFFFF is
        // still category 2.
        for (const int low : {0, 0x12345, 0xFFFFF}) {
            SCOPED_TRACE(n.category);
            EXPECT_EQ(table.GetCardDesc((n.category << 20) | low), QString::fromUtf8(n.name));
        }
    }
}

// The order differs from the normal table: with three cards a straight ranks above a flush, so 3
// is the flush and 4 the straight.
TEST(CardType, KingThreeTableNamesEveryCategoryWhateverTheLowBits) {
    const Named names[] = {
        {1, "高牌"}, {2, "一对"}, {3, "同花"}, {4, "顺子"}, {5, "同花顺"}, {6, "豹子"},
    };
    const KingThreeCardType table;
    for (const auto& n : names) {
        for (const int low : {0, 0x123, 0xFFF}) {
            SCOPED_TRACE(n.category);
            EXPECT_EQ(table.GetCardDesc((n.category << 12) | low), QString::fromUtf8(n.name));
        }
    }
}

TEST(CardType, ValuesWithoutANamedCategoryNameNothing) {
    test::LogCapture quiet;
    const NormalCardType normal;
    const KingThreeCardType kingThree;
    // The edges on both sides of the named range: (1 << 20) - 1 is still category 0, and 11 << 20
    // is the first one past the last name. Negative values must not be used as an index.
    for (const int val : {0, 1, (1 << 20) - 1, 11 << 20, 0x7FFFFFFF, -1, INT_MIN}) {
        SCOPED_TRACE(val);
        EXPECT_TRUE(normal.GetCardDesc(val).isEmpty());
    }
    for (const int val : {0, (1 << 12) - 1, 7 << 12, 9 << 20, -1, INT_MIN}) {
        SCOPED_TRACE(val);
        EXPECT_TRUE(kingThree.GetCardDesc(val).isEmpty());
    }
}

// Category 0 means that there is no hand to name, whatever the low bits say, and is not worth a
// log line. A category above the table is reported with the full value.
TEST(CardType, OnlyAnUnknownNonZeroCategoryIsLogged) {
    const NormalCardType normal;
    test::LogCapture log;
    normal.GetCardDesc(0);
    normal.GetCardDesc(0xFFFFF);
    EXPECT_TRUE(log.Lines().isEmpty());
    normal.GetCardDesc(11 << 20);
    EXPECT_TRUE(log.Contains(QStringLiteral("hand rank value %1 has no named category").arg(11 << 20)));
}

TEST(CardType, OnlyKingThreeRoomsReadTheThreeCardTable) {
    test::LogCapture quiet;
    for (const GameType type : kAllGameTypes) {
        SCOPED_TRACE(int(type));
        const bool kingThree = type == GameType::KingThree;
        EXPECT_EQ(CardCodes::cardType(type)->Digit(), kingThree ? 12 : 20);
        // 6 << 12 is category 6 with a shift of 12 but category 0 with a shift of 20. The other
        // way round, (9 << 20) | 7 gives 2304 in the three-card table, which has no such name.
        EXPECT_EQ(CardCodes::GetCardDesc(6 << 12, type), kingThree ? QStringLiteral("豹子") : QString());
        EXPECT_EQ(CardCodes::GetCardDesc((9 << 20) | 7, type), kingThree ? QString() : QStringLiteral("同花顺"));
    }
}
