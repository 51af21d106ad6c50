#pragma once

#include "core/Disposable.h"
#include "table/SeatPosition.h"
#include "ui/toolkit/ViewBase.h"
#include "ui/tween/Tween.h"

#include <vector>

namespace brivane {

class Seat;

/// The dealer button: follows `GameData::DealerSeat` from seat to seat, standing beside the
/// seat on the side away from the screen edge; hidden while there is no valid dealer seat.
class Dealer : public ui::ViewBase {
public:
    /// Makes the button, hidden, under `parent`.
    explicit Dealer(const ui::View& parent);

    /// Takes the table's seat views (index = seat number, not owned), moves the button to
    /// the UI layer and starts following the dealer seat.
    void Init(std::vector<Seat*> seats);
    /// Moves the button to seat `value`; hides it for a value outside the seats.
    void subs(int value);
    /// Slides the button beside its seat for the seat's side.
    void setPosition(SeatPosition pos);

private:
    std::vector<Seat*> seats_;
    Disposable cancel_;
    ui::Tween move_;
};

} // namespace brivane
