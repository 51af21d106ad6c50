/*
 * Feeds Qt application states by hand into an AppLifecycle and checks, after each one, everything
 * the GamePause subject has published so far.
 */
#include "host/AppLifecycle.h"
#include "net/FakeSocket.h"
#include "support/SessionWorld.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace brivane;
using namespace brivane::test;

namespace {

TEST(AppLifecycle, BackgroundPausesForegroundResumesFocusAloneDoesNothing) {
    SessionWorld world([](const QUrl&) { return std::make_unique<FakeSocket>(); });
    QList<bool> pauses;
    auto sub = world.bus.GamePause.Subscribe([&](const bool& p) { pauses.append(p); });
    // External publishes no pause while no session has started, so the game is entered first.
    world.external.OnMessage("InitGame", "r1&s1");
    AppLifecycle lifecycle(*qGuiApp);

    // Each row holds the whole list so far, so Suspended after Hidden adds nothing, and the
    // Inactive that follows already publishes the resume.
    const std::pair<Qt::ApplicationState, QList<bool>> steps[] = {
        {Qt::ApplicationInactive, {}},
        {Qt::ApplicationActive, {}},
        {Qt::ApplicationHidden, {true}},
        {Qt::ApplicationSuspended, {true}},
        {Qt::ApplicationInactive, {true, false}},
        {Qt::ApplicationActive, {true, false}},
    };
    for (const auto& [state, expected] : steps) {
        lifecycle.OnStateChanged(state);
        EXPECT_EQ(pauses, expected) << state;
    }
}

} // namespace
