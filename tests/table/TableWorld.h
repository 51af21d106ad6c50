#pragma once

#include "core/VirtualScheduler.h"
#include "host/Commander.h"
#include "host/External.h"
#include "host/HeadlessNotice.h"
#include "net/Connect.h"
#include "net/FakeSocket.h"
#include "net/HTTP.h"
#include "net/PushDispatcher.h"
#include "net/bus/RxSubjects.h"
#include "state/GameData.h"
#include "state/ISoundPlayer.h"
#include "support/LogCapture.h"
#include "support/QtWarnings.h"
#include "support/SessionWorld.h"
#include "ui/plugins/TablePlugins.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/toolkit/Stage.h"
#include "ui/toolkit/Templates.h"
#include "ui/tween/TweenEngine.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '[' << l.join(", ").toStdString() << ']';
}

namespace brivane::test {

/// Records the names of the sounds played.
class SoundRecorder : public ISoundPlayer {
public:
    void PlaySound(const QString& name) override { Played << name; }
    QStringList Played;
};

/// JSON text to an object; fails the test when the text is not one.
QJsonObject Json(const char* text);

/// The table's test world: a fresh set of the program's shared instances on virtual time
/// (event bus, room state, host bridge with its commands recorded through the C interface,
/// the session over a fake socket), the stage in a 750 × 1334 offscreen window, tweens, the
/// pool with the table's templates, recorded sounds and Qt warnings, settings in a
/// temporary folder, nobody's turn. The local user is "me". At the end it fails the test on
/// any template problem (a QML warning, a view class out of step with its template).
class TableWorld : public ::testing::Test, public SessionWorld {
protected:
    TableWorld();
    ~TableWorld() override;

    /// Publishes a push event through the real dispatcher, in the current room.
    void Push(const QString& e, const QJsonObject& args);
    void Push(const QString& e, const char* args) { Push(e, Json(args)); }
    /// A seated player object.
    static QJsonObject Gamer(const QString& uid, int bankroll = 1000, int prChips = 0);
    /// A room snapshot of a cash game of `seats` seats with these players, as "look".
    QJsonObject Room(int seats, const std::map<int, QJsonObject>& gamers, QJsonObject extra = {}) const;

    /// Opens the session and logs in as "me", entered in room "r1".
    void Connected();
    /// The remote calls sent so far ("f" of each), after login and entry.
    QStringList Calls() const;
    /// "args" of the last remote call.
    QJsonObject LastCallArgs() const;
    /// The sounds played so far.
    const QStringList& Sounds() const { return sounds.Played; }

    /// The texts of the toasts and the dialog shown now.
    QStringList Toasts() const;
    QString DialogText() const;

    /// Runs deferred deletions (items destroyed with deleteLater).
    static void FlushDeletes();
    /// Exactly `n` more frame steps.
    void Frames(int n);
    /// A tap in the middle of `item`, as a finger gives it.
    void Tap(QQuickItem* item);

    LogCapture log;      ///< keeps the program's log lines out of the test output
    QtWarnings warnings; ///< before the engine, so that it hears every template
    QTemporaryDir settingsDir;
    FakeSocket* socket = nullptr;
    SoundRecorder sounds;
    ISoundPlayer::Scope soundScope{sounds};
    QQmlEngine engine;
    ui::Templates templates{engine};
    ui::Templates::Scope templatesScope{templates};
    QQuickWindow window;
    std::unique_ptr<ui::Stage> stage;
    std::unique_ptr<ui::Stage::Scope> stageScope;
    ui::TweenEngine tweens;
    ui::TweenEngine::Scope tweensScope{tweens};
    ui::ObjectsPool pool;
    ui::ObjectsPool::Scope poolScope{pool};
    PushDispatcher dispatcher;
    TablePlugins plugins; ///< none plugged in until a test fills them
    TablePlugins::Scope pluginsScope{plugins};
};

} // namespace brivane::test
