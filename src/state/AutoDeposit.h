#pragma once

#include "core/ObservableValue.h"

#include <QString>

namespace brivane {

/// A player's auto-action choices made before the turn (check-or-fold, call), as offered
/// by the server's "trust" object. One per Player (`Player::Trust`).
class AutoDeposit {
public:
    /// The amount CallNumber holds when cleared.
    static constexpr int Cleared = -100;

    /// Two characters "0"/"1": check-or-fold chosen, call chosen; at most one is "1".
    /// Empty means "00".
    ObservableValue<QString> SelectedFlag;
    /// What the call choice would do: -1 all-in, 0 check, a positive amount to call,
    /// Cleared (-100) when nothing is offered.
    ObservableValue<int> CallNumber{Cleared};
    /// The two auto-action buttons are offered.
    ObservableValue<bool> ShouldShow{false};

    /// Takes an offer: `CallNumber` = `call` and the buttons are shown. The restored choice
    /// `flag` (base-2 digits) is padded to two characters and returned, not selected: the
    /// seat decides whether to show it.
    QString SetDeposit(const QString& flag, int call);
    /// Clears the model: no choice, `CallNumber` Cleared, buttons hidden.
    void Hide();
    /// `SelectedFlag`, or "00" when it holds nothing.
    QString FlagString() const;
};

} // namespace brivane
