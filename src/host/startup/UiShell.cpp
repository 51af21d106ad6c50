/*
 * Builds the view layer in dependency order and takes it down by hand in nearly the reverse order.
 * Each service is created before the scope that installs it, and views that need the stage or the
 * pool come after both. The status bar arrives later, through SetTable.
 */
#include "host/startup/UiShell.h"

#include "ui/dialogs/ModalHelper.h"
#include "ui/dialogs/PokerUI.h"
#include "ui/toolkit/G.h"

#include <QCoreApplication>
#include <QQuickWindow>

namespace brivane {

UiShell::UiShell(QQuickWindow& window, QQmlEngine& engine, Options options) : templates_(engine) {
    stage_ = std::make_unique<ui::Stage>(window.contentItem());
    stageScope_ = std::make_unique<ui::Stage::Scope>(*stage_);
    pool_.emplace();
    poolScope_.emplace(*pool_);
    ModalHelper::Register();
    if (options.onScreenNotices) {
        notice_.emplace();
        noticeScope_.emplace(*notice_);
    }
    if (options.sound) {
        soundScope_.emplace(*options.sound);
    } else {
        sound_.emplace();
        soundScope_.emplace(*sound_);
    }
    if (options.loadingScreen)
        loading_ = std::make_unique<GameLoading>(G::UICvs());
}

void UiShell::SetTable(const ui::View& scene, std::function<void()> reEnter) {
    if (loading_)
        loading_->SetTable(scene, std::move(reEnter));
    statusBar_ = std::make_unique<brivane::StatusBar>(scene.Parent());
    const ui::View bar = statusBar_->Root();
    bar.SetAnchor({1, 1});
    bar.SetPivot({1, 1});
    bar.SetAnchoredPosition(kStatusBarOffset);
}

// Views go first, then the pool, then the stage they stood on; each scope is reset before the
// object it refers to.
UiShell::~UiShell() {
    statusBar_.reset();
    loading_.reset();
    // The dialogs kept for reuse and the pooled views belong to this window's engine.
    PokerUI::DestroyElements();
    poolScope_.reset();
    pool_.reset();
    stageScope_.reset();
    stage_.reset();
    // Carries out pending deleteLater calls now, rather than leaving those items to a later event
    // loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace brivane
