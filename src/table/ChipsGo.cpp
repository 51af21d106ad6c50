/*
 * Runs one pooled stack of chips through its life: OnSpawn resets it, Create ties it to a seat and
 * a player, Settle lets it rest, Hide sends it to the pot, and OnDespawn cuts every tie. The
 * player's PrChips drives it, a non-zero value changing the amount and zero starting the flight to
 * the pot. Tweens carry the instance id as their tag so that the pool can stop them together.
 */
#include "table/ChipsGo.h"

#include "core/Format.h"
#include "state/Player.h"
#include "table/Seat.h"
#include "table/TableGeometry.h"
#include "table/TableTemplate.h"
#include "ui/assets/Assets.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/G.h"
#include "ui/tween/Tweens.h"

namespace brivane {

ChipsGo::ChipsGo(QObject* owner) {
    Load(TableTemplate::Url(QStringLiteral("UpChip.qml")),
         ui::NameTable(PoolName).Add(QStringLiteral("TextNumber"), textNumber_).Add(QStringLiteral("Chip"), chip_),
         nullptr, owner);
    // Set here, not in the template: tinting a picture needs the source it was given.
    chip_.SetSource(Assets::Url(QStringLiteral("chips/chip_100.png")));
    // The amount shows once the stack has landed.
    textNumber_.Hide();
}

void ChipsGo::Register() {
    ui::ObjectsPool::RegisterTemplate({PoolName, [](QObject* owner) { return std::make_unique<ChipsGo>(owner); }});
}

void ChipsGo::OnSpawn() {
    // The previous use may have ended faded, moved and marked as hidden, so each of these is put
    // back before the stack is seen again.
    hided_ = false;
    Root().SetAnchoredPosition({0, 0});
    Root().SetProperty("mirrored", false);
    chip_.SetColor(Qt::white);
    chip_.SetAlpha(1);
}

void ChipsGo::OnDespawn() {
    // Kills both the move and the fade by their shared tag; a completion arriving later would act
    // on a stack that may already serve another seat.
    ui::Tweens::Kill(InstanceId());
    tween_ = {};
    follow_.Dispose();
    textNumber_.Hide();
    theSeat_ = nullptr;
    player_.reset();
}

QPointF ChipsGo::getVector(SeatPosition pos) {
    return TableGeometry::BetOffset(pos);
}

void ChipsGo::Rest(SeatPosition pos) {
    Root().SetAnchoredPosition(getVector(pos));
    Root().SetProperty("mirrored", TableGeometry::BetAmountLeft(pos));
}

QPointF ChipsGo::getVector() const {
    return getVector(theSeat_ ? theSeat_->GetPos() : SeatPosition::Bottom);
}

void ChipsGo::SetChips(int chips) {
    textNumber_.SetText(_::Num2CnDigit(chips));
}

void ChipsGo::Create(Seat& seat, std::shared_ptr<Player> player) {
    theSeat_ = &seat;
    player_ = std::move(player);
    disposables += player_->PrChips.Subscribe([this](const int& chips) {
        if (chips != 0)
            SetChips(chips);
        else
            Hide();
    });
    disposables += player_->Destroyed.Subscribe([this](const bool& destroyed) {
        if (destroyed)
            ui::PoolMan::Despawn(this);
    });
    // If one of the subscriptions above has already returned this view to the pool, OnDespawn has
    // cleared theSeat_ and player_, and the code below would dereference null.
    if (!IsSpawned())
        return;

    if (player_->ChipsChange) {
        G::PlaySound(QStringLiteral("chip"));
        // Decided before the flight starts and captured by value, so the landing acts on what
        // stood under the seat when the bet was made.
        const bool earlier = hasExist();
        tween_ = ui::Tweens::Move(Root(), getVector(), TableGeometry::BetFlySeconds)
                     .SetTag(InstanceId())
                     .OnComplete([this, earlier] {
                         if (earlier)
                             ui::PoolMan::Despawn(this);
                         else
                             Settle();
                     });
    } else {
        // A bet that was not just made, such as one found on entering the room, appears at rest
        // without sound or flight.
        Rest(theSeat_->GetPos());
        Settle();
    }
}

void ChipsGo::Settle() {
    if (!theSeat_)
        return;
    textNumber_.Show();
    // Following starts only after landing, since a position change during the flight would compete
    // with the tween for the same coordinates.
    follow_ = theSeat_->SeatPos.Subscribe([this](const SeatPosition& pos) { Rest(pos); });
}

void ChipsGo::Hide() {
    if (hided_ || !IsSpawned())
        return;
    hided_ = true;
    G::PlaySound(QStringLiteral("hechip"));
    textNumber_.Hide();
    // The stack leaves its seat now.
    follow_.Dispose();
    tween_.Kill();
    // Under the canvas the stack is no longer a sibling of the seat's stacks, so hasExist does not
    // count it for the next bet.
    Root().SetParent(G::UICvs(), true);
    // The fade is not kept in tween_; its tag is what lets OnDespawn stop it.
    ui::Tweens::Fade(chip_, TableGeometry::FlightEndAlpha, TableGeometry::CollectSeconds).SetTag(InstanceId());
    tween_ = ui::Tweens::Move(Root(), TableGeometry::PotTarget(), TableGeometry::CollectSeconds)
                 .SetTag(InstanceId())
                 .OnComplete([this] { ui::PoolMan::Despawn(this); });
}

bool ChipsGo::hasExist() const {
    // The nearest earlier stack that is still shown: a stack that gave way stays hidden
    // under the seat until the pool hands it out again.
    const ui::View parent = Root().Parent();
    if (!parent || !ui::ObjectsPool::HasShared())
        return false;
    // Looks only at siblings before this one: at index 3 it tries 2, 1 and 0. Other children of
    // the seat fail the cast and are passed over.
    for (int i = Root().SiblingIndex() - 1; i >= 0; --i) {
        const ui::View sibling = parent.Child(i);
        auto* stack = dynamic_cast<ChipsGo*>(ui::ObjectsPool::Shared().Find(sibling));
        if (stack && stack->IsSpawned() && sibling.ActiveSelf())
            return true;
    }
    return false;
}

} // namespace brivane
