/*
 * Plays a named face over a place. Play checks the name, spawns a view and calls SetTrigger, which
 * positions it, starts the pop and the looping effect, and sets a timer; the timer leads to
 * FadeAway, which despawns the view and then runs the caller's callback. Removal by the function
 * Play returns skips the fade and goes straight to the despawn, so the cleanup for both ways out
 * sits in OnDespawn. showing_ stands for a single showing and lets that function tell its own from
 * a later one.
 */
#include "social/Expression.h"

#include "core/Log.h"
#include "core/Scheduler.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"
#include "ui/tween/TweenEngine.h"
#include "ui/tween/Tweens.h"

#include <QEasingCurve>

#include <array>

namespace brivane {

namespace {

/// Each expression and the way its effect drifts from the face (y up): tears fall, the rest rise.
struct Kind {
    const char* name;
    QPointF drift;
};

constexpr std::array<Kind, 8> kKinds = {{
    {"smile", {14, 30}},
    {"laugh", {0, -30}},
    {"cry", {0, -40}},
    {"angry", {6, 20}},
    {"cool", {10, 26}},
    {"shock", {0, 26}},
    {"love", {10, 40}},
    {"sleepy", {14, 36}},
}};

// The match is exact, and "rest" is not found: it has a face picture but is no expression to play.
const Kind* KindOf(const QString& name) {
    for (const Kind& k : kKinds)
        if (name == QLatin1String(k.name))
            return &k;
    return nullptr;
}

QUrl SocialUrl(const QString& file) {
    return QUrl(QStringLiteral("qrc:/brivane/assets/social/") + file + QStringLiteral(".png"));
}

} // namespace

const QStringList& Expression::Names() {
    static const QStringList names = [] {
        QStringList all;
        for (const Kind& k : kKinds)
            all << QString::fromLatin1(k.name);
        return all;
    }();
    return names;
}

QUrl Expression::FaceUrl(const QString& name) {
    return SocialUrl(QStringLiteral("face_") + name);
}

Expression::Expression(QObject* owner) : FaceImage(FaceUrl(QStringLiteral("rest"))) {
    Load(ui::Templates::ModuleUrl(QStringLiteral("social"), QStringLiteral("Expression.qml")),
         ui::NameTable(PoolName).Add(QStringLiteral("Face"), Face).Add(QStringLiteral("Face/Effect"), effect_), nullptr,
         owner);
    Face.SetSource(FaceImage);
    // The effect's place in the layout is read before any cycle moves it; each cycle starts from
    // here.
    effectStart_ = effect_.AnchoredPosition();
}

Expression::~Expression() {
    if (ui::TweenEngine::HasShared())
        for (const ui::Tween* t : {&pop_, &rise_, &fadeEffect_, &fade_})
            t->Kill();
}

ui::PoolTemplate Expression::Template() {
    return {PoolName, [](QObject* owner) { return std::make_unique<Expression>(owner); }};
}

std::function<void()> Expression::Play(const QString& name, const ui::View& place, std::function<void()> onDone) {
    if (!KindOf(name)) {
        _::Log(QStringLiteral("Brivane: no expression named ") + name);
        return {};
    }
    auto* view = ui::PoolMan::Spawn<Expression>(Template(), G::UICvs());
    if (!view)
        return {};
    view->SetTrigger(name, place, std::move(onDone));
    // Only this showing: once it has gone, the pooled view may already show someone else's.
    return [view, alive = view->showing_->Observe()] {
        if (!alive.expired())
            ui::PoolMan::Despawn(view);
    };
}

void Expression::SetTrigger(const QString& name, const ui::View& parent, std::function<void()> cb) {
    const Kind* kind = KindOf(name);
    if (!kind)
        return;
    name_ = name;
    cb_ = std::move(cb);
    // A fresh token for each showing, which the function returned by Play observes.
    showing_ = std::make_unique<LifeToken>();
    Root().SetParent(G::UICvs(), false);
    Root().SetAsLastSibling();
    Root().SetAlpha(1);
    Root().SetAnchor(parent.Anchor());
    Root().SetPivot(parent.Pivot());
    // The anchored position is worked out from the root's own parent and anchor, so those are set
    // before this conversion.
    Root().SetAnchoredPosition(Root().AnchoredPositionForScenePoint(parent.ScenePosition()));
    Face.SetSource(FaceUrl(name));
    Root().SetScale(0.4);
    pop_ = ui::Tweens::Scale(Root(), 1, kPop).SetEase(QEasingCurve::OutBack);
    drift_ = kind->drift;
    effect_.SetSource(SocialUrl(QStringLiteral("fx_") + name));
    StartEffect();
    timer_ = Scheduler::Shared().After(kShowMs, [this] { FadeAway(); });
}

// Runs one cycle and starts the next when the move completes, so it loops, through the final fade
// too, until OnDespawn kills rise_. Place and alpha are reset each time: "cry" goes from its start
// to 40 below it while fading to 0, then jumps back.
void Expression::StartEffect() {
    effect_.Show();
    effect_.SetAnchoredPosition(effectStart_);
    effect_.SetAlpha(1);
    rise_ = ui::Tweens::Move(effect_, effectStart_ + drift_, kEffectCycle).OnComplete([this] { StartEffect(); });
    fadeEffect_ = ui::Tweens::Fade(effect_, 0, kEffectCycle).SetEase(QEasingCurve::InQuad);
}

void Expression::FadeAway() {
    fade_ = ui::Tweens::Fade(Root(), 0, kFade).OnComplete([this] {
        // The callback is moved to a local first because OnDespawn clears cb_. It runs last, when
        // the view is already back in its pool, so it may itself play another expression.
        std::function<void()> cb = std::move(cb_);
        ui::PoolMan::Despawn(this);
        if (cb)
            cb();
    });
}

void Expression::OnDespawn() {
    for (const ui::Tween* t : {&pop_, &rise_, &fadeEffect_, &fade_})
        t->Kill();
    timer_.Dispose();
    // Expires what Play's returned function observes, so calling it late leaves the view's next
    // showing alone.
    showing_.reset();
    // Dropped without being called, which is why an early removal does not run onDone.
    cb_ = nullptr;
    name_.clear();
    // The effect is among these children; StartEffect shows it again at the next showing.
    for (int i = 0; i < Face.ChildCount(); ++i)
        Face.Child(i).Hide();
    Face.SetSource(FaceImage);
    Root().SetAlpha(1);
    Root().SetScale(1);
}

} // namespace brivane
