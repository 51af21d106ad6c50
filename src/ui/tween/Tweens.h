#pragma once

#include "ui/toolkit/View.h"
#include "ui/tween/Tween.h"

#include <QColor>

#include <functional>

namespace brivane::ui {

/// The tweens the views use, each from the current value to `to` over `seconds`.
namespace Tweens {
/// Moves the anchored position.
Tween Move(const View& view, QPointF to, double seconds);
/// Fades the group alpha.
Tween Fade(const View& view, double to, double seconds);
/// Scales (horizontal, vertical).
Tween Scale(const View& view, QPointF to, double seconds);
inline Tween Scale(const View& view, double to, double seconds) {
    return Scale(view, QPointF(to, to), seconds);
}
/// Changes the colour of a picture or a text (alpha included).
Tween Color(const View& view, const QColor& to, double seconds);
/// Any value from `from` to `to`, written through `apply`.
Tween Value(double from, double to, double seconds, std::function<void(double)> apply);

/// Kills every active tween tagged `tag` (completing them when `complete`).
void Kill(TweenTag tag, bool complete = false);
/// Pauses every active tween tagged `tag`.
void Pause(TweenTag tag);
/// Resumes every paused tween tagged `tag`.
void Play(TweenTag tag);
} // namespace Tweens

} // namespace brivane::ui
