/*
 * Flies a pooled picture from seat to seat as a chain of tweens. Throw checks the number and
 * spawns the view, Init starts the move and the growth, the end of the growth calls Land, and
 * Land's delayed fade returns the view to its pool. The tweens act on the view and their callbacks
 * hold its pointer, so they are killed when it is despawned or destroyed.
 */
#include "social/Emoticon.h"

#include "core/Log.h"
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

constexpr std::array<const char*, Emoticon::kCount> kSounds = {
    "mf_xihongshi", "mf_meigui", "mf_kiss",   "mf_zhadan", "mf_dagger",  "mf_dog",  "mf_ghost", "mf_lengjing",
    "mf_zhuoji",    "mf_touji",  "mf_ganbei", "mf_diaoyu", "mf_dianzan", "mf_shit", "mf_shark"};

// Numbers start at 1, so pid - 1 is the index into kSounds: 3 gives index 2, "mf_kiss", while 0
// and 16 are refused.
bool Known(int pid) {
    return pid >= 1 && pid <= Emoticon::kCount;
}

} // namespace

Emoticon::Emoticon(QObject* owner, int pid) : pid_(pid) {
    Load(ui::Templates::ModuleUrl(QStringLiteral("social"), QStringLiteral("Emoticon.qml")),
         ui::NameTable(QStringLiteral("Emoticon")).Add(QStringLiteral("Picture"), Picture), nullptr, owner);
    Picture.SetSource(QUrl(QStringLiteral("qrc:/brivane/assets/social/emo_%1.png").arg(pid)));
}

Emoticon::~Emoticon() {
    // Covers a view destroyed after the shared tween engine has gone.
    if (ui::TweenEngine::HasShared())
        for (const ui::Tween* t : {&move_, &grow_, &after_})
            t->Kill();
}

// The constructor sets the picture once, so the number has to be part of the pool's name: a view
// from "Emo3" can show only emoticon 3.
ui::PoolTemplate Emoticon::Template(int pid) {
    return {QStringLiteral("Emo%1").arg(pid), [pid](QObject* owner) { return std::make_unique<Emoticon>(owner, pid); }};
}

QString Emoticon::SoundOf(int pid) {
    return Known(pid) ? QString::fromLatin1(kSounds[static_cast<std::size_t>(pid - 1)]) : QString();
}

Emoticon* Emoticon::Throw(const EmoticonThrow& e) {
    if (!Known(e.Pid)) {
        _::Log(QStringLiteral("Brivane: no emoticon numbered %1").arg(e.Pid));
        return nullptr;
    }
    auto* view = ui::PoolMan::Spawn<Emoticon>(Template(e.Pid), G::UICvs());
    if (view)
        view->Init(e.From, e.Target, e.AimedAtMe, e.MayTurn && e.TargetOnLeft);
    return view;
}

void Emoticon::Init(QPointF from, const ui::View& target, bool isToMe, bool mirrored) {
    // Over the seats, in their parent's measures, so that seat positions are its own.
    Root().SetParent(target.Parent() ? target.Parent() : G::UICvs(), false);
    Root().SetAnchor(target.Anchor());
    Root().SetAnchoredPosition(from);
    Root().SetAlpha(1);
    Root().SetScale(0);
    // For a seat at (100, 50) the landing point is (100, 115), or (295, -135) when the seat is the
    // local user's.
    const QPointF to = target.AnchoredPosition() + (isToMe ? kOnMe : kOnOther);
    const double side = mirrored ? -1 : 1;
    move_ = ui::Tweens::Move(Root(), to, kFlight).SetEase(QEasingCurve::OutQuad);
    // A side of -1 lets the width grow from 0 to -1 while the height grows to 1, which mirrors the
    // picture. Growth and move both last kFlight, so Land comes as the flight ends.
    grow_ = ui::Tweens::Scale(Root(), QPointF(side, 1), kFlight).OnComplete([this, side] { Land(side); });
}

void Emoticon::Land(double side) {
    G::PlaySound(SoundOf(pid_));
    grow_ = ui::Tweens::Scale(Root(), QPointF(side * 1.3, 1.3), kBounce).OnComplete([this, side] {
        grow_ = ui::Tweens::Scale(Root(), QPointF(side, 1), kBounce);
    });
    // The delay is 2 * 0.15 + 1.0 = 1.3: the bounce out, the bounce back, then the stay.
    after_ = ui::Tweens::Fade(Root(), 0, kFade).SetDelay(2 * kBounce + kStay).OnComplete([this] {
        ui::PoolMan::Despawn(this);
    });
}

// Without the kills, a view taken back early would go on moving in the pool, and its pending fade
// would despawn it again.
void Emoticon::OnDespawn() {
    for (const ui::Tween* t : {&move_, &grow_, &after_})
        t->Kill();
    Root().SetAlpha(1);
}

} // namespace brivane
