#include "state/RoomReducers.h"

#include "core/CShapeExtensions.h"
#include "state/GameData.h"

namespace brivane {

using namespace brivane::CShapeExtensions;

void RoomReducers::OnPaused(GameData& data, const RxData& e) {
    data.Paused.OnNext(Int(e.Data, u"type"));
}

void RoomReducers::OnStarted(GameData& data, const RxData& e) {
    data.GameStarted.OnNext(true);
    data.LeftTime.OnNext(Int(e.Data, u"left_time"));
    data.Paused.OnNext(0);
}

void RoomReducers::OnGameStart(GameData& data, const RxData& e) {
    // A highlight still pending from the last hand would light the new hand's cards.
    data.disposable.Clear();
    data.GameStarted.OnNext(true);
    data.PublicCardAnimState = true;
    data.byJson(Dict(e.Data, u"room"), true);
}

void RoomReducers::OnLook(GameData& data, const RxData& e) {
    // The snapshot computes the highlight itself.
    data.disposable.Clear();
    data.PublicCardAnimState = false;
    data.PlayerCount.Set(0);
    data.byJson(e.Data, false);
}

void RoomReducers::OnGameEnd(GameData& data, const RxData&) {
    data.GameEnd = true;
}

void RoomReducers::OnAudit(GameData& data, const RxData& e) {
    data.ShowAudit.Set(!List(e.Data, u"ids").isEmpty());
}

void RoomReducers::OnRaiseBlind(GameData& data, const RxData& e) {
    data.BlindLv = Int(e.Data, u"blind_lv");
}

void RoomReducers::OnCurrentRank(GameData& data, const RxData& e) {
    data.Rank.Set(Int(e.Data, u"rank"));
}

void RoomReducers::OnNoTalking(GameData& data, const RxData& e) {
    if (data.IsMe(String(e.Data, u"uid")))
        data._talkLimit.Set(Int(e.Data, u"type") == 1);
}

void RoomReducers::OnHalfBreak(GameData& data, const RxData& e) {
    data.MatchData.MatchRoomStatus.OnNext(MatchRoomStat::Rest);
    data.LeftTime.OnNext(Int(e.Data, u"ct"));
}

} // namespace brivane
