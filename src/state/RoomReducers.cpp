/*
 * Applies room-wide push events to the GameData passed in, reading either the raw JSON of an
 * RxData or a struct that was parsed beforehand. The handlers are static and keep nothing between
 * calls, so that GameData is the only state they share, and the order of assignments inside a
 * handler is the order in which its observers see the changes. Full snapshots are handed to
 * byJson, while the other events update single fields. Where a missing number would mislead the
 * user, the handler checks the JSON type first, logs the event and keeps the old value.
 */
#include "state/RoomReducers.h"

#include "core/CShapeExtensions.h"
#include "core/Log.h"
#include "state/GameData.h"

namespace brivane {

using namespace brivane::CShapeExtensions;

void RoomReducers::OnPaused(GameData& data, const RxData& e) {
    data.Paused.OnNext(Int(e.Data, u"type"));
}

void RoomReducers::OnStarted(GameData& data, const RxData& e) {
    data.GameStarted.OnNext(true);
    data.LeftTime.OnNext(Int(e.Data, u"left_time"));
    // Clears a pause type left by an earlier "paused" event; the room clock stands still while a
    // started game is paused.
    data.Paused.OnNext(0);
}

void RoomReducers::OnGameStart(GameData& data, const RxData& e) {
    data.GameStarted.OnNext(true);
    // Set before byJson, so anything that reacts to the snapshot already sees the flag of a live
    // hand. OnLook clears it first for the same reason.
    data.PublicCardAnimState = true;
    data.byJson(Dict(e.Data, u"room"), true);
}

void RoomReducers::OnLook(GameData& data, const RxData& e) {
    data.PublicCardAnimState = false;
    // PlayerCount no longer holds the previous table's size when byJson starts.
    data.PlayerCount.Set(0);
    data.byJson(e.Data, false);
}

void RoomReducers::OnGameEnd(GameData& data, const RxData&) {
    data.GameEnd = true;
}

void RoomReducers::OnAudit(GameData& data, const RxData& e) {
    // An empty list switches the notice off again, so the same event both raises and withdraws it.
    data.ShowAudit.Set(!List(e.Data, u"ids").isEmpty());
}

void RoomReducers::OnRaiseBlind(GameData& data, const BlindRise& rise) {
    data.BlindLv = rise.BlindLv;
    data.BB = rise.BigBlind;
    data.LeftTime.OnNext(rise.Countdown);
    data.Ante.Set(rise.Ante);
}

// Tests whether a setting is present, not what it holds: an explicit 0 or false is applied, and an
// absent setting keeps its current value.
void RoomReducers::OnModify(GameData& data, const OwnerSettingChanges& changes) {
    if (changes.Ante)
        data.Ante.Set(*changes.Ante);
    if (changes.BankrollMultiple)
        data.BankrollMul = *changes.BankrollMultiple;
    if (changes.EnterAudit)
        data.EnterAudit = *changes.EnterAudit;
    if (changes.NeedAudit)
        data.NeedAudit = *changes.NeedAudit;
    if (changes.OffScore)
        data.OffScore = *changes.OffScore;
    if (changes.Straddle)
        data.Straddle.Set(*changes.Straddle);
    if (changes.TimeLimit) {
        // TimeLimit is an increment, not a new total: with Duration 3600, LeftTime 600 and a
        // change of 1800, they become 5400 and 2400.
        data.Duration += *changes.TimeLimit;
        data.LeftTime.OnNext(data.LeftTime.Value() + *changes.TimeLimit);
    }
    if (changes.TurnCountdown)
        data.SettingThinkTime = *changes.TurnCountdown;
}

void RoomReducers::OnMatchRank(GameData& data, const RxData&) {
    // The tournament is over for the local user.
    data.IsMatchState = false;
}

void RoomReducers::OnOffScore(GameData& data, const EarlyCashOut& cashOut) {
    // Settled: the chips have left the table.
    if (cashOut.Settled)
        data.Bankroll.Set(0);
}

void RoomReducers::OnTakeCoin(GameData& data, const RxData& e) {
    if (e.Data.contains(QLatin1String("coins")))
        data.Coins = Int(e.Data, u"coins");
}

void RoomReducers::OnCurrentRank(GameData& data, const RxData& e) {
    // An unreadable place would turn the rank button back into its label: keep the last one.
    if (!e.Data.value(QLatin1String("rank")).isDouble()) {
        _::Log(QStringLiteral("Brivane: \"current_rank\" without a place, kept ") + QString::number(data.Rank.Value()) +
               QStringLiteral(": ") + Serialize(e.Data));
        return;
    }
    data.Rank.Set(Int(e.Data, u"rank"));
}

void RoomReducers::OnNoTalking(GameData& data, const RxData& e) {
    if (data.IsMe(String(e.Data, u"uid")))
        data._talkLimit.Set(Int(e.Data, u"type") == 1);
}

void RoomReducers::OnHalfBreak(GameData& data, const RxData& e) {
    data.MatchData.MatchRoomStatus.OnNext(MatchRoomStat::Rest);
    // Without its length the break still shows; the clock is not zeroed on a guess.
    if (!e.Data.value(QLatin1String("ct")).isDouble()) {
        _::Log(QStringLiteral("Brivane: \"half_break\" without its countdown: ") + Serialize(e.Data));
        return;
    }
    data.LeftTime.OnNext(Int(e.Data, u"ct"));
}

} // namespace brivane
