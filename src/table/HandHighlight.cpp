/*
 * Passes the room's best hand to two handlers, with one flag deciding whether changes go through
 * or wait. A delay from the room starts the wait. Its timer, a new hand or a snapshot ends it by
 * showing the current values, while a pause just ends it.
 */
#include "table/HandHighlight.h"

#include "core/DisposableGroup.h"
#include "core/Scheduler.h"
#include "net/bus/RxSubjects.h"
#include "state/GameData.h"

#include <memory>

namespace brivane {

namespace {

struct Follower {
    HandHighlight::RankHandler onRank;
    HandHighlight::CardsHandler onCards;
    bool holding = false;
    Disposable reveal;
    DisposableGroup subscriptions;

    void ShowRank() const {
        if (onRank)
            onRank(GameData::Shared().MaxFiveRank.Value());
    }
    void ShowCards() const {
        if (onCards)
            onCards(GameData::Shared().HighlightIndex.Value());
    }
    // Reads the room at call time, so ranks 3 and then 5 set during a hold give one call with 5.
    void ShowNow() {
        reveal.Dispose();
        holding = false;
        ShowRank();
        ShowCards();
    }
    void Hold(int delayMs) {
        holding = true;
        reveal = Scheduler::Shared().After(delayMs, [this] { ShowNow(); });
    }
    // Later changes pass straight through again, but the value held back is not shown here.
    void Drop() {
        reveal.Dispose();
        holding = false;
    }
};

} // namespace

Disposable HandHighlight::Follow(RankHandler onRank, CardsHandler onCards) {
    auto follower = std::make_shared<Follower>();
    follower->onRank = std::move(onRank);
    follower->onCards = std::move(onCards);
    // The subscriptions capture a plain pointer: a shared one, stored in the follower's own group,
    // would keep the follower alive in a cycle. The returned handle owns it instead.
    Follower* f = follower.get();
    GameData& room = GameData::Shared();
    RxSubjects& bus = RxSubjects::Shared();
    f->subscriptions += room.Effects.HighlightDelay.Subscribe([f](const int& ms) { f->Hold(ms); });
    f->subscriptions += room.MaxFiveRank.Subscribe([f](const int&) {
        if (!f->holding)
            f->ShowRank();
    });
    f->subscriptions += room.HighlightIndex.Subscribe([f](const QList<int>&) {
        if (!f->holding)
            f->ShowCards();
    });
    f->subscriptions += bus.GamePause.Subscribe([f](const bool& paused) {
        if (paused)
            f->Drop();
    });
    f->subscriptions += bus.GameStart.Subscribe([f](const RxData&) { f->ShowNow(); });
    f->subscriptions += bus.Look.Subscribe([f](const RxData&) { f->ShowNow(); });
    return Disposable([follower] {
        follower->reveal.Dispose();
        follower->subscriptions.Clear();
    });
}

} // namespace brivane
