#pragma once

#include "ui/toolkit/View.h"
#include "ui/tween/Tween.h"

namespace brivane {

/// The standard open and close animation of popups.
class Animations {
public:
    static constexpr double kDuration = 0.2;
    static constexpr double kSmallScale = 0.8;

    /// Puts `view` at anchored position (0, 0), then: `show` fades it from 0 to 1 while it
    /// grows from 0.8 to 1; otherwise it fades to 0 while it shrinks to 0.8; both over 0.2 s.
    /// Returns the scale tween (the caller may wait for its end); an empty tween for an
    /// invalid view.
    static ui::Tween Popup(const ui::View& view, bool show);
};

} // namespace brivane
