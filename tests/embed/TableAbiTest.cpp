/*
 * Runs the table through its C interface as a host program would: fill in the options, start, talk
 * to it by automation requests or messages, stop. The window's item tree shows whether the table
 * is present, and the captured log shows why a start was refused. One table may run per process,
 * so a test stops its table before it ends or starts another. Stopping can finish later in the
 * event loop, which is why some checks pump events first.
 */
#include "brivane/table.h"
#include "support/LogCapture.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace brivane::test {
namespace {

/// One automation request through the C interface, its reply parsed.
QJsonObject Automate(brivane_table* table, const char* request) {
    // The reply belongs to the caller and goes back through brivane_free. QByteArray copies the
    // text, so the parsed object does not depend on it; a null reply turns into an empty object.
    char* reply = brivane_table_automation(table, request);
    const QJsonObject parsed = QJsonDocument::fromJson(QByteArray(reply ? reply : "")).object();
    brivane_free(reply);
    return parsed;
}

/// True when the table's view layer shows in its window: before the first room snapshot,
/// the loading screen over the table.
bool ShowsTheLoadingScreen(brivane_table* table) {
    const QJsonArray items = Automate(table, R"({"automation": "tree"})").value("items").toArray();
    for (const auto& item : items)
        if (item.toObject().value("path").toString().endsWith("/GameLoading"))
            return true;
    return false;
}

/// Runs the event loop until `done` or `ms` of real time.
bool RunUntil(const std::function<bool()>& done, int ms = 5000) {
    // The time limit keeps a condition that never comes true from hanging the test; the final
    // done() then returns false and the caller's assertion fails.
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

class TableAbiTest : public ::testing::Test {
protected:
    TableAbiTest() {
        window.resize(750, 1334);
        options.window = &window;
        const QByteArray dir = dataDir.path().toUtf8();
        // The options hold a bare pointer into this array. It is a member, not a local, so that
        // the pointer is still valid when the test body starts the table.
        dataPath = dir;
        options.data_dir = dataPath.constData();
    }
    // The callback is set for the process, not for a table, and may hold a pointer to a test's
    // local variable, so it must not survive into the next test.
    ~TableAbiTest() override { brivane_set_command_callback(nullptr, nullptr); }

    // Declared first, so it is created before the window and destroyed after it.
    LogCapture log;
    QTemporaryDir dataDir;
    QByteArray dataPath;
    QQuickWindow window;
    brivane_table_options options{};
};

TEST_F(TableAbiTest, StartsInTheHostsWindowStopsLeavingItEmptyAndStartsAgain) {
    brivane_table* table = brivane_table_start(&options);
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(ShowsTheLoadingScreen(table));
    EXPECT_FALSE(window.contentItem()->childItems().isEmpty());
    brivane_table_stop(table);
    // Objects given up with deleteLater normally wait for the event loop, which does not run
    // between the stop and the check, so their deletion is carried out here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.contentItem()->childItems().isEmpty()) << "the window is the host's: nothing of ours stays";

    // Nothing of the first table is left over for the next one (shared instances, pools).
    table = brivane_table_start(&options);
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(ShowsTheLoadingScreen(table));
    brivane_table_stop(table);
}

/// Counts the frames a window of the table's own draws, from the moment it is shown.
class OwnWindowFrames : public QObject {
public:
    // The window is created inside brivane_table_start, where the test has no pointer to it, so
    // the filter watches the whole application for a window being shown. It has to be in place
    // before the start.
    OwnWindowFrames() { QCoreApplication::instance()->installEventFilter(this); }
    ~OwnWindowFrames() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (auto* window = qobject_cast<QQuickWindow*>(watched); window && event->type() == QEvent::Show) {
            // Just the first window shown is followed; a later Show event would otherwise connect
            // again and count frames twice. Qt ignores the destructor's second removal.
            QCoreApplication::instance()->removeEventFilter(this);
            // With `this` as the receiver, Qt drops the connection when the counter is destroyed,
            // even if the window lives on.
            connect(window, &QQuickWindow::frameSwapped, this, [this, window] {
                ++frames;
                // Once seen, the result sticks: later frames may have lost the loading screen
                // without undoing it.
                if (!loadingShown)
                    loadingShown = window->contentItem()->findChild<QQuickItem*>("GameLoading") != nullptr;
            });
        }
        // The event is only observed; returning true would keep it from the window.
        return false;
    }
    int frames = 0;
    bool loadingShown = false;
};

// Building the table takes longer than a frame: its own window shows the loading screen first.
TEST_F(TableAbiTest, ItsOwnWindowShowsTheLoadingScreenWhileTheTableIsBuilt) {
    options.window = nullptr;
    OwnWindowFrames frames;
    brivane_table* table = brivane_table_start(&options);
    ASSERT_NE(table, nullptr);
    // The test has run no events of its own by now, so the frames counted were drawn while
    // brivane_table_start was still working.
    EXPECT_GE(frames.frames, 1) << "no frame before the table was built";
    EXPECT_TRUE(frames.loadingShown);
    EXPECT_TRUE(ShowsTheLoadingScreen(table));
    brivane_table_stop(table);
}

TEST_F(TableAbiTest, RefusesWhatItCannotRun) {
    options.engine_io = 5;
    EXPECT_EQ(brivane_table_start(&options), nullptr);
    EXPECT_TRUE(log.Contains("engine_io must be 3 or 4"));
    // Back to an accepted value, so the next refusal can only come from a table already running.
    options.engine_io = 3;

    brivane_table* table = brivane_table_start(&options);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(brivane_table_start(&options), nullptr) << "one table per process";
    EXPECT_TRUE(log.Contains("a table runs already"));
    brivane_table_stop(table);

    brivane_table* offThread = nullptr;
    // The first table is stopped by now, which leaves the thread as the reason for refusal. The
    // join comes before the result is read.
    std::thread([&] { offThread = brivane_table_start(&options); }).join();
    EXPECT_EQ(offThread, nullptr);
    EXPECT_TRUE(log.Contains("called off the Qt application's thread"));

    // A null table is tolerated: the request has no reply and the stop below does nothing.
    EXPECT_EQ(brivane_table_automation(nullptr, "{}"), nullptr);
    brivane_table_stop(nullptr);
}

TEST_F(TableAbiTest, AutomationAnswersBadRequestsWithAnError) {
    brivane_table* table = brivane_table_start(&options);
    ASSERT_NE(table, nullptr);
    const QJsonObject reply = Automate(table, "not json");
    EXPECT_FALSE(reply.value("ok").toBool());
    EXPECT_FALSE(reply.value("error").toString().isEmpty());
    // A malformed request is answered with an error object, but a null one gets no reply at all.
    EXPECT_EQ(brivane_table_automation(table, nullptr), nullptr);
    brivane_table_stop(table);
}

// The host ends the table when it says "closeGame": the stop waits until the table's code
// that sent the command has returned.
TEST_F(TableAbiTest, AStopFromTheCommandCallbackRunsOnceTheTableHasReturned) {
    struct Host {
        brivane_table* table = nullptr;
        QQuickWindow* window = nullptr;
        bool stopAsked = false;
        bool shownAfterStopCall = false;
    } host;
    host.window = &window;
    host.table = brivane_table_start(&options);
    ASSERT_NE(host.table, nullptr);
    brivane_set_command_callback(
        [](void* user, const char* method, const char*) {
            auto* h = static_cast<Host*>(user);
            // The callback stays installed while the next table runs. `stopAsked` keeps another
            // "closeGame" from stopping `h->table` again after it is gone.
            if (QByteArray(method) == "closeGame" && !h->stopAsked) {
                h->stopAsked = true;
                brivane_table_stop(h->table);
                // Looked at while the table's code is still on the stack: its items must remain
                // here and vanish only once the event loop has run.
                h->shownAfterStopCall = !h->window->contentItem()->childItems().isEmpty();
            }
        },
        &host);
    ASSERT_EQ(brivane_post_message("ExitCb", ""), 0);
    ASSERT_TRUE(RunUntil([&] { return host.stopAsked; }));
    EXPECT_TRUE(host.shownAfterStopCall) << "the table went while its own code was still running";
    ASSERT_TRUE(RunUntil([&] { return window.contentItem()->childItems().isEmpty(); }));

    brivane_table* next = brivane_table_start(&options);
    EXPECT_NE(next, nullptr) << "the stopped table let go of the process";
    brivane_table_stop(next);
}

} // namespace
} // namespace brivane::test
