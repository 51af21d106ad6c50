#pragma once

#include "core/Disposable.h"
#include "table/SeatPosition.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/Image.h"
#include "ui/toolkit/Text.h"
#include "ui/tween/Tween.h"

#include <QPointF>

#include <memory>

namespace brivane {

class Player;
class Seat;

/// The stack of chips in front of a seat showing the seat's bet of this betting round (the
/// pooled view "UpChip"). It flies out of the seat when a bet is made live, follows the seat
/// while the table turns, and flies to the pot when the round's bets are collected. A second
/// bet of the same round flies out too, then gives way to the first stack, which already
/// shows the new total.
class ChipsGo : public ui::PooledView {
public:
    static inline const QString PoolName = QStringLiteral("UpChip");

    /// Makes one instance for the pool (owned as a QObject by `owner`).
    explicit ChipsGo(QObject* owner);
    /// Registers the "UpChip" template with the pool.
    static void Register();

    /// Starts the stack for `player`'s new bet in `seat` (the seat view has just taken this
    /// view from the pool and made it its last child).
    void Create(Seat& seat, std::shared_ptr<Player> player);
    /// The amount text.
    void SetChips(int chips);
    /// Flies the stack to the pot and returns it to the pool; once only.
    void Hide();
    /// An earlier stack that is still shown stands under the same seat.
    bool hasExist() const;

    /// The resting offset of a stack for a seat side; without an argument, the seat's side.
    static QPointF getVector(SeatPosition pos);
    QPointF getVector() const;

    const ui::Text& TextNumber() const { return textNumber_; }
    const ui::Image& Chip() const { return chip_; }
    bool Hided() const { return hided_; }

protected:
    void OnSpawn() override;
    void OnDespawn() override;

private:
    /// Places the stack at its resting offset for `pos`, the amount on the far side.
    void Rest(SeatPosition pos);
    void Settle();

    ui::Text textNumber_;
    ui::Image chip_;
    Seat* theSeat_ = nullptr;
    std::shared_ptr<Player> player_;
    bool hided_ = false;
    ui::Tween tween_;
    Disposable follow_; ///< the resting stack follows its seat
};

} // namespace brivane
