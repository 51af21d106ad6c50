#pragma once

#include "betting/TurnOffer.h"

#include <QString>

namespace brivane {

/// The pre-chosen action the own seat plays when its turn arrives, from the player's
/// auto-action choice (`AutoDeposit::FlagString`, `AutoDeposit::CallNumber`) and the turn's
/// offer.
class AutoAction {
public:
    enum class Play { None, Check, Fold, Call, AllIn };

    /// Check-or-fold ("10") checks when checking is allowed and folds otherwise. The call
    /// choice ("01") goes all-in for the amount -1, checks for 0 while checking is allowed,
    /// calls when the amount still equals the turn's call; anything else (no choice, or a
    /// call choice the turn no longer matches) plays nothing.
    static Play Decide(const QString& flag, int callNumber, const TurnOffer& offer);

    /// The remote call that plays `play` ("check", "fold", "call", "all_in"); empty for None.
    static QString RpcName(Play play);
};

} // namespace brivane
