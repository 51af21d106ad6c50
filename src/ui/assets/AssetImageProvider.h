#pragma once

#include <QQuickImageProvider>

namespace brivane {

/// Serves the picture assets to QML at the size the item asks for, optionally tinted, so one-colour
/// glyphs can take any colour: register it once on the engine under kId, then
///   Image { source: "image://brivane/glyphs/poker_1.png?tint=%23d32f2f"; sourceSize: ... }
/// A ".png" path reads the build's raster; a ".svg" path draws the drawing itself.
/// The tint is any colour QColor reads ("#rrggbb", "#aarrggbb", a colour name).
class AssetImageProvider : public QQuickImageProvider {
public:
    static constexpr const char* kId = "brivane";
    /// The width used when the item asks for no size.
    static constexpr int kDefaultWidth = 128;

    AssetImageProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    /// Splits "path?tint=colour" into the asset path and the tint (invalid when none); an empty path
    /// for an id that tries to leave the assets folder.
    static QString ParseId(const QString& id, QColor* tint);
};

} // namespace brivane
