#pragma once

#include "ui/toolkit/View.h"

#include <QString>

namespace brivane {

/// What every view needs from the stage: its three layers and the sound effects.
class G {
public:
    /// The main UI layer (the table, seats, chips, the loading screen).
    static ui::View UICvs();
    /// The layer of panels and popups over the table.
    static ui::View DialogCvs();
    /// The layer of toasts and alert dialogs, above everything.
    static ui::View MaterialCvs();
    /// Canvas width and height in canvas units (750 wide).
    static QSizeF CanvasSize();

    /// Plays the sound effect `name` once ("Audio/" + name), unless sound is muted in the
    /// local settings. Without an audio device the sound is skipped.
    static void PlaySound(const QString& name);
};

} // namespace brivane
