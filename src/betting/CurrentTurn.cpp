/*
 * Answers whose turn it is from the shared room state, checking first that the state exists.
 */
#include "betting/CurrentTurn.h"

#include "state/GameData.h"

namespace brivane {

QString CurrentTurn::Uid() {
    return GameData::HasShared() ? GameData::Shared().TurnUid : QString();
}

bool CurrentTurn::IsMine() {
    return GameData::HasShared() && GameData::Shared().IsMe(GameData::Shared().TurnUid);
}

} // namespace brivane
