/*
 * Classifies an amount against the turn's offer; the slider readout and the keypad share one
 * all-in test.
 */
#include "betting/RaiseRules.h"

#include "core/Format.h"

namespace brivane {

bool RaiseRules::IsAllin(int amount, const TurnOffer& offer) {
    return offer.CanAllin && offer.CanRaise() && amount >= offer.MaxRaise();
}

RaiseRules::SliderReadout RaiseRules::Readout(int v, const TurnOffer& offer, bool fingerDown) {
    SliderReadout r;
    r.AllinMark = IsAllin(v, offer);
    r.Bubble = !r.AllinMark && fingerDown;
    r.Text = _::Num2CnDigit(v);
    return r;
}

AccurateType RaiseRules::ForTyped(int amount, const TurnOffer& offer) {
    // Tested before the minimum, so an amount that reaches the maximum is all-in first.
    if (IsAllin(amount, offer))
        return AccurateType::Allin;
    if (amount < offer.MinRaise())
        return AccurateType::Cancel;
    return AccurateType::Yes;
}

} // namespace brivane
