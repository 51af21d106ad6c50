#pragma once

#include <QString>
#include <QUrl>

namespace brivane {

/// The client's icon glyphs by name ("poker_1".."poker_13", "pattern_0".."pattern_3", the game
/// types, the interface icons), drawn by an Image in one colour (Image::SetGlyph).
class CustomIconHelper {
public:
    /// The glyph of that name, compared without regard to letter case; an empty URL, with an
    /// error in the log naming the icon, when there is none.
    static QUrl GetIcon(const QString& name);
};

} // namespace brivane
