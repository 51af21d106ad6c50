/*
 * Starts a fade and a scale of equal length, so the returned scale tween also marks the fade's
 * end; closing begins from the current look.
 */
#include "ui/widgets/Animations.h"

#include "ui/tween/Tweens.h"

namespace brivane {

ui::Tween Animations::Popup(const ui::View& view, bool show) {
    if (!view)
        return {};
    view.SetAnchoredPosition({0, 0});
    if (show) {
        view.SetAlpha(0);
        view.SetScale(kSmallScale);
    }
    ui::Tweens::Fade(view, show ? 1 : 0, kDuration);
    return ui::Tweens::Scale(view, show ? 1 : kSmallScale, kDuration);
}

} // namespace brivane
