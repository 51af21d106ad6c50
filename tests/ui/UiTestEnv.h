#pragma once

#include "core/VirtualScheduler.h"
#include "host/Commander.h"
#include "host/External.h"
#include "net/Connect.h"
#include "net/FakeSocket.h"
#include "net/bus/RxSubjects.h"
#include "state/GameData.h"
#include "support/QtWarnings.h"
#include "ui/plugins/TablePlugins.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/toolkit/Stage.h"
#include "ui/toolkit/Templates.h"
#include "ui/tween/TweenEngine.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QStringList>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace brivane::test {

/// The host's commands, recorded as "Name(args)".
class RecordingCommander final : public ICommander {
public:
    explicit RecordingCommander(QStringList& log) : log_(log) {}
    void Exit() override { log_ << QStringLiteral("Exit()"); }
    void PayFor() override { log_ << QStringLiteral("PayFor()"); }
    void GameEnd(const QString& id, const QString& page) override {
        log_ << QStringLiteral("GameEnd(%1,%2)").arg(id, page);
    }
    int Power() override { return power; }
    void Audit() override { log_ << QStringLiteral("Audit()"); }
    void Chat() override { log_ << QStringLiteral("Chat()"); }
    void ShareRecord(int handId) override { log_ << QStringLiteral("ShareRecord(%1)").arg(handId); }
    void ShareGameRoom(const QString& text) override { log_ << QStringLiteral("ShareGameRoom(%1)").arg(text); }
    void ShareSNGResult(const QString& path) override { log_ << QStringLiteral("ShareSNGResult(%1)").arg(path); }
    void VoiceIconToggle(bool state) override { log_ << QStringLiteral("VoiceIconToggle(%1)").arg(Bool(state)); }
    void OptionToggle(bool state, int type) override {
        log_ << QStringLiteral("OptionToggle(%1,%2)").arg(Bool(state)).arg(type);
    }
    void InitHx(const QString& roomId) override { log_ << QStringLiteral("InitHx(%1)").arg(roomId); }
    void CanAudioPlay(bool canPlay) override { log_ << QStringLiteral("CanAudioPlay(%1)").arg(Bool(canPlay)); }
    void CloseChat() override { log_ << QStringLiteral("CloseChat()"); }

    int power = 50;

private:
    static QString Bool(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
    QStringList& log_;
};

/// The view layer's test world: virtual time, a QML engine with the template loader, and a
/// 750 × 1334 offscreen window with the stage and its layers. At the end it fails the test on
/// any template problem (a QML warning, a view class out of step with its template).
class UiTestEnv : public ::testing::Test {
public:
    /// A template of tests/ui/fixtures.
    static QUrl Fixture(const QString& file);
    /// Runs deferred deletions (items destroyed with deleteLater).
    static void FlushDeletes();

protected:
    UiTestEnv();
    ~UiTestEnv() override;

    /// Runs exactly `n` frame steps (and the timers due on the way). VirtualScheduler's
    /// AdvanceFrames can fall one frame short when the current time is a frame time that
    /// is not a whole number of microseconds.
    void StepFrames(int n);

    /// Creates the socket session (with a fake socket) for the room "r1".
    void OpenSession();
    /// Seats the local user "me" at `seat`.
    void SeatMe(int seat);

    /// A tap (press and release of the left button) at the centre of `item`, as a finger
    /// would give it.
    void Tap(QQuickItem* item);

    QtWarnings warnings; ///< first, so that it hears every instance below
    VirtualScheduler scheduler;
    Scheduler::Scope schedulerScope{scheduler};
    RxSubjects bus;
    RxSubjects::Scope busScope{bus};
    GameData data;
    GameData::Scope dataScope{data};
    QStringList commands;
    Commander commander{std::make_unique<RecordingCommander>(commands)};
    Commander::Scope commanderScope{commander};
    External external;
    External::Scope externalScope{external};
    FakeSocket* socket = nullptr;
    Connect::Owner owner{[this](const QUrl&) {
        auto s = std::make_unique<FakeSocket>();
        socket = s.get();
        return s;
    }};
    Connect::Owner::Scope ownerScope{owner};
    ui::TweenEngine tweens;
    ui::TweenEngine::Scope tweensScope{tweens};
    QQmlEngine engine;
    ui::Templates templates{engine};
    ui::Templates::Scope templatesScope{templates};
    ui::ObjectsPool pool;
    ui::ObjectsPool::Scope poolScope{pool};
    TablePlugins plugins;
    TablePlugins::Scope pluginsScope{plugins};
    QQuickWindow window;
    std::unique_ptr<ui::Stage> stage;
    std::unique_ptr<ui::Stage::Scope> stageScope;
};

} // namespace brivane::test
