#pragma once

#include <QColor>
#include <QString>

namespace brivane {

/// The table themes of the setting `TableSprite`: 0 blue (the default), 1 green, 2 purple.
/// Each gives the themed buttons their colours and the table its picture. A value with no
/// theme (an older or a newer store) gives blue buttons on the green table.
class ThemeColors {
public:
    /// How many themes there are (the settings page offers one choice each).
    static int Count();
    static QColor BgColor(int tableSprite);
    /// BgColor with alpha 0.
    static QColor BgColorA0(int tableSprite);
    static QColor BorderColor(int tableSprite);
    /// The table picture: "table", "table_green" or "table_purple".
    static QString TablePicture(int tableSprite);
};

} // namespace brivane
