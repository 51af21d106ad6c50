#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace brivane {

/// The desktop host's command line:
///   brivane-table [--socket URL] [--api URL] [--proxy URL]
///                 [--game "ROOM&SID[&CLUB]" | --match "MATCH&SID"]
///                 [--eio 3|4] [--data-dir DIR] [--hand-history DIR|off] [--automation]
///                 [--startup-times]
struct DesktopOptions {
    /// The hand-history folder when none is given: inside the data folder.
    static inline const QString DefaultHandHistory = QStringLiteral("hands");

    QString socket, api, proxy, game, match, dataDir;
    /// Where the hands played are written; relative: inside the data folder (a folder given
    /// on the command line is made absolute first); empty: off.
    QString handHistory = DefaultHandHistory;
    int eio = 4;
    bool automation = false;
    bool startupTimes = false; ///< say on stderr when the first frames are shown

    /// Reads the arguments (argv[0] first); on a mistake `error` is set and the rest is
    /// meaningless.
    static DesktopOptions Parse(const QStringList& arguments, QString* error);
    /// The host messages the options stand for, in the order they are sent at start:
    /// "SetSocket", "SetAPIDomain", "SetProxy" (each when given), then "InitGame" or
    /// "InitMatch".
    QList<QPair<QString, QString>> StartMessages() const;
};

} // namespace brivane
