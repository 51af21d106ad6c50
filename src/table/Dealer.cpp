/*
 * Keeps the button at the current dealer seat through two linked subscriptions. The room's dealer
 * seat picks a seat view, and that seat's own position then drives the slide, so a turned table
 * moves the button too. Init supplies the seats before the first lookup.
 */
#include "table/Dealer.h"

#include "state/GameData.h"
#include "table/Seat.h"
#include "table/TableGeometry.h"
#include "table/TableTemplate.h"
#include "ui/toolkit/Accessibility.h"
#include "ui/toolkit/G.h"
#include "ui/tween/Tweens.h"

namespace brivane {

Dealer::Dealer(const ui::View& parent) {
    Load(TableTemplate::Url(QStringLiteral("Dealer.qml")), ui::NameTable(QStringLiteral("Dealer")), parent.Item());
    ui::Accessibility::Set(Root(), QAccessible::Graphic, QStringLiteral("庄家按钮"));
    Root().Hide();
}

void Dealer::Init(std::vector<Seat*> seats) {
    seats_ = std::move(seats);
    Root().SetParent(G::UICvs(), false);
    disposables += GameData::Shared().DealerSeat.Subscribe([this](const int& seat) { subs(seat); });
}

void Dealer::subs(int value) {
    // The sign is tested before the cast to an unsigned index; a null entry counts as no seat.
    if (value < 0 || value >= static_cast<int>(seats_.size()) || !seats_[static_cast<std::size_t>(value)]) {
        Root().Hide();
        return;
    }
    Root().Show();
    cancel_.Dispose();
    Seat& seat = *seats_[static_cast<std::size_t>(value)];
    Root().SetParent(seat.Root(), true);
    cancel_ = seat.SeatPos.Subscribe([this](const SeatPosition& pos) { setPosition(pos); });
}

void Dealer::setPosition(SeatPosition pos) {
    // Ends a slide still running, so that two tweens do not pull at the button.
    move_.Kill();
    move_ = ui::Tweens::Move(Root(), TableGeometry::DealerOffset(pos), TableGeometry::DealerMoveSeconds);
}

} // namespace brivane
