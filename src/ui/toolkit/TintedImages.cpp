#include "ui/toolkit/TintedImages.h"

#include "core/Log.h"

#include <QImageReader>
#include <QQmlEngine>

namespace brivane::ui {

namespace {
const QString kProvider = QStringLiteral("tint");

// Only the app's own pictures are tinted: resources and local files.
QString LocalPath(const QUrl& url) {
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

QUrl TintedImages::Url(const QUrl& base, const QColor& tint) {
    const QString color = tint.name(QColor::HexArgb).mid(1);
    return QUrl(QStringLiteral("image://%1/%2/%3")
                    .arg(kProvider, color, QString::fromLatin1(QUrl::toPercentEncoding(base.toString()))));
}

QImage TintedImages::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    const QColor tint = QColor::fromString(QLatin1Char('#') + id.left(slash));
    const QUrl base(QUrl::fromPercentEncoding(id.mid(slash + 1).toLatin1()));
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
            const QRgb p = line[x];
            line[x] = qRgba(qRed(p) * r / 255 * a / 255, qGreen(p) * g / 255 * a / 255, qBlue(p) * b / 255 * a / 255,
                            qAlpha(p) * a / 255);
        }
    }
    if (size)
        *size = image.size();
    return image;
}

} // namespace brivane::ui
