#pragma once

#include "core/Shared.h"

#include <QHash>
#include <QImage>
#include <QString>

#include <functional>

namespace brivane {

/// The avatars' pictures in memory, shared by address and counted by user: one picture per
/// address however many avatars show it. Up to `max` pictures stay in memory even when nobody
/// uses them; only beyond that is a picture freed when its last user lets go. Pictures come
/// from the picture cache (the device's store, else a download). One per program
/// (`TexturePool::Shared()`, made on first use when none is installed); tests install their own.
class TexturePool : public SharedInstance<TexturePool> {
public:
    using Callback = std::function<void(const QImage&)>;
    static constexpr int kMax = 100;

    /// The installed pool (created on demand).
    static TexturePool& Instance();

    /// Delivers the picture of `url` to `callback`, counting one more user: at once when in
    /// memory, otherwise when it arrives (never when the download fails).
    void Spawn(const QString& url, Callback callback);
    /// Counts one user less; frees the picture when more than `max` are in memory and nobody
    /// uses it any more.
    void Despawn(const QString& url);

    bool Exists(const QString& url) const { return textures.contains(url); }
    void store(const QString& url, const QImage& picture);
    /// Adds one user and returns the new count.
    int insCounter(const QString& url);
    /// Removes one user and returns the new count.
    int desCounter(const QString& url);
    /// The picture in memory, or a null image.
    QImage Picture(const QString& url) const { return textures.value(url); }
    int Users(const QString& url) const { return counterHash.value(url); }

    QHash<QString, QImage> textures;
    QHash<QString, int> counterHash;
    int max = kMax;
};

} // namespace brivane
