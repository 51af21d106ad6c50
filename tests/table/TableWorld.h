#pragma once

#include "net/FakeSocket.h"
#include "net/PushDispatcher.h"
#include "support/LogCapture.h"
#include "support/SessionWorld.h"
#include "support/stage/StageWorld.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '[' << l.join(", ").toStdString() << ']';
}

namespace brivane::test {

/// JSON text to an object; fails the test when the text is not one.
QJsonObject Json(const char* text);

/// The table's test world: a fresh set of the program's shared instances on virtual time
/// (SessionWorld: host commands recorded through the C interface, the session over a fake
/// socket), the view layer over a 750 × 1334 offscreen window (StageWorld: recorded sounds,
/// Qt warnings) with the table's templates, settings in a temporary folder, nobody's turn. The local user is "me". At
/// the end it fails the test on any template problem (a QML warning, a view class out of step with its template).
class TableWorld : public ::testing::Test, public SessionWorld, public StageWorld {
protected:
    TableWorld();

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

    /// Exactly `n` more frame steps.
    void Frames(int n);

    LogCapture log; ///< keeps the program's log lines out of the test output
    QTemporaryDir settingsDir;
    FakeSocket* socket = nullptr;
    PushDispatcher dispatcher;
};

} // namespace brivane::test
