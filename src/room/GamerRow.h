#pragma once

#include <QJsonObject>
#include <QString>

namespace brivane {

/// One person of the owner's players list ("gamerlist" type 2): who, where and the three
/// limits the owner can switch.
struct GamerRow {
    QString uid;
    QString name;
    QString avatar;
    bool inRoom = false;
    int seat = -1; ///< negative when not seated
    bool enterLimit = false;
    bool seatLimit = false;
    bool talkLimit = false;

    /// Reads one element of the reply's "list"; a limit is on only when it is exactly 1.
    static GamerRow From(const QJsonObject& row);
};

} // namespace brivane
