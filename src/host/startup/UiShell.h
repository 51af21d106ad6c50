#pragma once

#include "host/startup/GameLoading.h"
#include "host/startup/SoundPlayer.h"
#include "ui/dialogs/UserNotice.h"
#include "ui/toolkit/Stage.h"
#include "ui/toolkit/Templates.h"
#include "ui/tween/TweenEngine.h"

#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace brivane {

/// The view layer of a program, set up in one go over its window: the template loader, the
/// tween engine, the stage with its three layers, the object pool, the on-screen notices (in
/// place of the headless ones), the sound player and the loading screen. Install the
/// scheduler, the event bus, GameData and Commander before making it; it lives as long as the
/// window.
class UiShell {
public:
    UiShell(QQuickWindow& window, QQmlEngine& engine);
    ~UiShell();
    UiShell(const UiShell&) = delete;
    UiShell& operator=(const UiShell&) = delete;

    GameLoading& Loading() { return *loading_; }
    ui::Stage& Stage() { return *stage_; }

private:
    ui::Templates templates_;
    ui::Templates::Scope templatesScope_{templates_};
    ui::TweenEngine tweens_;
    ui::TweenEngine::Scope tweensScope_{tweens_};
    std::unique_ptr<ui::Stage> stage_;
    std::unique_ptr<ui::Stage::Scope> stageScope_;
    UserNotice notice_;
    IUserNotice::Scope noticeScope_{notice_};
    SoundPlayer sound_;
    ISoundPlayer::Scope soundScope_{sound_};
    std::unique_ptr<GameLoading> loading_;
};

} // namespace brivane
