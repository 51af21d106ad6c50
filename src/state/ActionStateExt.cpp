/*
 * Translates action names into enum members through a hash that is built once, on the first call.
 */
#include "state/ActionStateExt.h"

#include <QHash>

namespace brivane {

ActionState ActionStateExt::ToActionEnum(const QString& name) {
    static const QHash<QString, ActionState> kByName{
        {QStringLiteral("call"), ActionState::Call},
        {QStringLiteral("check"), ActionState::Check},
        {QStringLiteral("all_in"), ActionState::Allin},
        {QStringLiteral("raise"), ActionState::Raise},
        {QStringLiteral("fold"), ActionState::Fold},
        {QStringLiteral("straddle"), ActionState::Straddle},
        {QStringLiteral("tonic_blind"), ActionState::TonicBlind},
        {QStringLiteral("bury_card"), ActionState::BuryCard},
    };
    // The match is exact and case-sensitive: "all_in" gives Allin, but "allin" or "Call" gives
    // None.
    return kByName.value(name, ActionState::None);
}

} // namespace brivane
