#pragma once

#include "state/ActionState.h"

#include <QString>

namespace brivane {

/// Action names of the wire and of the event bus, mapped to ActionState.
class ActionStateExt {
public:
    /// "call", "check", "all_in", "raise", "fold", "straddle", "tonic_blind", "bury_card" to
    /// their member; any other text is None.
    static ActionState ToActionEnum(const QString& name);
};

} // namespace brivane
