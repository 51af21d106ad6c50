#pragma once

#include "ui/toolkit/Image.h"
#include "ui/toolkit/Text.h"
#include "ui/toolkit/ViewBase.h"
#include "ui/widgets/TurnCountdown.h"

#include <QColor>
#include <QMetaObject>

#include <functional>

namespace brivane {

/// The turn timer over an avatar: a ring that empties while the player thinks, the seconds
/// left in the middle, and (for the local player) the warning, ticks and vibration of the
/// last seconds. Hiding the avatar ends the countdown.
class CircleMask : public ui::ViewBase {
public:
    /// Device vibration for `ms` milliseconds.
    using Vibrator = std::function<void(int ms)>;

    /// Makes the ring under `avatar`; the ring and the number start disabled.
    explicit CircleMask(const ui::View& avatar);
    ~CircleMask() override;

    /// Stops a running countdown and, for `secondsLeft` of 0 or more, shows the ring and
    /// starts counting down from there; `tick` plays the warning of the last seconds.
    void Enable(double secondsLeft, bool tick);
    /// Ends the countdown and hides the ring and the number.
    void Disable();
    /// Ring fill 0..1 and the number (the seconds rounded up; hidden once the ring is empty).
    /// Also colours the ring and the seconds by the time gone (`RingColor` of 1 − fraction).
    void SetFillAmount(double fraction, double secondsLeft);
    /// Steps of the ring's turn: its end moves 1.5 degrees at a time, some 1.6 pixels of the
    /// ring as the canvas draws it.
    static constexpr int RingSteps = 240;
    /// `fraction` rounded up to a whole step of the ring (`RingSteps`). The eye cannot tell
    /// such steps apart, and a ring that only moves a step at a time repaints some 16 times a
    /// second of a 15-second turn instead of on every frame step.
    static double Stepped(double fraction);
    /// The ring's colour after `progress` (0..1) of the turn: green, amber at half-time,
    /// warning red at the end, in 24 steps.
    static QColor RingColor(double progress);
    void SetTextColor(const QColor& color);

    bool Activated() const { return countdown_.Active(); }
    const ui::Image& Ring() const { return proImage_; }
    const ui::Text& Number() const { return numberText_; }

    /// Replaces the device's vibration (`Vibration::Vibrate`) for every ring; returns the
    /// previous one.
    static Vibrator SetVibrator(Vibrator vibrator);

private:
    void SetEnabled(bool enabled);

    ui::Image proImage_;
    ui::Text numberText_;
    TurnCountdown countdown_;
    QMetaObject::Connection visibility_;
};

} // namespace brivane
