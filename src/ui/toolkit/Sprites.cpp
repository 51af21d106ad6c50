#include "ui/toolkit/Sprites.h"

namespace brivane::ui {

namespace {
Sprites::Resolver& Current() {
    static Sprites::Resolver resolver;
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
