#pragma once

#include "core/Shared.h"

#include <QString>

namespace brivane {

/// Plays the table's sound effects ("allin", "check", "foldpai", ...). The UI shell
/// implements it with the audio clips "Audio/" + name and installs it with
/// `ISoundPlayer::Scope`; tests install a recorder. State code plays through Play().
class ISoundPlayer : public SharedInstance<ISoundPlayer> {
public:
    virtual ~ISoundPlayer();

    /// Plays the clip `name` once.
    virtual void PlaySound(const QString& name) = 0;

    /// Plays `name` through the installed player, unless sound effects are switched off
    /// in the local settings (GameSetting::muted) or no player is installed.
    static void Play(const QString& name);
};

} // namespace brivane
