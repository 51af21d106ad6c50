/*
 * Connects the event subjects of RxSubjects to the reducers that change GameData, and counts the
 * table's remaining time down once a second. Subscribe puts each subscription into the caller's
 * group, and the handlers then run whenever their subject publishes.
 */
#include "state/Reducers.h"

#include "core/Scheduler.h"
#include "net/bus/RxSubjects.h"
#include "state/GameData.h"
#include "state/HandReducers.h"
#include "state/RoomReducers.h"
#include "state/SeatReducers.h"

namespace brivane {

namespace {

// Adapts a plain reducer function to a subscription; the subject's event type must match the
// reducer's second parameter. The handler holds `data` by reference, so `data` must outlive the
// subscription.
template <typename Event>
Disposable On(Subject<Event>& subject, GameData& data, void (*reducer)(GameData&, const Event&)) {
    return subject.Subscribe([&data, reducer](const Event& e) { reducer(data, e); });
}

} // namespace

// A second call for the same `data` while the first group is still subscribed would run the
// reducers twice per event, and a prize at game over would be added twice.
void Reducers::Subscribe(GameData& data, DisposableGroup& group) {
    RxSubjects& rx = RxSubjects::Shared();
    // The order is part of the contract: for one subject, the state sees an event before
    // anything subscribed later (the views).
    group += On(rx.TakeSeat, data, &SeatReducers::OnTakeSeat);
    group += On(rx.Paused, data, &RoomReducers::OnPaused);
    group += On(rx.Started, data, &RoomReducers::OnStarted);
    group += On(rx.UnSeat, data, &SeatReducers::OnUnSeat);
    group += On(rx.GameStart, data, &RoomReducers::OnGameStart);
    group += On(rx.Look, data, &RoomReducers::OnLook);
    group += On(rx.GameEnd, data, &RoomReducers::OnGameEnd);
    group += On(rx.Deal, data, &HandReducers::OnDeal);
    group += On(rx.Ready, data, &SeatReducers::OnBankroll);
    group += On(rx.TakeMore, data, &SeatReducers::OnBankroll);
    group += On(rx.Pass, data, &SeatReducers::OnPass);
    group += On(rx.Fold, data, &HandReducers::OnFold);
    // The four betting events share one reducer, which reads the action from the event's name.
    group += On(rx.Call, data, &HandReducers::OnBetAction);
    group += On(rx.AllIn, data, &HandReducers::OnBetAction);
    group += On(rx.Check, data, &HandReducers::OnBetAction);
    group += On(rx.Raise, data, &HandReducers::OnBetAction);
    group += On(rx.SeeCard, data, &HandReducers::OnSeeCard);
    group += On(rx.ShowCard, data, &HandReducers::OnShowCard);
    group += On(rx.GameOver, data, &HandReducers::OnGameOver);
    group += rx.InsuranceOffers.Subscribe(
        [&data](const InsuranceOffer& offer) { HandReducers::OnInsuranceOffer(data, offer); });
    group += rx.InsuranceNotices.Subscribe(
        [&data](const InsuranceNotice& notice) { HandReducers::OnInsuranceNotice(data, notice); });
    group += On(rx.UnAuditCD, data, &SeatReducers::OnUnAuditCD);
    group += On(rx.Audit, data, &RoomReducers::OnAudit);
    // ClockTick takes one second off per call, so this interval must stay at 1000 ms.
    group += Scheduler::Shared().Every(1000, [&data] { ClockTick(data); });
    group += On(rx.GamerState, data, &SeatReducers::OnGamerState);
    group += On(rx.RaiseBlind, data, &RoomReducers::OnRaiseBlind);
    group += On(rx.CurrentRank, data, &RoomReducers::OnCurrentRank);
    group += On(rx.NoTalking, data, &RoomReducers::OnNoTalking);
    group += On(rx.HalfBreak, data, &RoomReducers::OnHalfBreak);
    group += On(rx.Modify, data, &RoomReducers::OnModify);
    group += On(rx.MatchRank, data, &RoomReducers::OnMatchRank);
    group += On(rx.OffScore, data, &RoomReducers::OnOffScore);
    group += On(rx.TakeCoin, data, &RoomReducers::OnTakeCoin);
    group += On(rx.MoveTurn, data, &HandReducers::OnMoveTurn);
}

void Reducers::ClockTick(GameData& data) {
    // A pause stops the clock only once the game has started; before that the time runs on even
    // when `Paused` is above 0.
    if (data.GameStarted.Value() && data.Paused.Value() > 0)
        return;
    const int left = data.LeftTime.Value();
    // Stops at 0 and lifts a negative value to 0. The value is published on every tick that gets
    // here, even when it stays 0, so subscribers may see the same number again.
    data.LeftTime.OnNext(left > 0 ? left - 1 : 0);
}

} // namespace brivane
