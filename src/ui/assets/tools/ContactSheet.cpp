// Renders SVG artwork into one contact-sheet PNG, to review the drawings at a glance.
//   brivane-contact-sheet <assets dir> <out.png> [sub/folder ...] [--cell N] [--cols N] [--dark]
#include <QCommandLineParser>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace {

// "x/2.svg" before "x/10.svg": runs of digits compare by value
bool NaturalLess(const QString& a, const QString& b) {
    // Cuts a name into runs of digits and runs of everything else, so each character falls into
    // exactly one piece.
    static const QRegularExpression parts("(\\d+|\\D+)");
    auto ia = parts.globalMatch(a), ib = parts.globalMatch(b);
    while (ia.hasNext() && ib.hasNext()) {
        const QString pa = ia.next().captured(), pb = ib.next().captured();
        // Equal pieces decide nothing. For "x/2.svg" and "x/10.svg" the "x/" pieces match, then 2
        // is compared with 10 as a number and "x/2.svg" goes first.
        if (pa == pb)
            continue;
        if (pa[0].isDigit() && pb[0].isDigit())
            return pa.toLongLong() < pb.toLongLong();
        return pa < pb;
    }
    // Here one name has run out of pieces. The shorter one sorts first, and two identical names
    // give false, as std::sort requires.
    return ib.hasNext();
}

// Keeps the order of the arguments and sorts only within each folder. A drawing reached through
// two arguments is listed twice.
QStringList CollectSvgs(const QString& root, const QStringList& folders) {
    QStringList files;
    // With no folders given, a single empty name makes the loop below search the root itself.
    const QStringList roots = folders.isEmpty() ? QStringList{QString()} : folders;
    for (const QString& folder : roots) {
        const QString base = QDir(root).filePath(folder);
        // An argument that names a file is taken as it is, without the *.svg filter.
        if (QFileInfo(base).isFile()) {
            files << base;
            continue;
        }
        QDirIterator it(base, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
        QStringList found;
        while (it.hasNext())
            found << it.next();
        // numbered files in numeric order (0, 1, 2 ... 10), not text order
        std::sort(found.begin(), found.end(), NaturalLess);
        files << found;
    }
    return files;
}

void DrawBackdrop(QPainter& p, const QRect& r, bool dark) {
    const int s = 8;
    for (int y = r.top(); y < r.bottom(); y += s)
        for (int x = r.left(); x < r.right(); x += s) {
            // Squares are counted from the corner of r, so every cell starts with the same shade.
            // At 16 pixels right of the corner, 16 / 8 + 0 = 2 is even.
            const bool odd = ((x - r.left()) / s + (y - r.top()) / s) % 2;
            const QColor c = dark ? (odd ? QColor(0x2a, 0x3a, 0x2f) : QColor(0x24, 0x33, 0x29))
                                  : (odd ? QColor(0xdd, 0xdd, 0xdd) : QColor(0xf4, 0xf4, 0xf4));
            // The last square is cut at the edge: a width of 140 holds 17 full squares and one of
            // 4 pixels.
            p.fillRect(QRect(x, y, s, s).intersected(r), c);
        }
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument("root", "assets folder");
    parser.addPositionalArgument("out", "PNG to write");
    parser.addPositionalArgument("folders", "sub-folders or files to include", "[folders...]");
    QCommandLineOption cellOpt("cell", "cell width in pixels", "N", "140");
    QCommandLineOption colsOpt("cols", "cells per row", "N", "13");
    QCommandLineOption darkOpt("dark", "felt-coloured backdrop");
    parser.addOptions({cellOpt, colsOpt, darkOpt});
    parser.addHelpOption();
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    // showHelp ends the program, so args[0] and args[1] exist from here on.
    if (args.size() < 2)
        parser.showHelp(1);

    const QString root = args[0];
    const QStringList files = CollectSvgs(root, args.mid(2));
    const int cell = parser.value(cellOpt).toInt();
    // At least one column, because cols is a divisor below; text that is no number reads as 0 and
    // becomes 1.
    const int cols = std::max(1, parser.value(colsOpt).toInt());
    const int label = 16;
    // cell height follows the tallest drawing's aspect
    double aspect = 1.0;
    // All drawings are opened once just to measure them, since the sheet's size must be known
    // before painting. Starting from 1.0, a cell's picture area is never lower than it is wide.
    for (const QString& f : files) {
        QSvgRenderer r(f);
        if (r.isValid() && r.viewBoxF().width() > 0)
            aspect = std::max(aspect, r.viewBoxF().height() / r.viewBoxF().width());
    }
    const int cellH = int(cell * aspect) + label + 8;
    // Rounds up: 14 files in 13 columns give (14 + 12) / 13 = 2 rows.
    const int rows = (int(files.size()) + cols - 1) / cols;
    QImage sheet(cols * (cell + 8) + 8, std::max(1, rows) * cellH + 8, QImage::Format_ARGB32);
    sheet.fill(QColor(0x80, 0x80, 0x80));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    int bad = 0;
    for (int i = 0; i < files.size(); ++i) {
        // With 13 columns of 140, file 14 lands in column 1 of row 1, at x = 8 + 148 = 156.
        const QRect area(8 + (i % cols) * (cell + 8), 8 + (i / cols) * cellH, cell, cellH - label - 8);
        DrawBackdrop(p, area, parser.isSet(darkOpt));
        QSvgRenderer r(files[i]);
        if (!r.isValid()) {
            ++bad;
            p.fillRect(area, Qt::red);
        } else {
            QSizeF size = r.viewBoxF().size();
            // Grows or shrinks the drawing to fit without distorting it: 100x50 in a 140x210 area
            // becomes 140x70, centred with 70 above and below.
            size.scale(area.size(), Qt::KeepAspectRatio);
            const QRectF target(area.left() + (area.width() - size.width()) / 2,
                                area.top() + (area.height() - size.height()) / 2, size.width(), size.height());
            r.render(&p, target);
        }
        p.setPen(Qt::white);
        QFont font = p.font();
        font.setPixelSize(11);
        p.setFont(font);
        p.drawText(QRect(area.left(), area.bottom() + 2, cell, label), Qt::AlignCenter,
                   QDir(root).relativeFilePath(files[i]));
    }
    // The painter must let go of the image before it is saved.
    p.end();
    if (!sheet.save(args[1]))
        return 2;
    // Broken drawings do not stop the run: the sheet is written with red cells and the exit code 3
    // reports them.
    return bad == 0 ? 0 : 3;
}
