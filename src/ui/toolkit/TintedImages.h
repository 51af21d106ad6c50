#pragma once

#include <QColor>
#include <QQuickImageProvider>
#include <QUrl>

class QQmlEngine;

namespace brivane::ui {

/// Tinted copies of pictures from the app's resources: every pixel's colour is multiplied
/// by the tint (white art becomes the tint's colour), as the views colour their icons and
/// sprites. Works with the software renderer (no shaders).
class TintedImages final : public QQuickImageProvider {
public:
    TintedImages();

    /// Registers the provider with `engine` (once per engine).
    static void Install(QQmlEngine& engine);
    /// The URL of `base` tinted with `tint`.
    static QUrl Url(const QUrl& base, const QColor& tint);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace brivane::ui
