/*
 * Matches the player's stored choice against the offer of the turn that has arrived, and names the
 * remote call for the result. A choice that no longer fits gives None, whose call name is empty,
 * so a caller has to test for it before sending.
 */
#include "betting/AutoAction.h"

namespace brivane {

AutoAction::Play AutoAction::Decide(const QString& flag, int callNumber, const TurnOffer& offer) {
    if (flag == QLatin1String("10"))
        return offer.CanCheck ? Play::Check : Play::Fold;
    if (flag != QLatin1String("01"))
        return Play::None;
    if (callNumber == -1)
        return Play::AllIn;
    // With no check on offer, 0 falls through to None, because the call test needs a positive
    // amount.
    if (callNumber == 0 && offer.CanCheck)
        return Play::Check;
    // Only a real amount can match: a non-positive "call" offers nothing to call.
    if (callNumber > 0 && callNumber == offer.Call)
        return Play::Call;
    return Play::None;
}

QString AutoAction::RpcName(Play play) {
    switch (play) {
    case Play::Check:
        return QStringLiteral("check");
    case Play::Fold:
        return QStringLiteral("fold");
    case Play::Call:
        return QStringLiteral("call");
    case Play::AllIn:
        return QStringLiteral("all_in");
    case Play::None:
        break;
    }
    return {};
}

} // namespace brivane
