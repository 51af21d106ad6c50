/*
 * Looks up payout odds by the number of outs and turns amounts into whole premiums. Lower limits
 * and targets are rounded up, upper limits down, so rounding never leaves the allowed range.
 */
#include "insurance/PremiumRules.h"

#include <algorithm>
#include <cmath>

namespace brivane {

float PremiumRules::Odds(int count, GameType type) {
    const auto& row = type == GameType::Omaha ? OmahaOddsNums : NormalOddsNums;
    const int n = std::clamp(count, 1, int(row.size()));
    return row[std::size_t(n - 1)];
}

int PremiumRules::Compensation(float premium, float odds) {
    return int(std::ceil(premium * odds));
}

int PremiumRules::BreakEven(int cost, float odds) {
    return int(std::ceil(float(cost) / odds));
}

int PremiumRules::Equal(int pot, float odds) {
    return int(std::ceil(float(pot) / (odds + 1.f)));
}

int PremiumRules::CalcMaxBuy(int max, int total, int selected, GameType type) {
    if (selected >= total)
        return max;
    const float o = Odds(total - selected, type);
    return int(std::floor(o * float(max) / (o + 1.f)));
}

PremiumBounds PremiumRules::Bounds(const Offer& offer, int selected, GameType type) {
    // Max below Min makes CanBuy false.
    if (offer.scope.size() < 2)
        return {0, -1};
    const float odds = Odds(selected, type);
    const int least = offer.scope[0];
    const int most = offer.scope[1];
    PremiumBounds b;
    b.Min = int(std::ceil(float(least) / odds));
    // The tightest limit wins. In the normal row, with a most payout of 300 and 8 of 10 outs
    // selected, the odds are 3.5: the limits are 85, 300 and, with odds 16 for the 2 outs left,
    // 282, so Max is 85.
    b.Max = std::min({int(std::floor(float(most) / odds)), most, CalcMaxBuy(most, offer.total, selected, type)});
    if (offer.atFlop && type != GameType::KingThree)
        b.Max = std::min(b.Max, CalcMaxBuy(offer.pot / 3, offer.total, selected, type));
    return b;
}

} // namespace brivane
