/*
 * Turns an image id into a picture from the built-in assets. requestImage has ParseId split the
 * id, completes a missing width or height, and hands path, size and tint to Assets, where the
 * path's ending decides between drawing an SVG and reading a raster. A refused path comes back
 * empty and ends in a null image.
 */
#include "ui/assets/AssetImageProvider.h"

#include "ui/assets/Assets.h"

#include <QImageReader>
#include <QSvgRenderer>
#include <QUrlQuery>

namespace brivane {

AssetImageProvider::AssetImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QString AssetImageProvider::ParseId(const QString& id, QColor* tint) {
    const qsizetype q = id.indexOf('?');
    const QString path = q < 0 ? id : id.left(q);
    if (tint) {
        *tint = QColor();
        if (q >= 0) {
            const QString value = QUrlQuery(id.mid(q + 1)).queryItemValue("tint", QUrl::FullyDecoded);
            // Text that is no colour gives an invalid QColor, and the picture then stays untinted.
            if (!value.isEmpty())
                *tint = QColor::fromString(value);
        }
    }
    // ".." is compared with whole path segments, so "a..b.png" passes and "glyphs/../x.png" is
    // refused.
    if (path.isEmpty() || path.startsWith('/') || path.split('/').contains(".."))
        return {};
    return path;
}

QImage AssetImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    QColor tint;
    const QString path = ParseId(id, &tint);
    const bool drawing = path.endsWith(QLatin1String(".svg"));
    QSize target = requestedSize;
    if (!path.isEmpty() && (target.width() <= 0 || target.height() <= 0)) {
        // fill in the missing side from the picture's own aspect ratio
        const QSizeF own = drawing ? QSvgRenderer(Assets::Path(path)).viewBoxF().size()
                                   : QSizeF(QImageReader(Assets::Path(path)).size());
        if (own.width() > 0 && own.height() > 0) {
            // For a 200 by 100 picture, no size at all gives 128 by 64, and a height of 50 alone
            // gives 100 by 50.
            if (target.width() <= 0 && target.height() <= 0)
                target.setWidth(kDefaultWidth);
            if (target.height() <= 0)
                target.setHeight(qRound(target.width() * own.height() / own.width()));
            else
                target.setWidth(qRound(target.height() * own.width() / own.height()));
        }
    }
    QImage image;
    if (!path.isEmpty())
        image = drawing ? Assets::RenderSvg(path, target, tint) : Assets::ReadPicture(path, target, tint);
    if (size)
        *size = image.size();
    return image;
}

} // namespace brivane
