/*
 * Checks the built-in sounds, drawings and rasters through the lookups that turn names, card
 * indexes, settings and amounts into resource addresses. A small WAV reader examines the sounds,
 * and pixel scans compare the drawings with their rasters. Lookups are tried just outside their
 * ranges too, where an empty address is expected. The same directory walk feeds both drawing
 * tests, so a newly added SVG is covered without being listed here.
 */
#include "ui/assets/Assets.h"
#include "ui/assets/AssetImageProvider.h"

#include "support/LogCapture.h"

#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QSvgRenderer>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace brivane {
namespace {

// Every sound name the program passes to the sound player.
const char* const kPlayedSounds[] = {
    "allin",     "check",   "foldpai",   "chip",         "chipfly",    "hechip",      "fapai",
    "fapai_1",   "on_turn", "half_time", "time",         "win27Sound", "mf_dagger",   "mf_dianzan",
    "mf_diaoyu", "mf_dog",  "mf_ganbei", "mf_ghost",     "mf_kiss",    "mf_lengjing", "mf_meigui",
    "mf_shark",  "mf_shit", "mf_touji",  "mf_xihongshi", "mf_zhadan",  "mf_zhuoji",
};

// What ReadWav found in a file's header. Zeros and false remain where a chunk is missing, so an
// incomplete file fails the checks of the sound test.
struct WavFormat {
    bool riff = false;
    quint16 audioFormat = 0, channels = 0, bits = 0;
    quint32 rate = 0, dataBytes = 0;
};

// Walks the RIFF chunks instead of relying on fixed offsets, since other chunks may stand before
// or between "fmt " and "data".
WavFormat ReadWav(const QByteArray& b) {
    WavFormat f;
    // The size test comes first so that the twelve header bytes are known to exist; when the
    // header is wrong the loop below does not start.
    f.riff = b.size() >= 12 && b.startsWith("RIFF") && b.mid(8, 4) == "WAVE";
    // A chunk header takes eight bytes, four for the id and four for the size, so the walk stops
    // when fewer are left.
    for (qsizetype at = 12; f.riff && at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(b.constData() + at + 4);
        const char* body = b.constData() + at + 8;
        // The fields read here reach to byte 16 of the body, so both the declared size and the
        // bytes at hand must cover that much.
        if (id == "fmt " && size >= 16 && at + 8 + 16 <= b.size()) {
            f.audioFormat = qFromLittleEndian<quint16>(body);
            f.channels = qFromLittleEndian<quint16>(body + 2);
            f.rate = qFromLittleEndian<quint32>(body + 4);
            f.bits = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data") {
            // This is the length the chunk declares; it is not compared with the bytes that
            // follow.
            f.dataBytes = size;
        }
        // RIFF chunks are padded to an even length: a chunk of 5 bytes moves the position by 8 + 5
        // + 1 = 14, one of 6 bytes by 8 + 6 = 14 as well.
        at += 8 + size + (size & 1);
    }
    return f;
}

TEST(Assets, EverySoundThatIsPlayedIsASmallPcmClip) {
    for (const char* name : kPlayedSounds) {
        const QUrl url = Assets::SoundUrl(name);
        // ASSERT ends the test at the first missing sound, as the checks after it need a file to
        // read.
        ASSERT_FALSE(url.isEmpty()) << name;
        EXPECT_TRUE(url.toString().startsWith("qrc:/brivane/assets/sounds/")) << name;
        QFile file(":" + url.path());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray bytes = file.readAll();
        const WavFormat f = ReadWav(bytes);
        EXPECT_TRUE(f.riff) << name;
        EXPECT_EQ(f.audioFormat, 1) << name; // integer PCM: the effect player refuses float
        EXPECT_EQ(f.bits, 16) << name;
        EXPECT_EQ(f.rate, 44100u) << name;
        EXPECT_TRUE(f.channels == 1 || f.channels == 2) << name;
        EXPECT_GT(f.dataBytes, 1000u) << name;
        EXPECT_LT(bytes.size(), 60 * 1024) << name;
    }
    // Every listed name was found above, so equal counts mean that the program carries no sound
    // missing from the list. A new sound has to be added there too.
    EXPECT_EQ(Assets::SoundNames().size(), std::size(kPlayedSounds));
}

TEST(Assets, UnknownSoundsAndGlyphsAreLoggedAndEmpty) {
    test::LogCapture log;
    EXPECT_TRUE(Assets::SoundUrl("no_such_sound").isEmpty());
    // A name that climbs out of the folder and back to a real sound must fail as well, since names
    // are looked up and not treated as paths.
    EXPECT_TRUE(Assets::SoundUrl("../sounds/chip").isEmpty());
    EXPECT_TRUE(log.Contains("no_such_sound"));
    // The poker glyphs run from 1 to 13, so 14 is the first number past the end.
    EXPECT_TRUE(Assets::GlyphUrl("poker_14").isEmpty());
    EXPECT_TRUE(log.Contains("找不到图标 poker_14"));
}

TEST(Assets, EveryDrawingIsAValidSvgThatPaintsSomething) {
    int count = 0;
    QDirIterator it(Assets::kRoot, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // Path and RenderSvg take names relative to the root, so the root's prefix is cut off.
        const QString rel = it.next().mid(QString(Assets::kRoot).size());
        ++count;
        ASSERT_TRUE(QSvgRenderer(Assets::Path(rel)).isValid()) << rel.toStdString();
        const QImage image = Assets::RenderSvg(rel, QSize(48, 48));
        bool painted = false;
        // Both loops stop at the first pixel that is not fully clear; a valid SVG that draws
        // nothing leaves `painted` false.
        for (int y = 0; y < image.height() && !painted; ++y)
            for (int x = 0; x < image.width() && !painted; ++x)
                painted = qAlpha(image.pixel(x, y)) > 0;
        EXPECT_TRUE(painted) << rel.toStdString();
    }
    // Three schemes of 52 faces alone make 156 drawings. The bound also keeps the test from
    // passing when the walk finds nothing.
    EXPECT_GT(count, 52 * 3);
}

// The views load the PNGs the build rasterised; each must show its drawing as reading the SVG
// at that size would (the premultiplied round trip of PNG may move a channel by one or two).
TEST(Assets, EveryDrawingHasARasterThatShowsIt) {
    QDirIterator it(Assets::kRoot, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString svg = it.next();
        // Dropping the four characters of ".svg" gives the raster's name beside the drawing:
        // "back.svg" becomes "back.png".
        const QString png = svg.chopped(4) + ".png";
        const QImage raster(png);
        ASSERT_FALSE(raster.isNull()) << png.toStdString();
        QImageReader reader(svg, "svg");
        // Set before reading, so the drawing is rendered at the raster's size and not scaled
        // afterwards, which would blur it and spoil the comparison.
        reader.setScaledSize(raster.size());
        // Both images are brought to one format with plain alpha, so their channels can be
        // compared directly.
        const QImage drawn = reader.read().convertToFormat(QImage::Format_ARGB32);
        const QImage shown = raster.convertToFormat(QImage::Format_ARGB32);
        int worst = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb a = drawn.pixel(x, y), b = shown.pixel(x, y);
                // colour only counts where something is drawn
                const int colour = qAlpha(a) < 8
                                       ? 0
                                       : std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                                   std::abs(qBlue(a) - qBlue(b))});
                // A colour difference weighs as much as the pixel is opaque: a difference of 40
                // counts in full at alpha 255 but only 40 * 16 / 255 = 2 at alpha 16.
                worst = std::max({worst, std::abs(qAlpha(a) - qAlpha(b)), colour * qAlpha(a) / 255});
            }
        EXPECT_LE(worst, 2) << png.toStdString();
    }
}

// Rastered at the size the views ask for; the table, which has no see-through pixel, without
// alpha so the window copies it rather than blending it.
TEST(Assets, RastersHaveTheSizeTheViewsUse) {
    const struct {
        const char* png;
        QSize size;
        bool alpha;
    } cases[] = {
        {"cards/classic/0.png", {252, 344}, true},
        {"cards/back.png", {252, 344}, true},
        {"cards/figures/figure_0.png", {160, 208}, true},
        {"glyphs/poker_1.png", {72, 100}, true},
        {"glyphs/pattern_2.png", {136, 136}, true},
        {"social/face_smile.png", {140, 140}, true},
        {"chips/chip_5.png", {64, 64}, true}, // not listed: the drawing's own size
        {"table/table_green.png", {750, 1334}, false},
    };
    for (const auto& c : cases) {
        // Loads the raster without asking for a size, so the size checked is the one stored in the
        // file.
        const QImage image(Assets::Path(c.png));
        EXPECT_EQ(image.size(), c.size) << c.png;
        EXPECT_EQ(image.hasAlphaChannel(), c.alpha) << c.png;
    }
}

TEST(Assets, CardFacesFiguresAndBack) {
    for (int scheme = 0; scheme < 3; ++scheme)
        for (int index = 0; index < 52; ++index) {
            const QUrl url = Assets::CardFaceUrl(index, scheme);
            ASSERT_TRUE(QFile::exists(":" + url.path())) << scheme << " " << index;
        }
    EXPECT_EQ(Assets::CardFaceUrl(12, 1).toString(), "qrc:/brivane/assets/cards/fourcolor/12.png");
    // Each pair lies one step outside a range: indexes run from 0 to 51 and schemes from 0 to 2.
    for (auto [index, scheme] : {std::pair{-1, 0}, {52, 0}, {0, -1}, {0, 3}})
        EXPECT_TRUE(Assets::CardFaceUrl(index, scheme).isEmpty()) << index << " " << scheme;
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(QFile::exists(":" + Assets::FigureUrl(i).path())) << i;
    // The figures run from 0 to 11, so 12 must give no address.
    EXPECT_TRUE(Assets::FigureUrl(12).isEmpty());
    EXPECT_TRUE(QFile::exists(":" + Assets::CardBackUrl().path()));
}

TEST(Assets, GlyphsAreFoundByNameWithoutRegardToCase) {
    // Collects thirteen ranks, four suits and five game names; each has to lead to a file that
    // exists and not just to an address.
    QStringList names;
    for (int n = 1; n <= 13; ++n)
        names << QStringLiteral("poker_%1").arg(n);
    for (int b = 0; b < 4; ++b)
        names << QStringLiteral("pattern_%1").arg(b);
    names << "king_three"
          << "mtt"
          << "sng"
          << "omaha"
          << "six_plus";
    for (const QString& name : names)
        EXPECT_TRUE(QFile::exists(":" + Assets::GlyphUrl(name).path())) << name.toStdString();
    EXPECT_EQ(Assets::GlyphUrl("Poker_13"), Assets::GlyphUrl("poker_13"));
    EXPECT_EQ(Assets::GlyphUrl("SIX_PLUS"), Assets::GlyphUrl("six_plus"));
    EXPECT_TRUE(Assets::GlyphNames().contains("pattern_3"));
}

TEST(Assets, TableFollowsTheBackgroundSettingAndChipsTheAmount) {
    const std::pair<int, const char*> tables[] = {{0, "table/table.png"},
                                                  {1, "table/table_green.png"},
                                                  {2, "table/table_purple.png"},
                                                  {7, "table/table_green.png"},
                                                  {-1, "table/table_green.png"}}; // no picture of their own
    for (auto [setting, picture] : tables)
        EXPECT_EQ(Assets::TableUrl(setting), Assets::Url(picture)) << setting;
    // An amount takes a denomination no greater than itself, so 99 shows the 25 chip and 4999 the
    // 1000 chip. Zero and negative amounts fall to 1, and everything from 5000 up stays at 5000.
    const std::pair<qint64, int> chips[] = {
        {-5, 1}, {0, 1}, {4, 1}, {5, 5}, {99, 25}, {100, 100}, {4999, 1000}, {5000, 5000}, {1'000'000'000, 5000}};
    for (auto [amount, denomination] : chips) {
        const QUrl url = Assets::ChipUrl(amount);
        EXPECT_EQ(url, Assets::Url(QStringLiteral("chips/chip_%1.png").arg(denomination))) << amount;
        EXPECT_TRUE(QFile::exists(":" + url.path())) << amount;
    }
}

TEST(Assets, TournamentDigitsAndMedals) {
    for (int d = 0; d <= 9; ++d)
        EXPECT_TRUE(QFile::exists(":" + Assets::DigitUrl(d).path())) << d;
    for (int place = 1; place <= 3; ++place)
        EXPECT_TRUE(QFile::exists(":" + Assets::MedalUrl(place).path())) << place;
    // Digits end at 9 and medals cover places 1 to 3; the values beside these ranges give empty
    // addresses.
    EXPECT_TRUE(Assets::DigitUrl(10).isEmpty());
    EXPECT_TRUE(Assets::MedalUrl(0).isEmpty());
    EXPECT_TRUE(Assets::MedalUrl(4).isEmpty());
}

TEST(Assets, TintedRenderingKeepsTheShapeAndTakesTheColour) {
    const QColor red("#d32f2f");
    const QImage heart = Assets::RenderSvg("glyphs/pattern_1.svg", QSize(50, 50), red);
    ASSERT_EQ(heart.size(), QSize(50, 50));
    // The name of a QColor leaves out alpha, so this compares the tint alone.
    EXPECT_EQ(QColor(heart.pixel(25, 30)).name(), red.name()); // inside the heart
    EXPECT_EQ(qAlpha(heart.pixel(1, 1)), 0);                   // outside stays clear
    EXPECT_TRUE(Assets::RenderSvg("glyphs/none.svg").isNull());
}

TEST(Assets, ImageProviderServesSizedTintedAssetsAndNothingOutside) {
    AssetImageProvider provider;
    // the drawing itself and the build's raster of it
    for (const char* id : {"glyphs/poker_1.svg?tint=%2300ff00", "glyphs/poker_1.png?tint=%2300ff00"}) {
        QSize size;
        // A width of 0 leaves it to the proportions. The raster gives 72 * 50 / 100 = 36, and the
        // drawing's box 40 * 50 / 56 = 35.7, which rounds to 36 too.
        const QImage glyph = provider.requestImage(id, &size, QSize(0, 50));
        EXPECT_EQ(size, QSize(36, 50)) << id; // width from the glyph's 72 x 100 raster, 40 x 56 box
        // One fully opaque green pixel is enough; edge pixels are blended and may be partly clear.
        bool green = false;
        for (int y = 0; y < glyph.height() && !green; ++y)
            for (int x = 0; x < glyph.width() && !green; ++x)
                green = QColor(glyph.pixel(x, y)).name() == "#00ff00" && qAlpha(glyph.pixel(x, y)) == 255;
        EXPECT_TRUE(green) << id;
    }
    QSize size;
    // Covers steps out of the root at the start and in the middle, an absolute path, an empty id
    // and a name with no file; each must give a null image.
    for (const char* id : {"../secret.svg", "cards/../../x.svg", "/etc/passwd", "", "glyphs/none.png"})
        EXPECT_TRUE(provider.requestImage(id, &size, QSize(10, 10)).isNull()) << id;
}

} // namespace
} // namespace brivane
