#pragma once

#include "UiBenchClock.h"
#include "embed/EmbeddedTable.h"
#include "net/PushDispatcher.h"

#include <QImage>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>

#include <memory>

namespace brivane::bench {

/// The table window as the program assembles it (EmbeddedTable), offscreen: the program's
/// shared instances on the Qt event loop (through the frame-watching UiBenchClock), a
/// 750 × 1334 QQuickView with the view layer, the table scene with the own and the opponent
/// seat views and its page manager, and the real push dispatcher. Settings live in a
/// temporary folder and the first-run guide is marked as seen. No session, no REST client
/// and no picture cache: nothing leaves the process (players' pictures stay the default ones).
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
    /// in which the whole table moves): the table picture's node is marked changed (and the
    /// clear colour, for a hidden table), which makes the whole window dirty.
    QImage GrabFull();
    /// Hides or shows the whole table (the loading screen is hidden too): an empty window.
    void SetTableShown(bool shown);

    QQuickView& Window() { return view_; }
    UiBenchClock& Clock() { return clock_; }
    Controller& Table() { return table_->Table(); }

private:
    UiBenchClock clock_;
    QTemporaryDir settingsDir_;
    QQuickView view_;
    std::unique_ptr<EmbeddedTable> table_;
    PushDispatcher dispatcher_;
    bool nudged_ = false;
};

} // namespace brivane::bench
