#pragma once

#include "history/hands/HandRecord.h"

#include <QHash>
#include <QSet>
#include <QString>

namespace brivane {

/// The hand-history folder: one text file per table and day (UTC), each hand appended as it
/// ends and flushed with it, none twice (the hands a file holds are read back the first time
/// it is written to in a run, so a restart does not repeat them). File names are made from
/// the date, the table's name and the room id with everything but letters, digits, '-' and
/// '_' replaced, so nothing the server sends chooses where a file goes.
class HandHistoryFiles {
public:
    explicit HandHistoryFiles(QString folder);

    /// Appends the hand's text to its file; false (logged) when it could not be written or
    /// the file holds the hand already.
    bool Append(const HandRecord& hand);
    /// The file a hand goes to.
    QString FileOf(const HandRecord& hand) const;
    const QString& Folder() const { return folder_; }

    /// `text` as a piece of a file name: letters and digits kept, runs of anything else one
    /// '_', at most `maxLength` characters; "table" when nothing is left.
    static QString SafeName(const QString& text, int maxLength = 40);

private:
    /// The hand numbers `file` holds, read once.
    QSet<int>& Written(const QString& file);

    QString folder_;
    QHash<QString, QSet<int>> written_;
};

} // namespace brivane
