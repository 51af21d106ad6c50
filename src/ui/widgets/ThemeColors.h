#pragma once

#include <QColor>
#include <QString>

namespace brivane {

/// The two table themes of the setting `TableSprite` (0 blue, the default; 1 green). The
/// button colours test for 1 and the table picture for 0, so any other value gives blue
/// buttons on the green table.
class ThemeColors {
public:
    static QColor BgColor(int tableSprite);
    /// BgColor with alpha 0.
    static QColor BgColorA0(int tableSprite);
    static QColor BorderColor(int tableSprite);
    /// The table picture: "table" for 0, "table_green" otherwise.
    static QString TablePicture(int tableSprite);
};

} // namespace brivane
