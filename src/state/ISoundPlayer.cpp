/*
 * Routes a sound name to the installed player, dropping it when muted or none.
 */
#include "state/ISoundPlayer.h"

#include "state/GameSetting.h"

namespace brivane {

ISoundPlayer::~ISoundPlayer() = default;

void ISoundPlayer::Play(const QString& name) {
    if (!HasShared() || GameSetting::muted())
        return;
    Shared().PlaySound(name);
}

} // namespace brivane
