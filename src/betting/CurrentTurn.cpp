#include "betting/CurrentTurn.h"

#include "state/GameData.h"

namespace brivane {

bool CurrentTurn::IsMine() {
    return GameData::HasShared() && GameData::Shared().IsMe(Uid);
}

} // namespace brivane
