/*
 * Implements the C interface through which a host runs the table: it can create the Qt
 * application, run its loop, start one table at a time, pass JSON automation requests to it and
 * tear it down. A start first checks the reasons to refuse, then settles the window, then the QML
 * engine, and builds the EmbeddedTable over both. The started handle is remembered in g_running,
 * which blocks a second start until Stop clears it. Texts handed to the host are malloc copies
 * that it gives back through brivane_free.
 */
#include "brivane/table.h"

#include "core/Log.h"
#include "embed/EmbeddedTable.h"
#include "host/HostAbi.h"
#include "net/SocketIoSocket.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QQuickView>
#include <QScreen>
#include <QThread>

#include <cstdlib>
#include <cstring>
#include <memory>

// At most one of ownWindow and ownEngine is set: an own window is a QQuickView and brings its
// engine, so a separate engine is made only for a host window that is not a QQuickView.
struct brivane_table {
    std::unique_ptr<QQuickView> ownWindow;
    std::unique_ptr<QQmlEngine> ownEngine;
    std::unique_ptr<brivane::EmbeddedTable> table;
};

namespace {

using namespace brivane;

// Portrait canvas of the table; its own window is scaled down to fit the screen.
constexpr int kCanvasWidth = 750;
constexpr int kCanvasHeight = 1334;

// Set only by brivane_app_init; an application the host made itself never lands here.
std::unique_ptr<QGuiApplication> g_ownApp;
brivane_table* g_running = nullptr;

QSize FitToScreen(const QScreen* screen) {
    // Offscreen (tests, screenshots) the window keeps the canvas's own size.
    if (!screen || QGuiApplication::platformName() == QLatin1String("offscreen"))
        return {kCanvasWidth, kCanvasHeight};
    const QSize avail = screen->availableSize();
    // The tighter side decides, with a 5% margin, and 1.0 keeps the canvas from being enlarged.
    // With 1920x1000 available, the height gives 950 / 1334 = 0.712, so the window is 534 wide and
    // about 950 high.
    const double scale = std::min({1.0, avail.width() * 0.95 / kCanvasWidth, avail.height() * 0.95 / kCanvasHeight});
    return {static_cast<int>(kCanvasWidth * scale), static_cast<int>(kCanvasHeight * scale)};
}

// Why the table cannot start with `options` now, or empty.
QString RefusalOf(const brivane_table_options& options) {
    // This check comes first because the next one dereferences the application instance.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QStringLiteral("no Qt GUI application runs");
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        return QStringLiteral("called off the Qt application's thread");
    if (g_running)
        return QStringLiteral("a table runs already");
    // 0 counts as not given and passes; TableOptions then takes V4 for it.
    if (options.engine_io != 0 && options.engine_io != 3 && options.engine_io != 4)
        return QStringLiteral("engine_io must be 3 or 4");
    return {};
}

EmbeddedTable::Options TableOptions(const brivane_table_options& options) {
    EmbeddedTable::Options o;
    const auto version = options.engine_io == 3 ? socketio::EngineVersion::V3 : socketio::EngineVersion::V4;
    o.model.sockets = [version](const QUrl& url) { return SocketIoSocket::Create(url, version); };
    // A null folder leaves the QString empty, which selects the default described in
    // EmbeddedTable::Options.
    if (options.data_dir)
        o.dataDir = QString::fromUtf8(options.data_dir);
    if (options.hand_history_dir)
        o.handHistoryDir = QString::fromUtf8(options.hand_history_dir);
    return o;
}

std::unique_ptr<QQuickView> MakeOwnWindow() {
    auto view = std::make_unique<QQuickView>();
    view->setTitle(QStringLiteral("Brivane Table"));
    view->setColor(QColor(QStringLiteral("#0b2a1c")));
    view->resize(FitToScreen(view->screen()));
    return view;
}

// Shows the window and lets it draw its first frame, the loading screen, before the table is
// built, which takes longer than the frame. A host message already posted may reach the model
// here, as it would on the loop's first turn; no socket is read, so nothing from the server
// arrives before the table's views listen.
void ShowLoadingScreen(QQuickView& window) {
    window.show();
    // User input is held back because the table it would act on does not exist yet. Excluded
    // events stay queued for a later turn of the loop.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

char* CopyOut(const QByteArray& text) {
    // QByteArray keeps a terminating zero after its data, so size + 1 bytes copy the text with its
    // terminator. The result is null when the allocation fails.
    char* out = static_cast<char*>(std::malloc(static_cast<std::size_t>(text.size()) + 1));
    if (out)
        std::memcpy(out, text.constData(), static_cast<std::size_t>(text.size()) + 1);
    return out;
}

void Stop(brivane_table* table) {
    if (g_running == table)
        g_running = nullptr;
    // The table was built over references to the window and the engine, so it must go before
    // either of them.
    table->table.reset();
    table->ownWindow.reset();
    table->ownEngine.reset();
    delete table;
}

} // namespace

extern "C" {

// Returns 0 when it made the application, 1 when one exists already and -1 when an argument is
// missing.
int brivane_app_init(int* argc, char** argv) {
    if (!argc || !argv)
        return -1;
    if (QCoreApplication::instance())
        return 1;
    // Qt keeps referring to argc and argv, so both must stay valid as long as the application
    // lives.
    g_ownApp = std::make_unique<QGuiApplication>(*argc, argv);
    return 0;
}

int brivane_app_exec(void) {
    return QCoreApplication::instance() ? QCoreApplication::exec() : -1;
}

void brivane_app_quit(int status) {
    // Queued, so the exit runs on the application's thread, and a quit asked for before the loop
    // starts still takes effect on its first turn.
    if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [status] { QCoreApplication::exit(status); }, Qt::QueuedConnection);
}

void brivane_app_destroy(void) {
    g_ownApp.reset();
}

brivane_table* brivane_table_start(const brivane_table_options* given) {
    // Null options act like a zeroed struct: an own window, V4 sockets and the default folders.
    const brivane_table_options options = given ? *given : brivane_table_options{};
    if (const QString refusal = RefusalOf(options); !refusal.isEmpty()) {
        _::Log(QStringLiteral("Brivane: the table does not start: ") + refusal);
        return nullptr;
    }
    auto* handle = new brivane_table;
    QQuickWindow* window = static_cast<QQuickWindow*>(options.window);
    QQmlEngine* engine = nullptr;
    if (!window) {
        handle->ownWindow = MakeOwnWindow();
        window = handle->ownWindow.get();
    }
    // A QQuickView already has an engine, and the table shares it instead of making a second one.
    if (auto* view = qobject_cast<QQuickView*>(window)) {
        engine = view->engine();
    } else {
        handle->ownEngine = std::make_unique<QQmlEngine>();
        engine = handle->ownEngine.get();
    }
    EmbeddedTable::Options tableOptions = TableOptions(options);
    // Only an own window is shown here; showing a window passed in is left to the host.
    if (QQuickView* own = handle->ownWindow.get())
        tableOptions.loadingScreenMade = [own] { ShowLoadingScreen(*own); };
    handle->table = std::make_unique<EmbeddedTable>(*window, *engine, std::move(tableOptions));
    g_running = handle;
    return handle;
}

void brivane_table_stop(brivane_table* table) {
    if (!table)
        return;
    // The callback runs inside the table's code: the table goes once that has returned.
    if (HostAbi::DeliveringCommand() && QCoreApplication::instance()) {
        // The handle stays in g_running until the queued call runs, so a start made from the same
        // callback is still refused.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [table] { Stop(table); }, Qt::QueuedConnection);
        return;
    }
    Stop(table);
}

char* brivane_table_automation(brivane_table* table, const char* request_json) {
    if (!table || !request_json || !table->table)
        return nullptr;
    // Text that does not parse gives a null document, for which isObject() is false, so bad JSON
    // and JSON of another kind both get the error reply.
    const QJsonDocument request = QJsonDocument::fromJson(QByteArray(request_json));
    const QJsonObject reply =
        request.isObject()
            ? table->table->Channel().Handle(request.object())
            : QJsonObject{{"automation", ""}, {"ok", false}, {"error", "the request is not a JSON object"}};
    return CopyOut(QJsonDocument(reply).toJson(QJsonDocument::Compact));
}

void brivane_free(char* text) {
    std::free(text);
}

} // extern "C"
