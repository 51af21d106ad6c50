/*
 * Applies events about single seats to the GameData: players enter and leave its Players map under
 * their seat number, and bankrolls are written to the player found there. Values that belong to
 * the local user are guarded by IsMe on the event's uid. Views are not touched here; they follow
 * by observing the map and the players' values.
 */
#include "state/SeatReducers.h"

#include "core/CShapeExtensions.h"
#include "core/Log.h"
#include "state/GameData.h"
#include "state/Player.h"

namespace brivane {

using namespace brivane::CShapeExtensions;

void SeatReducers::OnTakeSeat(GameData& data, const RxData& e) {
    const int where = Int(e.Data, u"where");
    // A seat number outside the room would put a player where the table has no place, so the event
    // is logged and dropped.
    if (!data.IsSeatOfRoom(where)) {
        _::Log(QStringLiteral("Brivane: 座位%1不在%2人桌内，已忽略").arg(where).arg(data.SeatLimit()));
        return;
    }
    data.Players.Set(where, std::make_shared<Player>(Dict(e.Data, u"who"), where, data));
}

void SeatReducers::OnUnSeat(GameData& data, const RxData& e) {
    data.Players.Remove(Int(e.Data, u"where"));
    if (data.IsMe(String(e.Data, u"uid")))
        data.MaxFiveRank.Set(0);
}

void SeatReducers::OnBankroll(GameData& data, const RxData& e) {
    if (auto player = data.Players.TryGet(Int(e.Data, u"where")))
        (*player)->Bankroll.Set(Int(e.Data, u"bankroll"));
    // Only the local player's own update clears the rake; an event without a uid while
    // the user is not seated is nobody's.
    if (data.IsMe(String(e.Data, u"uid")) && data.MySeat() >= 0)
        data.Rake = 0;
}

void SeatReducers::OnPass(GameData& data, const RxData& e) {
    data.Coins = Int(e.Data, u"coins");
    const int bankroll = Int(e.Data, u"bankroll");
    if (data.IsMe(String(e.Data, u"uid"))) {
        data.Bankroll.Set(bankroll);
        data.AllowClubs = List(e.Data, u"allowclubs");
    }
    const int where = Int(e.Data, u"where");
    // The seat's own bankroll changes only for a real seat, outside a hand and for a positive
    // amount; the local user's values above are already stored by then.
    if (where < 0 || Bool(e.Data, u"is_ingame") || bankroll <= 0)
        return;
    if (auto player = data.Players.TryGet(where))
        (*player)->Bankroll.Set(bankroll);
}

void SeatReducers::OnUnAuditCD(GameData& data, const RxData& e) {
    if (!data.IsMe(String(e.Data, u"uid")))
        return;
    const int sec = Int(e.Data, u"sec");
    // Zero or a negative number starts no countdown and leaves the current one alone.
    if (sec > 0)
        data.AuditCD.OnNext(sec);
}

void SeatReducers::OnGamerState(GameData& data, const RxData& e) {
    data.setState(String(e.Data, u"uid"), Int(e.Data, u"state"), Int(e.Data, u"unseat_countdown"));
}

} // namespace brivane
