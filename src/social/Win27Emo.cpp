/*
 * Plays a pooled pop-up: Show spawns a view under the UI canvas, centres it and calls Play, which
 * grows it from nothing, settles it and fades it out. The end of the fade despawns the view, so
 * nobody has to close it. Two tween handles carry the running animation, and Play, OnDespawn and
 * the destructor all stop them through KillTweens.
 */
#include "social/Win27Emo.h"

#include "ui/pool/PoolMan.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"
#include "ui/tween/TweenEngine.h"
#include "ui/tween/Tweens.h"

#include <QEasingCurve>

namespace brivane {

Win27Emo::Win27Emo(QObject* owner) {
    Load(ui::Templates::ModuleUrl(QStringLiteral("social"), QStringLiteral("Win27Emo.qml")),
         ui::NameTable(QStringLiteral("Win27Emo")), nullptr, owner);
}

Win27Emo::~Win27Emo() {
    // At shutdown the shared tween engine may already be gone, so the tweens are killed only while
    // it exists.
    if (ui::TweenEngine::HasShared())
        KillTweens();
}

ui::PoolTemplate Win27Emo::Template() {
    return {QStringLiteral("Win27Emo"), [](QObject* owner) { return std::make_unique<Win27Emo>(owner); }};
}

Win27Emo* Win27Emo::Show() {
    auto* view = ui::PoolMan::Spawn<Win27Emo>(Template(), G::UICvs());
    if (view) {
        // In the middle of the table whatever the canvas size, popping from its own centre.
        view->Root().SetAnchor(QPointF(0.5, 0.5));
        view->Root().SetPivot(QPointF(0.5, 0.5));
        view->Root().SetAnchoredPosition(QPointF(0, 0));
        view->Play();
    }
    return view;
}

void Win27Emo::Play() {
    // Tweens left from an earlier run would go on changing the scale and alpha reset below.
    KillTweens();
    Root().SetAlpha(1);
    Root().SetScale(0);
    scale_ = ui::Tweens::Scale(Root(), kPopScale, kPop).SetEase(QEasingCurve::OutQuad).OnComplete([this] {
        scale_ = ui::Tweens::Scale(Root(), 1, kSettle);
    });
    // The delay counts from Play, alongside the scaling: 0.25 + 0.15 + 1.6 puts the start of the
    // fade at 2.0 and its end at 2.4.
    fade_ = ui::Tweens::Fade(Root(), 0, kFade).SetDelay(kPop + kSettle + kStay).OnComplete([this] {
        ui::PoolMan::Despawn(this);
    });
}

void Win27Emo::OnDespawn() {
    KillTweens();
    Root().SetAlpha(1);
}

void Win27Emo::KillTweens() {
    for (const ui::Tween* t : {&scale_, &fade_})
        t->Kill();
}

} // namespace brivane
