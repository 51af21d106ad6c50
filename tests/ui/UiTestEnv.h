#pragma once

#include "net/FakeSocket.h"
#include "support/SessionWorld.h"
#include "support/stage/StageWorld.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace brivane::test {

/// The view layer's test world: the program's shared instances on virtual time with the
/// host's commands recorded as C++ calls and the session over a fake socket (SessionWorld),
/// and the view layer over a 750 × 1334 offscreen window (StageWorld). At the end it fails
/// the test on any template problem (a QML warning, a view class out of step with its
/// template).
class UiTestEnv : public ::testing::Test, public SessionWorld, public StageWorld {
public:
    /// A template of tests/ui/fixtures.
    static QUrl Fixture(const QString& file);

protected:
    UiTestEnv();

    /// Runs exactly `n` frame steps (and the timers due on the way). VirtualScheduler's
    /// AdvanceFrames can fall one frame short when the current time is a frame time that
    /// is not a whole number of microseconds.
    void StepFrames(int n);

    /// Creates the socket session (with a fake socket) for the room "r1".
    void OpenSession();
    /// Seats the local user "me" at `seat`.
    void SeatMe(int seat);

    VirtualScheduler& scheduler = clock;
    FakeSocket* socket = nullptr;
};

} // namespace brivane::test
