/*
 * Keeps pictures and their user counts in two tables under the same address. Spawn adds a user and
 * Despawn removes one, so callers must pair them with the same address.
 */
#include "ui/widgets/TexturePool.h"

#include "core/Log.h"
#include "ui/pictures/PictureCache.h"

namespace brivane {

TexturePool& TexturePool::Instance() {
    if (!HasShared()) {
        static TexturePool program;
        static Scope scope(program);
    }
    return Shared();
}

void TexturePool::Spawn(const QString& url, Callback callback) {
    if (Exists(url)) {
        insCounter(url);
        callback(textures.value(url));
        return;
    }
    if (!PictureCache::HasShared()) {
        _::Log(QStringLiteral("Brivane: 没有图片缓存，头像未加载"));
        return;
    }
    PictureCache::Shared().LoadTexture(url, [this, url, callback](const QImage& picture) {
        // Counted on arrival, not on request, so a load that never delivers leaves no user behind.
        insCounter(url);
        store(url, picture);
        callback(picture);
    });
}

void TexturePool::Despawn(const QString& url) {
    const int users = desCounter(url);
    // With max at 100, an unused picture stays while 100 are held and goes when there are 101.
    if (textures.size() > max && Exists(url) && users <= 0) {
        textures.remove(url);
        counterHash.remove(url);
        _::Log(QStringLiteral("回收Texture"));
    }
}

void TexturePool::store(const QString& url, const QImage& picture) {
    textures.insert(url, picture);
}

int TexturePool::insCounter(const QString& url) {
    return ++counterHash[url];
}

int TexturePool::desCounter(const QString& url) {
    return --counterHash[url];
}

} // namespace brivane
