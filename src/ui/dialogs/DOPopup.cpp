/*
 * Moves a panel onto the dialog layer and runs its life there: Show stores the options and closes
 * an earlier singleton, ShowPanel adds the modal layer, and AnimateIn slides or pops the panel in.
 * Close starts the exit through Hide and calls Release when the animation ends. AutoFit computes
 * the slide ends that both entry and exit use. The stage holds the current singleton, so popups
 * find each other there.
 */
#include "ui/dialogs/DOPopup.h"

#include "core/Scheduler.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/Accessibility.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/Stage.h"
#include "ui/tween/Tweens.h"
#include "ui/widgets/Animations.h"

namespace brivane {

using namespace ui;

namespace {
/// The singleton shown now, kept by the stage it shows on; nothing without a stage.
DOPopup* Current() {
    return Stage::HasShared() ? Stage::Shared().SingletonPopup : nullptr;
}
void SetCurrent(DOPopup* popup) {
    if (Stage::HasShared())
        Stage::Shared().SingletonPopup = popup;
}
constexpr QPointF kParking{-3000, 0};
constexpr int kSettleFrames = 2;
} // namespace

DOPopup::DOPopup(const ViewBase& panel) : panel_(panel) {}

DOPopup::~DOPopup() {
    anim_.Kill();
    if (Current() == this)
        SetCurrent(nullptr);
    HideModal();
}

DOPopup* DOPopup::instance() {
    return Current();
}

void DOPopup::Show(std::function<void()> onClick, bool isModal, bool isSingleton, bool closeOnTap,
                   bool configModalColor) {
    onClickModal = std::move(onClick);
    modal = isModal;
    singleton = isSingleton;
    closeOnClick = closeOnTap;
    Panel().SetParent(G::DialogCvs(), false);
    if (!configModalColor)
        modalColor = ModalHelper::DefaultColor;
    // The check against this keeps a panel that is shown again from closing itself.
    if (DOPopup* shown = Current(); singleton && shown && shown != this)
        shown->Close();
    hasShow = true;
    ShowPanel();
}

void DOPopup::ShowModal(const QColor& color, std::function<void()> onClick, bool closeOnTap) {
    modalColor = color;
    Show(std::move(onClick), true, true, closeOnTap, true);
}

void DOPopup::ShowPanel() {
    Panel().Show();
    // A screen reader says the panel as a dialog: by the name its class gave it, else by its
    // heading.
    const QString name = ui::Accessibility::Name(Panel().Item());
    ui::Accessibility::Set(Panel(), QAccessible::Dialog,
                           name.isEmpty() ? ui::Accessibility::FirstText(Panel().Item()) : name);
    if (modal) {
        // Showing again without a Close between would otherwise leave the earlier modal layer in
        // place.
        HideModal();
        modalHelper = ModalHelper::Create();
        if (modalHelper) {
            modalRoot_ = modalHelper->Root();
            modalHelper->Show(
                Panel().Parent(),
                [this] {
                    if (onClickModal) {
                        // Runs a copy, since the action may call Show and replace onClickModal
                        // while it is running.
                        auto run = onClickModal;
                        run();
                    }
                    if (closeOnClick)
                        Close();
                },
                modalColor);
            // The modal layer has just put itself on top of its siblings, so the panel must be
            // raised above it again.
            Panel().SetAsLastSibling();
        }
    }
    if (fitsContent && Animate == AnimType::Up2Down) {
        // Parks the panel far to the left while its content settles. The first frame only counts;
        // the second starts the entry, when AutoFit reads the settled height.
        Panel().SetAnchoredPosition(kParking);
        auto frames = std::make_shared<int>(0);
        settle_ = Scheduler::Shared().OnFrame([this, frames](double) {
            if (++*frames < kSettleFrames)
                return;
            settle_.Dispose();
            AnimateIn();
        });
    } else {
        AnimateIn();
    }
    if (singleton)
        SetCurrent(this);
}

void DOPopup::AutoFit() {
    const QSizeF size = Panel().Size();
    endPosition = {0, 0};
    switch (Animate) {
    case AnimType::Up2Down:
        // Positive y is up: a panel 200 high starts at (0, 200) and slides down to (0, 0).
        startPosition = {0, size.height()};
        break;
    case AnimType::Left2Right:
        startPosition = {-size.width(), 0};
        break;
    case AnimType::Right2Left:
        startPosition = {size.width(), 0};
        break;
    case AnimType::Down2Up:
        startPosition = {0, -size.height()};
        break;
    case AnimType::Custom:
        startPosition = StartPosition;
        endPosition = EndPosition;
        break;
    case AnimType::Popup:
        break;
    }
}

void DOPopup::AnimateIn() {
    AutoFit();
    anim_.Kill();
    if (Animate == AnimType::Popup) {
        anim_ = Animations::Popup(Panel(), true);
        return;
    }
    Panel().SetAnchoredPosition(startPosition);
    anim_ = Tweens::Move(Panel(), endPosition, duration);
}

Tween DOPopup::Hide() {
    if (!hasShow)
        return {};
    // A panel hidden while still waiting for its size must not start its entry afterwards.
    settle_.Dispose();
    HideModal();
    anim_.Kill();
    // A slide leaves the way it came, back to the start that AutoFit computed on entry.
    anim_ =
        Animate == AnimType::Popup ? Animations::Popup(Panel(), false) : Tweens::Move(Panel(), startPosition, duration);
    return anim_;
}

void DOPopup::Close() {
    if (!hasShow)
        return;
    // Hide must run while hasShow is still true, as it does nothing otherwise.
    Tween exit = Hide();
    hasShow = false;
    // The singleton place is given up before the exit ends, so another panel can take it during
    // the animation.
    if (Current() == this)
        SetCurrent(nullptr);
    if (exit.IsActive())
        exit.OnComplete([this] { Release(); });
    else
        Release();
}

void DOPopup::HideModal() {
    modalHelper = nullptr;
    // Exchanging the view for an empty one keeps a second call from returning the same layer
    // twice.
    PoolMan::Despawn(std::exchange(modalRoot_, View()));
}

void DOPopup::Release() {
    if (PoolMan::Contains(Panel())) {
        PoolMan::Despawn(Panel());
    } else {
        Panel().Destroy();
    }
    if (OnReleased) {
        // Called through a local copy and as the last step, because the owner may destroy this
        // popup in response.
        auto released = OnReleased;
        released();
    }
}

} // namespace brivane
