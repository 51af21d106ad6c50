/*
 * Looks up a table theme's button colours by index and passes picture requests on to Assets.
 */
#include "ui/widgets/ThemeColors.h"

#include "ui/assets/Assets.h"

#include <array>

namespace brivane {

namespace {

struct Theme {
    const char* background;
    const char* border;
};

// The position in this array is the tableSprite value, so reordering entries changes what a stored
// setting shows.
constexpr std::array<Theme, 3> kThemes = {{
    {"#2196F3", "#4FC3F7"},
    {"#3fa360", "#5fce83"},
    {"#7E57C2", "#B39DDB"},
}};

// Out-of-range values such as -1 or 3 fall back to entry 0, so the index stays valid.
const Theme& Of(int tableSprite) {
    const bool known = tableSprite >= 0 && tableSprite < int(kThemes.size());
    return kThemes[known ? std::size_t(tableSprite) : 0];
}

} // namespace

int ThemeColors::Count() {
    return int(kThemes.size());
}

QColor ThemeColors::BgColor(int tableSprite) {
    return QColor::fromString(Of(tableSprite).background);
}

QColor ThemeColors::BgColorA0(int tableSprite) {
    QColor c = BgColor(tableSprite);
    c.setAlpha(0);
    return c;
}

QColor ThemeColors::BorderColor(int tableSprite) {
    return QColor::fromString(Of(tableSprite).border);
}

QString ThemeColors::TablePicture(int tableSprite) {
    return Assets::TablePicture(tableSprite);
}

} // namespace brivane
