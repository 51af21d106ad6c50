#pragma once

#include "core/Subject.h"

#include <QString>

namespace brivane {

/// What the views present when the reducers change the hand: the reducers know when, the
/// views play and draw. Nothing here changes the state; with no views it reaches nobody.
struct HandEffects {
    Subject<QString> Sound;      ///< a sound to play now ("foldpai", "check", "allin")
    Subject<int> HighlightDelay; ///< a deal's best hand shows this many ms from now
};

} // namespace brivane
