#pragma once

#include "state/ActionState.h"

#include <QString>

namespace brivane {

/// What the action badge shows for a player's last action: its text and the colour of its
/// tab. `None` has neither (the badge is never set to it).
class ActionBadgeStyle {
public:
    /// "弃牌", "看牌", ...; empty for None or an unknown value.
    static QString Text(ActionState state);
    /// "#RRGGBB"; empty for None or an unknown value.
    static QString Color(ActionState state);
};

} // namespace brivane
