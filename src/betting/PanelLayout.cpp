/*
 * Derives the buttons from the offer in two independent choices: check or call, then raise or
 * all-in.
 */
#include "betting/PanelLayout.h"

#include "core/Format.h"

namespace brivane {

PanelLayout PanelLayout::For(const TurnOffer& offer) {
    PanelLayout layout;
    if (offer.CanCheck) {
        layout.Check = {true, true};
    } else if (!offer.HasCall()) {
        layout.Check = {true, false};
    } else {
        layout.Call = {true, true};
        layout.CallNumber = _::Num2CnDigit(offer.Call);
    }

    // Tested before all-in, so with both offered the all-in button stays hidden.
    if (offer.CanRaise()) {
        layout.Raise = {true, true};
        layout.RaiseRange = true;
    } else if (offer.CanAllin) {
        layout.Allin = {true, true};
    } else {
        layout.Raise = {true, false};
    }
    return layout;
}

} // namespace brivane
