#pragma once

#include "betting/AccurateType.h"
#include "betting/TurnOffer.h"

#include <QString>

namespace brivane {

/// The rules of the raise slider and of the precise-raise amount, apart from their views.
class RaiseRules {
public:
    /// Horizontal anchored position of the bubble: on the far side of the finger.
    static constexpr double BubbleOffset = 160;

    /// What the slider shows at value `v`.
    struct SliderReadout {
        bool AllinMark = false; ///< the all-in mark beside the slider
        bool Bubble = false;    ///< the amount bubble beside the finger
        QString Text;           ///< the amount, in the bubble and beside the slider
        bool operator==(const SliderReadout&) const = default;
    };
    /// At the maximum with all-in offered the mark replaces the bubble; otherwise the
    /// bubble shows while the finger is down.
    static SliderReadout Readout(int v, const TurnOffer& offer, bool fingerDown);

    /// The bubble's horizontal position for a touch at `localX` of the slider (its centre
    /// is 0): left of the finger on the right half, right of it on the left half.
    static double BubbleX(double localX) { return localX >= 0 ? -BubbleOffset : BubbleOffset; }

    /// An amount at or above the maximum with all-in offered is sent as all-in.
    static bool IsAllin(int amount, const TurnOffer& offer);

    /// The raise area's state for an amount typed on the keypad.
    static AccurateType ForTyped(int amount, const TurnOffer& offer);
};

} // namespace brivane
