#pragma once

#include "net/bus/BlindRise.h"
#include "net/bus/EarlyCashOut.h"
#include "net/bus/OwnerSettingChanges.h"
#include "net/bus/RxData.h"

namespace brivane {

class GameData;

/// Reducers of the room as a whole: snapshots, start, pause and end, audits, the talk
/// limit, the owner's setting changes, early cash-out, the coins of a buy-in
/// request, and the tournament's blinds, rank, result and break.
class RoomReducers {
public:
    /// "paused": the pause type.
    static void OnPaused(GameData& data, const RxData& e);
    /// "start": the owner started the game.
    static void OnStarted(GameData& data, const RxData& e);
    /// "gamestart": a hand begins; its "room" is a snapshot.
    static void OnGameStart(GameData& data, const RxData& e);
    /// "look": the room snapshot.
    static void OnLook(GameData& data, const RxData& e);
    /// "game_end": the room has ended.
    static void OnGameEnd(GameData& data, const RxData& e);
    /// "un_audit": buy-in requests waiting for the owner.
    static void OnAudit(GameData& data, const RxData& e);
    /// "raise_blind": level, big blind, ante and the time until the next rise.
    static void OnRaiseBlind(GameData& data, const BlindRise& rise);
    /// "modify": the owner's setting changes.
    static void OnModify(GameData& data, const OwnerSettingChanges& changes);
    /// "match_rank": the local user's tournament has ended.
    static void OnMatchRank(GameData& data, const RxData& e);
    /// "offscore": a settled early cash-out empties the user's bankroll.
    static void OnOffScore(GameData& data, const EarlyCashOut& cashOut);
    /// "takecoin": the server asks for a buy-in and may tell the user's coins.
    static void OnTakeCoin(GameData& data, const RxData& e);
    /// "current_rank".
    static void OnCurrentRank(GameData& data, const RxData& e);
    /// "notalking": the local user's talk limit.
    static void OnNoTalking(GameData& data, const RxData& e);
    /// "half_break": the tournament's break begins.
    static void OnHalfBreak(GameData& data, const RxData& e);
};

} // namespace brivane
