#include "betting/BuyInRange.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace brivane;

namespace {

struct RangeCase {
    int bb;
    QList<int> multiples;
    int bankroll;
    std::optional<std::pair<int, int>> range; // (min, max); none: the slider is left alone
};

class BuyInRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(BuyInRangeTest, KeepsTheBankrollInsideTheRoomsRange) {
    const RangeCase& c = GetParam();
    const auto range = BuyInRange::For(c.bb, c.multiples, c.bankroll);
    ASSERT_EQ(range.has_value(), c.range.has_value());
    if (range) {
        EXPECT_EQ(range->Min, c.range->first);
        EXPECT_EQ(range->Max, c.range->second);
        EXPECT_EQ(range->Unit, c.bb * 100);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, BuyInRangeTest,
    ::testing::Values(RangeCase{100, {1, 4}, 0, {{10000, 40000}}},
                      // Short of the minimum by half a unit: one unit.
                      RangeCase{100, {2, 4}, 15000, {{10000, 30000}}}, RangeCase{100, {2, 4}, 0, {{20000, 40000}}},
                      // Above the minimum: one unit up to the top.
                      RangeCase{100, {1, 4}, 25000, {{10000, 20000}}}, RangeCase{100, {1, 4}, 39999, {{10000, 10000}}},
                      // At or above the largest buy-in: nothing to buy.
                      RangeCase{100, {1, 4}, 40000, std::nullopt}, RangeCase{100, {1, 4}, 55000, std::nullopt},
                      RangeCase{50, {1, 2}, 0, {{5000, 10000}}},
                      // Large blinds do not overflow the arithmetic.
                      RangeCase{1000000, {1, 20}, 0, {{100000000, 2000000000}}}));

TEST(BuyInRangeTest, RoomValuesThatMakeNoRangeAreLogged) {
    test::LogCapture log;
    EXPECT_FALSE(BuyInRange::For(0, {1, 4}, 0));
    EXPECT_FALSE(BuyInRange::For(100, {1}, 0));
    EXPECT_FALSE(BuyInRange::For(100, {4, 1}, 0));
    EXPECT_FALSE(BuyInRange::For(10000000, {1, 400}, 0));
    EXPECT_TRUE(log.Contains("no buy-in range for big blind 100 and multiples 4..1"));
    EXPECT_TRUE(log.Contains("beyond the chip limit"));
}

struct SnapCase {
    double value;
    std::optional<int> taken;
};

class BuyInSnapTest : public ::testing::TestWithParam<SnapCase> {};

// Slider 10000..30000 in units of 10000.
TEST_P(BuyInSnapTest, SnapsToWholeUnitsInsideTheSlider) {
    const BuyInRange range{10000, 30000, 10000};
    EXPECT_EQ(range.Snap(GetParam().value), GetParam().taken);
}

INSTANTIATE_TEST_SUITE_P(Values, BuyInSnapTest,
                         ::testing::Values(SnapCase{15000, 20000}, SnapCase{14999, 10000}, SnapCase{24000, 20000},
                                           SnapCase{30000, 30000},
                                           // Above the maximum after snapping: ignored.
                                           SnapCase{35000, std::nullopt}, SnapCase{34999, 30000},
                                           // Below the minimum: the slider stays at its minimum.
                                           SnapCase{3000, 10000}, SnapCase{0, 10000}, SnapCase{-500, 10000}));

TEST(BuyInRangeTest, MultipleIsTheAmountInUnits) {
    const BuyInRange range{10000, 30000, 10000};
    EXPECT_DOUBLE_EQ(range.Multiple(20000), 2.0);
}

} // namespace
