#pragma once

#include "state/ISoundPlayer.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>

class QSoundEffect;

namespace brivane {

/// Plays the sound effects with Qt Multimedia: the clip of a name is loaded once and kept.
/// On a machine with no audio output (looked up once) a sound is skipped without an error. Install it for the
/// program with `ISoundPlayer::Scope` (muting is decided by ISoundPlayer::Play).
class SoundPlayer final : public ISoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer() override;

    void PlaySound(const QString& name) override;

    /// Clips loaded so far.
    int LoadedClips() const { return int(clips_.size()); }
    /// Sounds asked for (played or skipped).
    int Requests() const { return requests_; }

private:
    QHash<QString, std::shared_ptr<QSoundEffect>> clips_;
    int requests_ = 0;
    std::optional<bool> hasOutput_;
};

} // namespace brivane
