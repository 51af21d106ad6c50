#include "host/startup/SoundPlayer.h"

#include "core/Log.h"
#include "ui/assets/Assets.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

namespace brivane {

SoundPlayer::SoundPlayer() = default;

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::PlaySound(const QString& name) {
    ++requests_;
    if (!hasOutput_.has_value()) {
        // Asked once: without a sound server, every query makes the audio backend complain.
        hasOutput_ = !QMediaDevices::audioOutputs().isEmpty();
        if (!*hasOutput_)
            _::Log(QStringLiteral("Brivane: 没有音频输出设备，音效跳过"));
    }
    if (!*hasOutput_)
        return;
    auto it = clips_.find(name);
    if (it == clips_.end()) {
        const QUrl url = Assets::SoundUrl(name); // logs a name without a clip
        if (url.isEmpty())
            return;
        auto clip = std::make_shared<QSoundEffect>();
        clip->setSource(url);
        it = clips_.insert(name, clip);
    }
    (*it)->play();
}

} // namespace brivane
