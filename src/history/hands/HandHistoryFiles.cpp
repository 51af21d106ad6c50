#include "history/hands/HandHistoryFiles.h"

#include "core/Log.h"
#include "history/hands/HandHistoryText.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace brivane {

HandHistoryFiles::HandHistoryFiles(QString folder) : folder_(std::move(folder)) {}

QString HandHistoryFiles::SafeName(const QString& text, int maxLength) {
    QString out;
    bool gap = false;
    for (const QChar c : text) {
        // Characters outside the basic plane (surrogate pairs) are left out with the rest.
        if (c.isLetterOrNumber() || c == QLatin1Char('-')) {
            if (gap && !out.isEmpty())
                out += QLatin1Char('_');
            out += c;
            gap = false;
        } else {
            gap = true;
        }
        if (out.size() >= maxLength)
            break;
    }
    return out.isEmpty() ? QStringLiteral("table") : out;
}

QString HandHistoryFiles::FileOf(const HandRecord& hand) const {
    const QString day = hand.start.toUTC().date().toString(QStringLiteral("yyyyMMdd"));
    const QString room = hand.matchId.isEmpty() ? hand.room : hand.matchId + QLatin1Char('-') + hand.room;
    return QDir(folder_).filePath(QStringLiteral("HH%1 %2 %3.txt").arg(day, SafeName(hand.tableName), SafeName(room)));
}

QSet<int>& HandHistoryFiles::Written(const QString& file) {
    auto it = written_.find(file);
    if (it != written_.end())
        return *it;
    QSet<int>& hands = written_[file];
    QFile in(file);
    if (in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        static const QRegularExpression kHandLine(
            QStringLiteral("^") + QRegularExpression::escape(HandHistoryText::HandPrefix) + QStringLiteral("(\\d+):"));
        while (!in.atEnd()) {
            const QString line = QString::fromUtf8(in.readLine());
            if (const auto m = kHandLine.match(line); m.hasMatch())
                hands.insert(m.captured(1).toInt());
        }
    }
    return hands;
}

bool HandHistoryFiles::Append(const HandRecord& hand) {
    if (!QDir().mkpath(folder_)) {
        _::Log(QStringLiteral("Brivane: 牌谱 cannot make the folder %1").arg(folder_));
        return false;
    }
    const QString file = FileOf(hand);
    QSet<int>& written = Written(file);
    // A hand without a number cannot be told from another: it is written as it comes.
    if (hand.handId > 0 && written.contains(hand.handId)) {
        _::Log(QStringLiteral("Brivane: 牌谱 hand %1 is in %2 already").arg(hand.handId).arg(file));
        return false;
    }
    QFile out(file);
    // One unbuffered write at the end of the file (O_APPEND): a hand lands whole after the
    // hands before it, each followed by two empty lines.
    const QByteArray text = (HandHistoryText::Write(hand) + QStringLiteral("\n\n")).toUtf8();
    if (!out.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered) || out.write(text) != text.size() ||
        !out.flush()) {
        _::Log(QStringLiteral("Brivane: 牌谱 cannot write hand %1 to %2: %3")
                   .arg(hand.handId)
                   .arg(file, out.errorString()));
        return false;
    }
    written.insert(hand.handId);
    return true;
}

} // namespace brivane
