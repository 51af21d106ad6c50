/*
 * Resolves an icon name to its glyph's URL through Assets.
 */
#include "ui/widgets/CustomIconHelper.h"

#include "ui/assets/Assets.h"

namespace brivane {

QUrl CustomIconHelper::GetIcon(const QString& name) {
    return Assets::GlyphUrl(name);
}

} // namespace brivane
