/*
 * Walks the supply folders in name order and gives the charge of the first one of type Battery
 * whose capacity reads as a number.
 */
#include "Battery.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace brivane {

namespace {

// A file that cannot be opened reads as empty, which matches no type and parses as no number.
QByteArray ReadSmall(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(64).trimmed() : QByteArray();
}

} // namespace

int BatteryLevel(const QString& root) {
    const QDir dir(root);
    for (const QString& entry : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString supply = dir.filePath(entry);
        if (ReadSmall(supply + "/type") != "Battery")
            continue;
        bool ok = false;
        const int level = ReadSmall(supply + "/capacity").toInt(&ok);
        if (ok)
            return std::clamp(level, 0, 100);
    }
    return 100;
}

} // namespace brivane
