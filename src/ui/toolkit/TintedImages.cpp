#include "ui/toolkit/TintedImages.h"

#include "core/Log.h"

#include <QImageReader>
#include <QQmlEngine>

namespace brivane::ui {

namespace {
const QString kProvider = QStringLiteral("tint");

// Only the app's own pictures are tinted: resources and local files.
QString LocalPath(const QUrl& url) {
    // qrc:/a/b.png becomes :/a/b.png, the form in which QImageReader opens resources.
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    if (url.isLocalFile())
        return url.toLocalFile();
    return {};
}
} // namespace

TintedImages::TintedImages() : QQuickImageProvider(QQuickImageProvider::Image) {}

void TintedImages::Install(QQmlEngine& engine) {
    if (!engine.imageProvider(kProvider))
        engine.addImageProvider(kProvider, new TintedImages);
}

QUrl TintedImages::Url(const QUrl& base, const QColor& tint, bool glyph) {
    // The leading # is dropped, since it would start the URL's fragment; requestImage puts it
    // back.
    const QString color = tint.name(QColor::HexArgb).mid(1);
    return QUrl(QStringLiteral("image://%1/%2/%3/%4")
                    .arg(kProvider, glyph ? QStringLiteral("fill") : QStringLiteral("multiply"), color,
                         QString::fromLatin1(QUrl::toPercentEncoding(base.toString()))));
}

QImage TintedImages::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    // "<mode>/<aarrggbb>/<percent-encoded url>"
    const QStringList parts = id.split(QLatin1Char('/'));
    const bool fill = parts.value(0) == QLatin1String("fill");
    const QColor tint = QColor::fromString(QLatin1Char('#') + parts.value(1));
    const QUrl base(QUrl::fromPercentEncoding(parts.value(2).toLatin1()));
    QImageReader reader(LocalPath(base));
    if (requestedSize.isValid())
        reader.setScaledSize(requestedSize);
    QImage image = reader.read();
    if (image.isNull() || !tint.isValid()) {
        _::Log(QStringLiteral("Brivane: cannot tint picture %1").arg(base.toString()));
        return {};
    }
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int r = tint.red(), g = tint.green(), b = tint.blue(), a = tint.alpha();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Pixels are premultiplied, so no channel may exceed alpha. For an opaque white pixel
            // and a tint with red 200 and alpha 128, alpha is 128 and red is 200 * 128 / 255 = 100
            // in both modes. Multiply needs no factor for the pixel's own alpha, as its channels
            // already hold it.
            const QRgb p = line[x];
            const int alpha = qAlpha(p) * a / 255;
            line[x] = fill ? qRgba(r * alpha / 255, g * alpha / 255, b * alpha / 255, alpha)
                           : qRgba(qRed(p) * r / 255 * a / 255, qGreen(p) * g / 255 * a / 255,
                                   qBlue(p) * b / 255 * a / 255, alpha);
        }
    }
    if (size)
        *size = image.size();
    return image;
}

} // namespace brivane::ui
