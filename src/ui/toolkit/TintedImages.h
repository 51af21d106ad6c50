#pragma once

#include <QColor>
#include <QQuickImageProvider>
#include <QUrl>

class QQmlEngine;

namespace brivane::ui {

/// Tinted copies of pictures from the app's resources, as the views colour their sprites and
/// icon glyphs. A sprite's pixels are multiplied by the tint (white art takes the tint's
/// colour, coloured art is shaded, the tint's alpha fades it); a glyph (one-colour art) takes
/// the tint's colour wherever it is drawn. Works with the software renderer (no shaders).
class TintedImages final : public QQuickImageProvider {
public:
    TintedImages();

    /// Registers the provider with `engine` (once per engine).
    static void Install(QQmlEngine& engine);
    /// The URL of `base` tinted with `tint`; `glyph` fills the drawn pixels with the colour.
    static QUrl Url(const QUrl& base, const QColor& tint, bool glyph = false);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace brivane::ui
