#pragma once

#include "host/startup/GameLoading.h"
#include "host/startup/SoundPlayer.h"
#include "host/startup/StatusBar.h"
#include "ui/dialogs/UserNotice.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/toolkit/Stage.h"
#include "ui/toolkit/Templates.h"
#include "ui/tween/TweenEngine.h"

#include <memory>
#include <optional>

class QQmlEngine;
class QQuickWindow;

namespace brivane {

/// The view layer of a program, set up in one go over its window: the template loader, the
/// tween engine, the stage with its three layers, the object pool, the on-screen notices (in
/// place of the headless ones), the sound player, the loading screen and, once the table is
/// set, the clock and battery bar on it. Install the model's
/// instances (Instances) before making it; it lives as long as the window. The program, the
/// test worlds and the benchmarks all make their view layer here; the options are what
/// differs between them.
class UiShell {
public:
    struct Options {
        /// The sound player; nullptr: the real one (SoundPlayer).
        ISoundPlayer* sound = nullptr;
        /// Session notices as toasts and dialogs on the stage; off, the headless notices
        /// installed before stay (tests that count them).
        bool onScreenNotices = true;
        /// The loading screen that hands over to the table on the first snapshot.
        bool loadingScreen = true;
    };

    UiShell(QQuickWindow& window, QQmlEngine& engine, Options options);
    UiShell(QQuickWindow& window, QQmlEngine& engine) : UiShell(window, engine, Options{}) {}
    ~UiShell();
    UiShell(const UiShell&) = delete;
    UiShell& operator=(const UiShell&) = delete;

    /// The table behind the loading screen: `scene` is the table scene (its parent holds the
    /// whole table) and `reEnter` refreshes it when it is shown again (with the loading
    /// screen). The clock and battery bar goes on top of the table, at its top right, and
    /// shows and hides with it.
    void SetTable(const ui::View& scene, std::function<void()> reEnter);

    /// The loading screen; only with Options::loadingScreen.
    GameLoading& Loading() { return *loading_; }
    ui::Stage& Stage() { return *stage_; }
    ui::Templates& Templates() { return templates_; }
    ui::TweenEngine& Tweens() { return tweens_; }
    ui::ObjectsPool& Pool() { return *pool_; }
    /// The table's clock and battery; nullptr until the table is set.
    brivane::StatusBar* StatusBar() { return statusBar_.get(); }

    /// Where the bar's top right corner sits from the table's: left of the game type's logo.
    static constexpr QPointF kStatusBarOffset{-96, -32};

private:
    ui::Templates templates_;
    ui::Templates::Scope templatesScope_{templates_};
    ui::TweenEngine tweens_;
    ui::TweenEngine::Scope tweensScope_{tweens_};
    std::unique_ptr<ui::Stage> stage_;
    std::unique_ptr<ui::Stage::Scope> stageScope_;
    // The pool of this window: its views go with the window's engine, not after main.
    std::optional<ui::ObjectsPool> pool_;
    std::optional<ui::ObjectsPool::Scope> poolScope_;
    std::optional<UserNotice> notice_;
    std::optional<IUserNotice::Scope> noticeScope_;
    std::optional<SoundPlayer> sound_;
    std::optional<ISoundPlayer::Scope> soundScope_;
    std::unique_ptr<GameLoading> loading_;
    std::unique_ptr<brivane::StatusBar> statusBar_;
};

} // namespace brivane
