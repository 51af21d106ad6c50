#pragma once

#include "state/ISoundPlayer.h"

#include <QHash>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace brivane {

/// Plays the sound effects with Qt Multimedia. Each name keeps a few copies of its clip
/// (voices), loaded once and reused, so quick repeats of one sound (a run of chips) overlap
/// instead of cutting each other off. On a machine with no audio output (looked up once) a
/// sound is skipped without an error. Install it for the program with `ISoundPlayer::Scope`
/// (muting is decided by ISoundPlayer::Play).
class SoundPlayer final : public ISoundPlayer {
public:
    /// One playable copy of a clip.
    class Voice {
    public:
        virtual ~Voice();
        virtual void Play() = 0;
        /// Still sounding (or about to, once loaded): a new play takes another voice.
        virtual bool IsBusy() const = 0;
    };
    /// Makes a voice of the clip at the URL; nullptr when it cannot.
    using VoiceFactory = std::function<std::unique_ptr<Voice>(const QUrl&)>;

    /// At most this many copies of one sound play at once; a further repeat restarts the
    /// copy started longest ago.
    static constexpr int kVoicesPerClip = 4;

    /// Voices on the default audio output, when there is one.
    SoundPlayer();
    /// Voices from `factory` (an output of the caller's choice).
    explicit SoundPlayer(VoiceFactory factory);
    ~SoundPlayer() override;

    void PlaySound(const QString& name) override;

    /// Names whose clip was loaded so far.
    int LoadedClips() const { return int(clips_.size()); }
    /// Voices made for `name` so far.
    int Voices(const QString& name) const;
    /// Sounds asked for (played or skipped).
    int Requests() const { return requests_; }

private:
    struct Copy {
        std::unique_ptr<Voice> voice;
        int startedAt = 0; ///< request number of its last play
    };
    struct Clip {
        QUrl url;
        std::vector<Copy> voices;
    };

    bool HasOutput();
    /// The voice that plays the next repeat of `clip`, or nullptr.
    Copy* FreeVoice(Clip& clip);

    VoiceFactory factory_;
    QHash<QString, std::shared_ptr<Clip>> clips_;
    int requests_ = 0;
    std::optional<bool> hasOutput_;
};

} // namespace brivane
