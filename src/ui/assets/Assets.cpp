/*
 * Maps card indexes, amounts and names to files below one resource root, and loads pictures from
 * there. Url and Path both build on kRoot, the first for QML sources and the second for Qt's file
 * classes. Sound and glyph lookups check that the file exists and log a miss, while lookups by
 * number check or clamp the value and build the name directly. RenderSvg and ReadPicture both end
 * in Tinted, which they give a premultiplied ARGB image.
 */
#include "ui/assets/Assets.h"

#include "core/Log.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace brivane {

namespace {

const QStringList& SchemeFolders() {
    // The position in this list is the scheme number, so a new order would change the folder that
    // each number selects.
    static const QStringList folders{"classic", "fourcolor", "colorblock"};
    return folders;
}

QStringList BaseNamesIn(const QString& folder, const QString& suffix) {
    QStringList names;
    const QStringList files = QDir(Assets::Path(folder)).entryList({"*" + suffix}, QDir::Files, QDir::Name);
    // Cuts the suffix from the end, so "fapai_1.wav" is listed as "fapai_1", the form SoundUrl
    // takes.
    for (const QString& f : files)
        names << f.chopped(suffix.size());
    return names;
}

} // namespace

QUrl Assets::Url(const QString& relPath) {
    return QUrl(QStringLiteral("qrc") + kRoot + relPath);
}

QString Assets::Path(const QString& relPath) {
    return QString::fromLatin1(kRoot) + relPath;
}

bool Assets::Exists(const QString& relPath) {
    return QFile::exists(Path(relPath));
}

QUrl Assets::SoundUrl(const QString& name) {
    const QString rel = "sounds/" + name + ".wav";
    // A name with a slash is refused before the lookup, so only files directly in the sounds
    // folder can match.
    if (name.isEmpty() || name.contains('/') || !Exists(rel)) {
        _::Log("Brivane: 没有这个音效 " + name);
        return {};
    }
    return Url(rel);
}

QStringList Assets::SoundNames() {
    return BaseNamesIn("sounds", ".wav");
}

QString Assets::SchemeFolder(int scheme) {
    return scheme >= 0 && scheme < SchemeFolders().size() ? SchemeFolders()[scheme] : QString();
}

QUrl Assets::CardFaceUrl(int displayIndex, int scheme) {
    const QString folder = SchemeFolder(scheme);
    if (folder.isEmpty() || displayIndex < 0 || displayIndex > 51)
        return {};
    return Url(QStringLiteral("cards/%1/%2.png").arg(folder).arg(displayIndex));
}

QUrl Assets::CardBackUrl() {
    return Url("cards/back.png");
}

QUrl Assets::FigureUrl(int figureIndex) {
    if (figureIndex < 0 || figureIndex > 11)
        return {};
    return Url(QStringLiteral("cards/figures/figure_%1.png").arg(figureIndex));
}

QUrl Assets::GlyphUrl(const QString& name) {
    // Resource paths are case-sensitive, so the name is lowered to match the files: "Poker_1"
    // finds "poker_1.png".
    const QString rel = "glyphs/" + name.toLower() + ".png";
    if (name.isEmpty() || name.contains('/') || !Exists(rel)) {
        _::Log("Brivane: 找不到图标 " + name);
        return {};
    }
    return Url(rel);
}

QStringList Assets::GlyphNames() {
    return BaseNamesIn("glyphs", ".png");
}

QString Assets::TablePicture(int tableSprite) {
    static const QStringList pictures{"table", "table_green", "table_purple"};
    return tableSprite >= 0 && tableSprite < pictures.size() ? pictures[tableSprite] : pictures[1];
}

QUrl Assets::TableUrl(int tableSprite) {
    return Url("table/" + TablePicture(tableSprite) + ".png");
}

const QList<int>& Assets::ChipDenominations() {
    static const QList<int> denominations{1, 5, 10, 25, 100, 500, 1000, 5000};
    return denominations;
}

QUrl Assets::ChipUrl(qint64 amount) {
    const QList<int>& d = ChipDenominations();
    // Starting from the smallest chip covers zero and negative amounts. The list has to stay
    // ascending, because the last value that fits wins: 300 passes 1, 5, 10, 25 and 100, and gives
    // 100.
    int pick = d.front();
    for (int value : d)
        if (value <= amount)
            pick = value;
    return Url(QStringLiteral("chips/chip_%1.png").arg(pick));
}

QUrl Assets::DigitUrl(int digit) {
    return digit >= 0 && digit <= 9 ? Url(QStringLiteral("match/digit_%1.png").arg(digit)) : QUrl();
}

QUrl Assets::MedalUrl(int place) {
    return place >= 1 && place <= 3 ? Url(QStringLiteral("match/medal_%1.png").arg(place)) : QUrl();
}

QImage Assets::RenderSvg(const QString& relPath, QSize size, const QColor& tint) {
    QSvgRenderer renderer(Path(relPath));
    if (!renderer.isValid()) {
        _::Log("Brivane: 无法绘制 " + relPath);
        return {};
    }
    if (size.isEmpty())
        size = renderer.defaultSize();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels. Clearing them leaves the undrawn parts with no
    // coverage, so the tint does not touch them either.
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is moved into Tinted.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Fills the whole image, so a size with other proportions than the drawing stretches it.
        renderer.render(&painter);
    }
    return Tinted(std::move(image), tint);
}

QImage Assets::ReadPicture(const QString& relPath, QSize size, const QColor& tint) {
    QImageReader reader(Path(relPath));
    const QSize own = reader.size();
    // The scaled size must be set before read, which applies it while decoding.
    if (!own.isEmpty() && !size.isEmpty())
        reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull()) {
        _::Log("Brivane: 无法读取图片 " + relPath);
        return {};
    }
    // QPainter cannot paint on an indexed image, which a PNG may decode to, so the format is
    // converted before tinting.
    return Tinted(image.convertToFormat(QImage::Format_ARGB32_Premultiplied), tint);
}

QImage Assets::Tinted(QImage image, const QColor& tint) {
    if (!tint.isValid() || image.isNull())
        return image;
    // keep each pixel's coverage, replace its colour
    QPainter painter(&image);
    // SourceIn multiplies the tint by the alpha already there: a black pixel at alpha 128 under an
    // opaque red tint becomes red at alpha 128, and a transparent one stays transparent.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), tint);
    return image;
}

} // namespace brivane
