/*
 * Lets QML load pool pictures by URL: Url encodes the address into an image id, and requestImage
 * decodes it and looks the picture up in the pool.
 */
#include "ui/widgets/AvatarPictures.h"

#include "ui/widgets/TexturePool.h"

#include <QQmlEngine>

namespace brivane {

namespace {
const QString kProvider = QStringLiteral("avatar");
}

AvatarPictures::AvatarPictures() : QQuickImageProvider(QQuickImageProvider::Image) {}

void AvatarPictures::Install(QQmlEngine& engine) {
    if (!engine.imageProvider(kProvider))
        engine.addImageProvider(kProvider, new AvatarPictures);
}

QUrl AvatarPictures::Url(const QString& address) {
    // Encoded because characters such as ? and # in an address would otherwise be read as URL
    // syntax.
    return QUrl(QStringLiteral("image://%1/%2").arg(kProvider, QString::fromLatin1(QUrl::toPercentEncoding(address))));
}

QImage AvatarPictures::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    QImage picture = TexturePool::Instance().Picture(QUrl::fromPercentEncoding(id.toLatin1()));
    if (!picture.isNull() && requestedSize.isValid())
        picture = picture.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (size)
        *size = picture.size();
    return picture;
}

} // namespace brivane
