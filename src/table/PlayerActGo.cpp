/*
 * Draws a seat's action badge from a template and fades it through the alpha of its root. Text and
 * colour come from ActionBadgeStyle, position and mirroring from TableGeometry, so this code holds
 * only the wanted visibility and the running fade.
 */
#include "table/PlayerActGo.h"

#include "table/ActionBadgeStyle.h"
#include "table/TableGeometry.h"
#include "table/TableTemplate.h"
#include "ui/assets/Assets.h"
#include "ui/tween/Tweens.h"

namespace brivane {

PlayerActGo::PlayerActGo(const ui::View& parent) {
    Load(TableTemplate::Url(QStringLiteral("PlayerActGo.qml")),
         ui::NameTable(QStringLiteral("PlayerActGo"))
             .Add(QStringLiteral("ActText"), actText_)
             .Add(QStringLiteral("Tab"), tab_),
         parent.Item());
    // Set here, not in the template: tinting a picture needs the source it was given.
    tab_.SetSource(Assets::Url(QStringLiteral("seat/action_tab.png")));
    Root().SetAlpha(0);
}

QString PlayerActGo::GetText(ActionState state) {
    return ActionBadgeStyle::Text(state);
}

QColor PlayerActGo::GetColor(ActionState state) {
    return QColor(ActionBadgeStyle::Color(state));
}

void PlayerActGo::SetAct(ActionState state) {
    tab_.SetColor(GetColor(state));
    actText_.SetText(GetText(state));
}

// The old fade is killed before either branch; left running, it would go on changing the alpha
// after a direct SetAlpha. active_ takes the target at once, even while the fade is under way.
void PlayerActGo::SetActive(bool active, bool anim) {
    active_ = active;
    fade_.Kill();
    const double alpha = active ? 1 : 0;
    if (anim)
        fade_ = ui::Tweens::Fade(Root(), alpha, TableGeometry::BadgeFadeSeconds).SetTag(AnimID);
    else
        Root().SetAlpha(alpha);
}

void PlayerActGo::ChangePos(SeatPosition pos) {
    const auto placement = TableGeometry::Badge(pos);
    Root().SetPivot(placement.Pivot);
    Root().SetAnchoredPosition(placement.Position);
    // The mirroring is a negative x scale on the tab alone, not on the root.
    tab_.SetScale(QPointF(placement.Mirrored ? -1 : 1, 1));
}

} // namespace brivane
