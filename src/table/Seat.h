#pragma once

#include "core/Disposable.h"
#include "core/ObservableValue.h"
#include "table/SeatPosition.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/Text.h"
#include "ui/toolkit/ViewBase.h"
#include "ui/tween/Tween.h"

#include <QPointF>

namespace brivane {

/// One seat view over the UI layer. It stands at its place of the oval (anchored from the
/// canvas's bottom centre), slides to a new place when the table turns, publishes the side of
/// the screen it is on, and while empty offers the sit-down button, which asks the server for
/// the seat (with the device's location in rooms with the GPS limit).
class Seat : public ui::ViewBase {
public:
    /// Makes the seat view on `layer`, a full-canvas item that holds the table (not yet
    /// placed: `Index` is -1 until Init).
    explicit Seat(const ui::View& layer);
    ~Seat() override;

    /// The side of the screen, updated whenever the seat has finished moving.
    ObservableValue<SeatPosition> SeatPos{SeatPosition::Bottom};
    /// Whether the seat stands in the lower half of the window, updated with `SeatPos`: a
    /// seat may change halves and keep its side.
    ObservableValue<bool> LowerHalf{true};

    /// Gives the seat its number and its place, shown at once; the sit-down button shows,
    /// except in multi-table tournaments.
    void Init(int index, QPointF position);
    int Index() const { return index_; }
    /// Shows the sit-down button (never in a multi-table tournament).
    void Show();
    /// Hides the sit-down button.
    void Hide();
    /// The side of the screen of the seat's target place.
    SeatPosition GetPos() const;
    /// The position the seat stands at or is moving to (canvas units from the bottom centre).
    QPointF realVector() const { return realVector_; }
    /// Moves the seat to `position`, sliding over 0.15 s when `animate`.
    void ChgPos(QPointF position, bool animate);
    /// The sit-down button's press.
    void OnClick();
    /// Asks the server for this seat; `x` and `y` are the device position (0, 0 without).
    void takeSeat(float x, float y);

    bool Animating() const { return animating_; }
    const ui::Button& Container() const { return container_; }
    const ui::Text& ButtonText() const { return buttonText_; }

private:
    void Place(QPointF position);
    void Landed();

    ui::View layer_;
    ui::Button container_;
    ui::Text buttonText_;
    int index_ = -1;
    QPointF realVector_;
    bool animating_ = false;
    ui::Tween slide_;
    Disposable location_;
};

} // namespace brivane
