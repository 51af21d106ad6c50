#pragma once

#include "cards/GameType.h"

#include <QList>

#include <array>

namespace brivane {

/// The premium range of the slider; buying needs Max ≥ Min.
struct PremiumBounds {
    int Min = 0;
    int Max = 0;
    bool CanBuy() const { return Max >= Min; }
};

/// The arithmetic of an insurance offer: the payout odds by the number of outs insured and
/// the premiums derived from them. Everything is single precision, as the server computes it
/// too, so both sides agree on every bound to the chip.
class PremiumRules {
public:
    static constexpr std::array<float, 20> NormalOddsNums{30.f, 16.f, 10.f, 8.f,  6.f,  5.f,  4.f, 3.5f, 3.f,  2.5f,
                                                          2.2f, 2.f,  1.8f, 1.6f, 1.4f, 1.2f, 1.f, 0.8f, 0.6f, 0.5f};
    static constexpr std::array<float, 20> OmahaOddsNums{24.f, 12.f, 8.f,  6.f,  4.5f, 4.f, 3.2f, 2.7f, 2.3f, 2.f,
                                                         1.7f, 1.5f, 1.3f, 1.2f, 1.1f, 1.f, 0.8f, 0.7f, 0.6f, 0.5f};

    /// The odds for `count` outs (clamped to 1..20): the Omaha row in Omaha, else the normal one.
    static float Odds(int count, GameType type);

    /// What a premium pays: ceil(v × odds).
    static int Compensation(float premium, float odds);
    /// The premium that pays back `cost`: ceil(cost ÷ odds).
    static int BreakEven(int cost, float odds);
    /// The premium whose payout equals the pot left: ceil(pot ÷ (odds + 1)).
    static int Equal(int pot, float odds);
    /// The most premium while `selected` of `total` outs are insured: `max`, or less by the
    /// odds of the outs left uninsured.
    static int CalcMaxBuy(int max, int total, int selected, GameType type);

    /// The slider's range. `scope` is [least, most payout]; at the flop (except in King Three)
    /// the premium is held to a third of the pot.
    struct Offer {
        QList<int> scope;
        int pot = 0;
        int total = 0;
        bool atFlop = false;
    };
    static PremiumBounds Bounds(const Offer& offer, int selected, GameType type);
};

} // namespace brivane
