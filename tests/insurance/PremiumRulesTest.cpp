/*
 * Checks the arithmetic of an insurance premium in tables of worked cases: the odds for a number
 * of outs, the least and most that may be paid, and the amounts derived from them. The panel tests
 * rely on the same numbers.
 */
#include "insurance/PremiumRules.h"

#include <gtest/gtest.h>

using namespace brivane;

namespace {

TEST(PremiumRulesTest, OddsByCountAndGame) {
    const struct {
        int count;
        GameType type;
        float odds;
    } rows[] = {
        {8, GameType::Normal, 3.5f},  {8, GameType::Omaha, 2.7f},     {1, GameType::Normal, 30.f},
        {0, GameType::Omaha, 24.f},   {25, GameType::Normal, 0.5f},   {20, GameType::Omaha, 0.5f},
        {8, GameType::SixPlus, 3.5f}, {12, GameType::KingThree, 2.f},
    };
    for (const auto& row : rows)
        EXPECT_EQ(PremiumRules::Odds(row.count, row.type), row.odds) << row.count << " " << int(row.type);
}

TEST(PremiumRulesTest, BoundsHoldThePayoutTheUninsuredOutsAndTheFlop) {
    const PremiumRules::Offer turn{{1, 200}, 200, 8, false};
    // Outs left uninsured set a cap of their own, pot × odds ÷ (odds + 1) with the odds of the
    // uninsured count: four left out at odds 8 give 200 × 8 ÷ 9 = 177. The smallest cap wins. In
    // the last row the least premium is 100 ÷ 0.5 = 200, above the most, so nothing can be bought.
    const struct {
        PremiumRules::Offer offer;
        int selected;
        GameType type;
        int min, max;
    } rows[] = {
        {turn, 8, GameType::Normal, 1, 57},                             // floor(200 ÷ 3.5)
        {turn, 4, GameType::Normal, 1, 25},                             // floor(200 ÷ 8); uninsured cap 177
        {{{1, 200}, 200, 20, false}, 2, GameType::Normal, 1, 12},       // 18 uninsured: floor(0.8 × 200 ÷ 1.8) = 88
        {{{1, 200}, 120, 8, true}, 8, GameType::Normal, 1, 40},         // a third of the pot at the flop
        {{{1, 200}, 120, 8, true}, 8, GameType::KingThree, 1, 57},      // no flop cap in King Three
        {{{100, 200}, 200, 8, false}, 8, GameType::Normal, 29, 57},     // ceil(100 ÷ 3.5)
        {{{100, 110}, 200, 20, false}, 20, GameType::Normal, 200, 110}, // nothing to buy
    };
    for (const auto& row : rows) {
        const PremiumBounds b = PremiumRules::Bounds(row.offer, row.selected, row.type);
        EXPECT_EQ(b.Min, row.min) << row.offer.scope[0] << " " << row.selected;
        EXPECT_EQ(b.Max, row.max) << row.offer.scope[0] << " " << row.selected;
    }
    // A scope with one number has no upper end, so it allows no purchase.
    EXPECT_FALSE(PremiumRules::Bounds({{5}, 200, 8, false}, 8, GameType::Normal).CanBuy());
}

TEST(PremiumRulesTest, DerivedAmountsRoundUp) {
    EXPECT_EQ(PremiumRules::Compensation(57, 3.5f), 200); // 199.5
    EXPECT_EQ(PremiumRules::BreakEven(200, 3.5f), 58);    // 57.1
    // The pot is divided by the odds plus one: 400 ÷ 4 is exactly 100, while 401 ÷ 4 = 100.25 goes
    // up to 101.
    EXPECT_EQ(PremiumRules::Equal(400, 3.f), 100);
    EXPECT_EQ(PremiumRules::Equal(401, 3.f), 101);
}

} // namespace
