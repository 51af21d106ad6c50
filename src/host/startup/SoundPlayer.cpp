/*
 * Plays named clips, keeping a limited set of voices for each so that a sound can overlap itself.
 * PlaySound counts the request, checks for an output, finds or creates the clip and starts the
 * copy that FreeVoice picks. The request count also serves as a clock: stamped on a copy, it tells
 * which one started first.
 */
#include "host/startup/SoundPlayer.h"

#include "core/Log.h"
#include "ui/assets/Assets.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

#include <algorithm>

namespace brivane {

namespace {

class EffectVoice final : public SoundPlayer::Voice {
public:
    explicit EffectVoice(const QUrl& url) { effect_.setSource(url); }
    void Play() override {
        queued_ = true;
        effect_.play();
    }
    // A play asked for before the clip has loaded starts once it has.
    bool IsBusy() const override {
        // queued_ is never cleared, so it counts only together with the Loading status. Without
        // it, a copy still waiting for its clip would look idle and be handed out again.
        return effect_.isPlaying() || (queued_ && effect_.status() == QSoundEffect::Loading);
    }

private:
    QSoundEffect effect_;
    bool queued_ = false;
};

} // namespace

SoundPlayer::Voice::~Voice() = default;

SoundPlayer::SoundPlayer()
    : factory_([](const QUrl& url) -> std::unique_ptr<Voice> { return std::make_unique<EffectVoice>(url); }) {}

// With a given factory the output is taken as present, so the audio devices are never queried.
SoundPlayer::SoundPlayer(VoiceFactory factory) : factory_(std::move(factory)), hasOutput_(true) {}

SoundPlayer::~SoundPlayer() = default;

int SoundPlayer::Voices(const QString& name) const {
    const auto it = clips_.constFind(name);
    return it == clips_.constEnd() ? 0 : int((*it)->voices.size());
}

bool SoundPlayer::HasOutput() {
    if (!hasOutput_.has_value()) {
        // Asked once: without a sound server, every query makes the audio backend complain.
        hasOutput_ = !QMediaDevices::audioOutputs().isEmpty();
        if (!*hasOutput_)
            _::Log(QStringLiteral("Brivane: 没有音频输出设备，音效跳过"));
    }
    return *hasOutput_;
}

void SoundPlayer::PlaySound(const QString& name) {
    // Counted before any check, so requests that play nothing are included.
    ++requests_;
    if (!HasOutput())
        return;
    auto it = clips_.find(name);
    if (it == clips_.end()) {
        // A name without a clip is not stored, so it is looked up again at each request.
        const QUrl url = Assets::SoundUrl(name); // logs a name without a clip
        if (url.isEmpty())
            return;
        auto clip = std::make_shared<Clip>();
        clip->url = url;
        it = clips_.insert(name, clip);
    }
    if (Copy* copy = FreeVoice(**it)) {
        copy->startedAt = requests_;
        copy->voice->Play();
    }
}

// Prefers an idle copy, then makes a new one while the clip is below kVoicesPerClip, and at the
// limit takes the copy that started longest ago. If all are busy with stamps 4, 7 and 9, the one
// stamped 4 is played again.
SoundPlayer::Copy* SoundPlayer::FreeVoice(Clip& clip) {
    for (Copy& copy : clip.voices)
        if (!copy.voice->IsBusy())
            return &copy;
    if (int(clip.voices.size()) < kVoicesPerClip) {
        std::unique_ptr<Voice> voice = factory_(clip.url);
        if (!voice)
            return nullptr;
        clip.voices.push_back(Copy{std::move(voice)});
        return &clip.voices.back();
    }
    return &*std::min_element(clip.voices.begin(), clip.voices.end(),
                              [](const Copy& a, const Copy& b) { return a.startedAt < b.startedAt; });
}

} // namespace brivane
