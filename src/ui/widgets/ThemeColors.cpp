#include "ui/widgets/ThemeColors.h"

namespace brivane {

QColor ThemeColors::BgColor(int tableSprite) {
    return QColor::fromString(tableSprite == 1 ? "#3fa360" : "#2196F3");
}

QColor ThemeColors::BgColorA0(int tableSprite) {
    QColor c = BgColor(tableSprite);
    c.setAlpha(0);
    return c;
}

QColor ThemeColors::BorderColor(int tableSprite) {
    return QColor::fromString(tableSprite == 1 ? "#5fce83" : "#4FC3F7");
}

QString ThemeColors::TablePicture(int tableSprite) {
    return tableSprite == 0 ? QStringLiteral("table") : QStringLiteral("table_green");
}

} // namespace brivane
