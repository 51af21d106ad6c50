#include "ui/toolkit/Sprites.h"

#include "ui/assets/Assets.h"

#include <array>

namespace brivane::ui {

namespace {
// The app's own artwork: a sprite name is the file name of a picture in one of these folders.
QUrl FromAssets(const QString& name) {
    static const std::array<const char*, 8> folders = {"cards/", "cards/figures/", "table/", "seat/",
                                                       "chips/", "buttons/",       "icons/", "match/"};
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return {};
    for (const char* folder : folders) {
        const QString rel = QLatin1String(folder) + name + QStringLiteral(".png");
        if (Assets::Exists(rel))
            return Assets::Url(rel);
    }
    return {};
}

Sprites::Resolver& Current() {
    static Sprites::Resolver resolver = FromAssets;
    return resolver;
}
} // namespace

QUrl Sprites::Url(const QString& name) {
    return Current() ? Current()(name) : QUrl();
}

Sprites::Resolver Sprites::SetResolver(Resolver resolver) {
    return std::exchange(Current(), std::move(resolver));
}

} // namespace brivane::ui
