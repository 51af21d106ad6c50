#include "betting/CurrentTurn.h"

#include "state/GameData.h"

namespace brivane {

QString CurrentTurn::Uid() {
    return GameData::HasShared() ? GameData::Shared().TurnUid : QString();
}

void CurrentTurn::Set(const QString& uid) {
    if (GameData::HasShared())
        GameData::Shared().TurnUid = uid;
}

bool CurrentTurn::IsMine() {
    return GameData::HasShared() && GameData::Shared().IsMe(GameData::Shared().TurnUid);
}

} // namespace brivane
