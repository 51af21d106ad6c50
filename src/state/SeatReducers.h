#pragma once

#include "net/bus/RxData.h"

namespace brivane {

class GameData;

/// Reducers of events about seats and their players: taking and leaving a seat, bankroll
/// changes, buy-in approval, audit countdowns and player states.
class SeatReducers {
public:
    /// "takeseat": the player object "who" takes seat "where".
    static void OnTakeSeat(GameData& data, const RxData& e);
    /// "unseat": seat "where" is left.
    static void OnUnSeat(GameData& data, const RxData& e);
    /// "ready" and "takemore": a seat's new bankroll.
    static void OnBankroll(GameData& data, const RxData& e);
    /// "pass": a buy-in was approved.
    static void OnPass(GameData& data, const RxData& e);
    /// "unaudit_countdown" of the local user.
    static void OnUnAuditCD(GameData& data, const RxData& e);
    /// "gamer_state".
    static void OnGamerState(GameData& data, const RxData& e);
};

} // namespace brivane
