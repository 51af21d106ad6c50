/*
 * Shows one player at a seat by following that player's observable values and the shared bus.
 * Spawn takes a pooled view and Init binds it; the subscriptions then drive the score, badge, turn
 * ring and bet stacks until Destroyed sends the view back to the pool, where OnDespawn clears what
 * the next player must not inherit. Badge changes during play go through dealAct and setAct, which
 * use lastState_ to decide whether a hide is allowed.
 */
#include "table/SeatPlayerView.h"

#include "core/CShapeExtensions.h"
#include "core/Format.h"
#include "core/Scheduler.h"
#include "net/RxSubjects.h"
#include "state/GameData.h"
#include "state/Player.h"
#include "table/ChipsGo.h"
#include "table/ChipsGrp.h"
#include "table/Seat.h"
#include "table/TableTemplate.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PoolMan.h"
#include "ui/tween/TweenEngine.h"
#include "ui/tween/Tweens.h"

#include <utility>

using namespace brivane::CShapeExtensions;

namespace brivane {

namespace {
constexpr double FoldedAlpha = 0.4;
} // namespace

SeatPlayerView::SeatPlayerView(QObject* owner) {
    Load(TableTemplate::Url(QStringLiteral("SeatPlayerView.qml")),
         ui::NameTable(PoolName)
             .Add(QStringLiteral("NameLabel"), nameLabel_)
             .Add(QStringLiteral("ScoreLabel"), scoreLabel_)
             .Add(QStringLiteral("Avt"), avatar_)
             .Add(QStringLiteral("ScoreArea"), scoreArea_),
         nullptr, owner);
    badge_ = std::make_unique<PlayerActGo>(Root());
    badge_->AnimID = InstanceId();
    // Load has to come first: it fills avatar_, which the ring is built on.
    ring_ = std::make_unique<CircleMask>(avatar_);
}

void SeatPlayerView::Register() {
    ui::ObjectsPool::RegisterTemplate(
        {PoolName, [](QObject* owner) { return std::make_unique<SeatPlayerView>(owner); }});
}

SeatPlayerView* SeatPlayerView::Spawn(std::shared_ptr<Player> player, Seat& seat) {
    auto* view = ui::PoolMan::Spawn<SeatPlayerView>(PoolName, seat.Root());
    if (view)
        view->Init(std::move(player), seat);
    return view;
}

bool SeatPlayerView::IsLocal() const {
    return player_ && GameData::Shared().IsMe(player_->Uid);
}

void SeatPlayerView::Init(std::shared_ptr<Player> player, Seat& seat) {
    player_ = std::move(player);
    theSeat_ = &seat;
    Root().SetAnchoredPosition({0, 0});
    Root().SetScale(1);
    GameData& room = GameData::Shared();
    RxSubjects& bus = RxSubjects::Shared();

    setScoreText(player_->Bankroll.Value());
    if (room.InGame && !player_->InGame)
        SetFolded(true);

    disposables += room.UserRemarkMap.Subscribe([this](const QJsonObject&) {
        nameLabel_.SetText(GameData::Shared().GetRemarkOrName(player_->Uid, player_->Name));
    });
    disposables += seat.SeatPos.Subscribe([this](const SeatPosition& pos) { badge_->ChangePos(pos); });
    // Zero marks a cleared bet, as OnGameOver sets it, and must not spawn a stack.
    disposables += player_->PrChips.Subscribe([this](const int& chips) {
        if (chips != 0)
            setPrChips();
    });
    disposables += player_->Destroyed.Subscribe([this](const bool& destroyed) {
        if (destroyed)
            ui::PoolMan::Despawn(this);
    });
    disposables += player_->ActState.Subscribe([this](const ActionState& state) { OnActState(state); });
    disposables += player_->Bankroll.Subscribe([this](const int& chips) { setScoreText(chips); });
    disposables += player_->OverData.Subscribe([this](const std::optional<GameOverJson>& r) { OnResult(r); });
    disposables += bus.MoveTurn.Subscribe([this](const RxData& e) { OnMoveTurn(e.Data); });
    disposables += bus.GameOver.Subscribe([this](const RxData&) { OnGameOver(); });
    disposables += bus.GainChip.Subscribe([this](const GainChip& gain) {
        if (gain.Grp && gain.Uid == player_->Uid)
            gain.Grp->ToParent(Root(), {});
    });
    if (IsLocal()) {
        // The table turns so that the local player sits at the bottom; the free seats' buttons go.
        local_ = true;
        // Sent last, with SeatPos already followed, so the badge hears of a side change that the
        // turn causes.
        bus.ChangeVectorsByIndex.OnNext(room.MySeat());
        bus.Seating.OnNext(true);
    }
}

void SeatPlayerView::OnDespawn() {
    resultTimer_.Dispose();
    if (ui::TweenEngine::HasShared())
        ui::Tweens::Kill(InstanceId());
    ring_->Disable();
    lastState_ = ActionState::None;
    badge_->SetActive(false, false);
    SetFolded(false);
    player_.reset();
    theSeat_ = nullptr;
    // player_ is already reset, so IsLocal() would answer false here; local_ remembers the role,
    // and the exchange clears it so that the pooled view starts its next use as non-local.
    if (std::exchange(local_, false))
        RxSubjects::Shared().Seating.OnNext(false);
}

void SeatPlayerView::setScoreText(int number) {
    const bool show = number != 0 || (player_ && player_->InGame) || GameData::Shared().IsMatch();
    scoreLabel_.SetText(show ? _::Num2CnDigit(number) : QStringLiteral("等待"));
}

void SeatPlayerView::SetFolded(bool folded) {
    const double alpha = folded ? FoldedAlpha : 1;
    avatar_.SetAlpha(alpha);
    scoreArea_.SetAlpha(alpha);
}

void SeatPlayerView::dealAct(ActionState state) {
    lastState_ = state;
    setAct(true, true);
    badge_->SetAct(state);
}

void SeatPlayerView::setAct(bool active, bool anim) {
    // After Fold or Allin a request to hide is dropped, whoever makes it; a later act replaces
    // lastState_ through dealAct and makes hiding possible again.
    const bool lasting = lastState_ == ActionState::Fold || lastState_ == ActionState::Allin;
    if (!active && lasting)
        return;
    badge_->SetActive(active, anim);
}

void SeatPlayerView::setPrChips() {
    if (!theSeat_)
        return;
    auto* stack = ui::PoolMan::Spawn<ChipsGo>(ChipsGo::PoolName, theSeat_->Root());
    if (!stack)
        return;
    stack->Root().SetScale(1);
    stack->Root().SetAsLastSibling();
    stack->Create(*theSeat_, player_);
}

void SeatPlayerView::OnActState(ActionState state) {
    // None carries no action, so the ring and the last badge stay as they are.
    if (state == ActionState::None)
        return;
    ring_->Disable();
    if (state == ActionState::Fold)
        SetFolded(true);
    dealAct(state);
    // Remembers how many public cards lay open at this act; OnMoveTurn compares against it to tell
    // whether the street has moved on.
    actCardsNumber_ = static_cast<int>(GameData::Shared().PublicCards.Count());
}

void SeatPlayerView::OnMoveTurn(const QJsonObject& data) {
    if (String(data, u"uid") == player_->Uid) {
        // The local player's ring warns in the last seconds; nobody else's does.
        ring_->Enable(GameData::Shared().ThinkTime, IsLocal());
        setAct(false, false);
        return;
    }
    // Acting with 3 cards out stores 3: turns passing at 3 cards keep the badge, and the first one
    // seen with 4 hides it. A deal_card of 1 hides it even if the count is unchanged.
    ring_->Disable();
    const bool newStreet =
        Int(data, u"deal_card") == 1 || static_cast<int>(GameData::Shared().PublicCards.Count()) != actCardsNumber_;
    if (newStreet)
        setAct(false, true);
}

void SeatPlayerView::OnGameOver() {
    player_->InGame = false;
    ring_->Disable();
    player_->PrChips.Set(0);
}

void SeatPlayerView::OnResult(const std::optional<GameOverJson>& result) {
    if (!result)
        return;
    // The prize is added to the current bankroll: 1000 with a prize of 250 becomes 1250, and the
    // local user's copy in GameData gets the same number.
    const int bankroll = player_->Bankroll.Value() + result->prize;
    player_->Bankroll.Set(bankroll);
    if (IsLocal())
        GameData::Shared().Bankroll.Set(bankroll);
    // An earlier result's timer is dropped first, so that it cannot cut this badge short.
    resultTimer_.Dispose();
    if (result->bury_card) {
        // Goes through ActState so that OnActState stores BuryCard in lastState_; setAct can then
        // hide the badge when the timer fires, even after a fold.
        player_->ActState.OnNext(ActionState::BuryCard);
    } else {
        setAct(false, true);
    }
    resultTimer_ = Scheduler::Shared().After(ResultBadgeMs, [this] { setAct(false, true); });
}

} // namespace brivane
