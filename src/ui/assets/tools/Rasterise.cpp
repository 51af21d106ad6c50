// Turns the SVG artwork into the PNGs the program loads, at build time, so that no drawing is
// rasterised on the UI thread while the table starts.
//   brivane-rasterise <assets dir> <out dir> <sizes file> <relative svg path> ...
// Each "x/y.svg" becomes "<out dir>/x/y.png" at the size the sizes file gives for it (the
// largest size the views ask for), else at the drawing's own size. The picture is read through
// QImageReader, exactly as a view reading the SVG would, so a PNG of the asked size holds the
// same pixels. Exits non-zero, naming the file, on anything it cannot read or write.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

using SizeRule = std::pair<QRegularExpression, QSize>;

void Fail(const QString& what) {
    std::fprintf(stderr, "brivane-rasterise: %s\n", qPrintable(what));
}

// Lines "<glob> <width>x<height>"; '#' starts a comment. The first rule that matches wins.
bool ReadRules(const QString& path, std::vector<SizeRule>* rules) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Fail(path + ": cannot read");
        return false;
    }
    static const QRegularExpression line(R"(^\s*(\S+)\s+(\d+)x(\d+)\s*$)");
    QTextStream in(&file);
    for (int number = 1; !in.atEnd(); ++number) {
        const QString text = in.readLine().section('#', 0, 0);
        if (text.trimmed().isEmpty())
            continue;
        const auto m = line.match(text);
        if (!m.hasMatch()) {
            Fail(QStringLiteral("%1:%2: expected \"<glob> <width>x<height>\"").arg(path).arg(number));
            return false;
        }
        rules->emplace_back(QRegularExpression(QRegularExpression::wildcardToRegularExpression(
                                m.captured(1), QRegularExpression::UnanchoredWildcardConversion)),
                            QSize(m.captured(2).toInt(), m.captured(3).toInt()));
    }
    return true;
}

QSize SizeFor(const QString& relPath, const std::vector<SizeRule>& rules) {
    for (const auto& [glob, size] : rules)
        if (glob.match(relPath).hasMatch())
            return size;
    return {};
}

bool IsOpaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 255)
                return false;
    return true;
}

bool Rasterise(const QString& svg, const QString& png, const QSize& size) {
    QImageReader reader(svg, "svg");
    if (size.isValid())
        reader.setScaledSize(size);
    QImage image = reader.read();
    // A picture with no see-through pixel (the table) is stored without alpha: a quarter less
    // to decode, and the window copies it instead of blending it under every repaint.
    if (!image.isNull() && IsOpaque(image))
        image = image.convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        Fail(svg + ": " + reader.errorString());
        return false;
    }
    QDir().mkpath(QFileInfo(png).absolutePath());
    QImageWriter writer(png, "png");
    if (!writer.write(image)) {
        Fail(png + ": " + writer.errorString());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        Fail("usage: brivane-rasterise <assets dir> <out dir> <sizes file> <relative svg path> ...");
        return 2;
    }
    std::vector<SizeRule> rules;
    if (!ReadRules(args[3], &rules))
        return 1;
    const QDir in(args[1]), out(args[2]);
    for (const QString& rel : args.mid(4)) {
        QString png = rel;
        png.replace(QRegularExpression(R"(\.svg$)"), QStringLiteral(".png"));
        if (!Rasterise(in.filePath(rel), out.filePath(png), SizeFor(rel, rules)))
            return 1;
    }
    return 0;
}
