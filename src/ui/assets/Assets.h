#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace brivane {

/// Where the table's built-in artwork and sounds live. Everything is packed into the resources
/// under ":/brivane/assets/" (QML: "qrc:/brivane/assets/"). Each drawing is there twice: the SVG
/// it is made from, and the PNG the build rasterised from it at the size the views use
/// (raster-sizes.txt), under the same path with ".png"; the views load the PNGs, so no drawing is
/// rasterised while the table runs. The URLs below give the PNGs.
///   cards/<scheme>/<index>.svg  card faces, scheme "classic" | "fourcolor" | "colorblock", index 0..51
///   cards/back.svg, cards/face.svg, cards/highlight.svg, cards/darken.svg, cards/slot.svg,
///   cards/mini_back.svg, cards/figures/figure_<0..11>.svg
///   glyphs/<name>.svg           one-colour icon glyphs drawn in #000000 ("poker_1".."poker_13",
///                               "pattern_0".."pattern_3", game types "king_three", "mtt", "sng", "omaha",
///                               "six_plus", and "pause", "play", "limit_enter", "limit_seat", "limit_talk",
///                               "voice", "away", "chat", "mic", "smile", "menu", "close", "back")
///   icons/<game type>.svg       full-colour game-type badges
///   table/table.svg, table/table_green.svg, table/table_purple.svg, table/dealer.svg, table/pot_bg.svg, table/logo.svg
///   chips/chip_<denomination>.svg, seat/*.svg, buttons/*.svg
///   match/digit_<0..9>.svg, match/medal_<1..3>.svg, match/result_bg_prize.svg, match/result_bg_out.svg
///   sounds/<name>.wav           16-bit PCM, 44.1 kHz, one per sound name the program plays
class Assets {
public:
    /// The resource folder of every asset, with a trailing slash.
    static constexpr const char* kRoot = ":/brivane/assets/";

    /// "qrc:/brivane/assets/" + relPath, for QML sources and sound players.
    static QUrl Url(const QString& relPath);
    /// ":/brivane/assets/" + relPath, for QFile, QImage and QSvgRenderer.
    static QString Path(const QString& relPath);
    /// True when the resources hold relPath.
    static bool Exists(const QString& relPath);

    /// The clip of a sound name played by the program ("fapai_1" → sounds/fapai_1.wav); an empty
    /// URL, with a log line, for a name that has no clip.
    static QUrl SoundUrl(const QString& name);
    /// Every sound name that has a clip.
    static QStringList SoundNames();

    /// The face of display index 0..51 in colour scheme 0..2 (the card-colour setting). An empty URL
    /// for an index or scheme outside those ranges: the caller keeps what it shows.
    static QUrl CardFaceUrl(int displayIndex, int scheme);
    static QUrl CardBackUrl();
    /// Figures[i], i = display block × 3 + (0 jack, 1 queen, 2 king); empty outside 0..11.
    static QUrl FigureUrl(int figureIndex);
    /// The folder name of a colour scheme ("classic", "fourcolor", "colorblock"); empty when unknown.
    static QString SchemeFolder(int scheme);

    /// The glyph of that name, compared without regard to letter case; an empty URL with a log line
    /// naming the icon when there is none.
    static QUrl GlyphUrl(const QString& name);
    /// Every glyph name, lower case.
    static QStringList GlyphNames();

    /// The table picture of the table-background setting: "table" for 0, "table_green" for 1,
    /// "table_purple" for 2, and "table_green" for a value with no picture of its own.
    static QString TablePicture(int tableSprite);
    static QUrl TableUrl(int tableSprite);
    /// The chip picture of the largest denomination not above the amount (the smallest for less).
    static QUrl ChipUrl(qint64 amount);
    /// The chip denominations that have a picture, ascending.
    static const QList<int>& ChipDenominations();

    /// The tournament result's digit picture (0..9) and the medal of places 1..3; empty otherwise.
    static QUrl DigitUrl(int digit);
    static QUrl MedalUrl(int place);

    /// Renders an SVG asset at `size` (its own size when empty). With a valid `tint`, every drawn
    /// pixel takes that colour and keeps its coverage, which is how one-colour glyphs are coloured.
    /// A null image, with a log line, when the asset is missing or not a valid SVG.
    static QImage RenderSvg(const QString& relPath, QSize size = {}, const QColor& tint = {});
    /// Reads a raster asset (the PNGs the build makes from the SVGs) scaled to `size` (its own
    /// size when empty), tinted as RenderSvg does. A null image, with a log line, when missing.
    static QImage ReadPicture(const QString& relPath, QSize size = {}, const QColor& tint = {});
    /// `image` with every drawn pixel in `tint`, coverage kept; unchanged without a valid tint.
    static QImage Tinted(QImage image, const QColor& tint);
};

} // namespace brivane
