#pragma once

#include "ui/pictures/PictureCache.h"

namespace brivane::_ {

/// The store key of a picture address (see PictureCache::url2Filename).
inline QString url2Filename(const QString& url) {
    return PictureCache::url2Filename(url);
}

/// Loads a picture through the shared picture cache (see PictureCache::LoadTexture).
inline void LoadTexture(const QString& url, PictureCache::Callback cb, const QObject* context = nullptr) {
    PictureCache::Shared().LoadTexture(url, std::move(cb), context);
}

} // namespace brivane::_
