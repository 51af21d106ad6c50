#pragma once

#include "state/ActionState.h"
#include "table/SeatPosition.h"
#include "ui/toolkit/Image.h"
#include "ui/toolkit/Text.h"
#include "ui/toolkit/ViewBase.h"
#include "ui/tween/Tween.h"

#include <QColor>

namespace brivane {

/// The action badge of a seat ("弃牌", "跟注", ...): a tab beside the avatar, coloured by
/// the action, shown and hidden through its group alpha. The player view decides when.
class PlayerActGo : public ui::ViewBase {
public:
    /// Makes the badge under `parent` (the player view), hidden.
    explicit PlayerActGo(const ui::View& parent);

    /// The tween tag of the owning player view; every fade of the badge carries it.
    ui::TweenTag AnimID = 0;

    /// Text and tab colour of `state`.
    void SetAct(ActionState state);
    /// Alpha 1 (active) or 0, faded over 0.1 s when animated.
    void SetActive(bool active, bool anim);
    /// Stands the badge for the seat's side; the tab is mirrored on TopRight and Left.
    void ChangePos(SeatPosition pos);

    /// The table lookups.
    static QString GetText(ActionState state);
    static QColor GetColor(ActionState state);

    /// The alpha the badge shows or is fading to.
    bool IsActive() const { return active_; }
    const ui::Text& ActText() const { return actText_; }
    const ui::Image& Tab() const { return tab_; }

private:
    ui::Text actText_;
    ui::Image tab_;
    ui::Tween fade_;
    bool active_ = false;
};

} // namespace brivane
