/*
 * Turns one entry of the players list into a GamerRow.
 */
#include "room/GamerRow.h"

#include "core/CShapeExtensions.h"

namespace brivane {

using namespace CShapeExtensions;

GamerRow GamerRow::From(const QJsonObject& row) {
    GamerRow r;
    r.uid = String(row, u"uid");
    r.name = BoundedString(row, u"name");
    r.avatar = BoundedString(row, u"avatar", kMaxUrlLength);
    r.inRoom = Bool(row, u"in_room");
    // Seat 0 is a real seat, as seated is tested with >= 0, so a missing key has to become -1.
    r.seat = row.contains(QLatin1String("seat")) ? Int(row, u"seat") : -1;
    r.enterLimit = Int(row, u"enter_limit") == 1;
    r.seatLimit = Int(row, u"seat_limit") == 1;
    r.talkLimit = Int(row, u"talk_limit") == 1;
    return r;
}

} // namespace brivane
