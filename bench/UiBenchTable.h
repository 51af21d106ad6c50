#pragma once

#include "UiBenchClock.h"
#include "host/Commander.h"
#include "host/External.h"
#include "host/startup/UiShell.h"
#include "navigation/UIManager.h"
#include "net/PushDispatcher.h"
#include "net/bus/RxSubjects.h"
#include "state/GameData.h"
#include "table/Controller.h"
#include "ui/pool/ObjectsPool.h"

#include <QImage>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>

#include <memory>

namespace brivane::bench {

/// The table window as the program assembles it, offscreen: the program's shared instances
/// on the Qt event loop (through the frame-watching UiBenchClock), a 750 × 1334 QQuickView
/// with the view layer (UiShell), the table scene (Controller) with the own and the opponent
/// seat views and its page manager (UIManager), and the real push dispatcher. Settings live in a temporary folder and
/// the first-run guide is marked as seen. No session, no REST client and no picture cache:
/// nothing leaves the process (players' pictures stay the default ones).
class UiBenchTable {
public:
    /// `localUid`: the local user, whose seat is turned to the bottom.
    explicit UiBenchTable(const QString& localUid);
    ~UiBenchTable();
    UiBenchTable(const UiBenchTable&) = delete;
    UiBenchTable& operator=(const UiBenchTable&) = delete;

    /// Publishes a push {"e", "roomid", "args"} through the dispatcher; the room id of a push
    /// without one is the current room.
    void Push(QJsonObject push);
    void Push(const QString& e, const QJsonObject& args);
    /// Runs the event loop for `ms` of real time (timers, frame steps, the window's renders).
    void Run(int ms);
    /// Renders a frame of the window in software: what changed since the last frame is
    /// painted again, the rest is kept from it.
    QImage Grab();
    /// Renders a frame with every item painted again (as the first frame of a screen, or one
    /// in which the whole table moves): a hairline frame around the window, above everything,
    /// changes its alpha by one step, which makes the whole window dirty.
    QImage GrabFull();
    /// Hides or shows the whole table (the loading screen is hidden too): an empty window.
    void SetTableShown(bool shown);

    QQuickView& Window() { return view_; }
    UiBenchClock& Clock() { return clock_; }
    Controller& Table() { return *table_; }

private:
    UiBenchClock clock_;
    Scheduler::Scope clockScope_{clock_};
    QTemporaryDir settingsDir_;
    RxSubjects bus_;
    RxSubjects::Scope busScope_{bus_};
    GameData data_;
    GameData::Scope dataScope_{data_};
    Commander commander_;
    Commander::Scope commanderScope_{commander_};
    External external_;
    External::Scope externalScope_{external_};
    QQuickView view_;
    // The pool of this window, gone before the shell: the program-wide one (ObjectsPool::Init)
    // would destroy its views after main, when the avatars' picture pool is gone already.
    std::unique_ptr<ui::ObjectsPool> pool_;
    std::unique_ptr<ui::ObjectsPool::Scope> poolScope_;
    std::unique_ptr<UiShell> shell_;
    std::unique_ptr<Controller> table_;
    std::unique_ptr<UIManager> pages_;
    PushDispatcher dispatcher_;
    std::unique_ptr<QQuickItem> edge_;
    bool nudged_ = false;
};

} // namespace brivane::bench
