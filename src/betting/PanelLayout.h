#pragma once

#include "betting/TurnOffer.h"

#include <QString>

namespace brivane {

/// Whether a panel button is shown and whether it can be pressed (a shown button that
/// cannot is drawn at the disabled alpha).
struct ButtonState {
    bool Shown = false;
    bool Enabled = false;
    bool operator==(const ButtonState&) const = default;
};

/// What the action panel shows at the start of a turn, from the turn's offer: the check or
/// call button, the raise or all-in button, and whether the raise shortcuts are offered.
struct PanelLayout {
    ButtonState Check, Call, Raise, Allin;
    /// The call amount text (empty when the call button is hidden).
    QString CallNumber;
    /// A raise range is offered: the shortcuts are filled for it. Otherwise the shortcuts
    /// and the precise-raise button are disabled.
    bool RaiseRange = false;

    /// Checking wins over calling; with neither, the check button shows disabled. A raise
    /// range offers the raise button; without one, an all-in offer shows only the all-in
    /// button and no offer shows the raise button disabled.
    static PanelLayout For(const TurnOffer& offer);
};

} // namespace brivane
