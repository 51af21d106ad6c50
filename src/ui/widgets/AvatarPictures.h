#pragma once

#include <QQuickImageProvider>
#include <QUrl>

class QQmlEngine;

namespace brivane {

/// Serves the avatars' pictures held in memory by the TexturePool to QML items
/// ("image://avatar/<address>").
class AvatarPictures final : public QQuickImageProvider {
public:
    AvatarPictures();

    /// Registers the provider with `engine` (once per engine).
    static void Install(QQmlEngine& engine);
    static QUrl Url(const QString& address);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace brivane
