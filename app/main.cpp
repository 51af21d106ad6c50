#include "Battery.h"
#include "CommandLine.h"
#include "StdinReader.h"
#include "StdioProtocol.h"
#include "brivane/host.h"
#include "core/QtScheduler.h"
#include "host/AppLifecycle.h"
#include "host/Commander.h"
#include "host/External.h"
#include "host/startup/UiShell.h"
#include "insurance/InsurancePlugin.h"
#include "navigation/UIManager.h"
#include "net/Connect.h"
#include "net/HTTP.h"
#include "net/SocketIoSocket.h"
#include "net/bus/RxSubjects.h"
#include "state/GameData.h"
#include "state/GameSetting.h"
#include "table/Controller.h"
#include "table/players/PlayerViews.h"
#include "ui/automation/Automation.h"
#include "ui/pictures/PictureCache.h"
#include "ui/plugins/TablePlugins.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QQuickView>
#include <QScreen>

#include <cstdio>

namespace {

// Portrait canvas of the table; the window is scaled down to fit the screen.
constexpr int kCanvasWidth = 750;
constexpr int kCanvasHeight = 1334;

QSize FitToScreen(const QScreen* screen) {
    // Offscreen (tests, screenshots) the window keeps the canvas's own size.
    if (!screen || QGuiApplication::platformName() == QLatin1String("offscreen"))
        return {kCanvasWidth, kCanvasHeight};
    const QSize avail = screen->availableSize();
    const double scale = std::min({1.0, avail.width() * 0.95 / kCanvasWidth, avail.height() * 0.95 / kCanvasHeight});
    return {static_cast<int>(kCanvasWidth * scale), static_cast<int>(kCanvasHeight * scale)};
}

void WriteLine(FILE* stream, const QByteArray& line) {
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

void OnHostCommand(void* user, const char* method, const char* argsJson) {
    if (static_cast<brivane::StdioProtocol*>(user)->HandleCommand(method, argsJson))
        QCoreApplication::exit(0);
}

int OnPowerAsked(void*) {
    return brivane::BatteryLevel();
}

} // namespace

int main(int argc, char* argv[]) {
    using namespace brivane;
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("brivane-table"));

    QString error;
    const DesktopOptions options = DesktopOptions::Parse(QGuiApplication::arguments(), &error);
    if (!error.isEmpty()) {
        WriteLine(stderr, "brivane-table: " + error.toUtf8());
        return 2;
    }

    QtScheduler scheduler;
    Scheduler::Scope schedulerScope(scheduler);
    if (!options.dataDir.isEmpty())
        GameSetting::SetDataDirectory(options.dataDir);

    // The process-wide instances, in the order they depend on each other.
    RxSubjects bus;
    RxSubjects::Scope busScope(bus);
    GameData data;
    GameData::Scope dataScope(data);
    HTTP http;
    HTTP::Scope httpScope(http);
    Commander commander;
    Commander::Scope commanderScope(commander);
    const Disposable commanderLink = commander.Follow(bus);
    PictureCache pictures(GameSetting::DataDirectory());
    PictureCache::Scope picturesScope(pictures);
    External external;
    External::Scope externalScope(external);
    const auto version = options.eio == 3 ? socketio::EngineVersion::V3 : socketio::EngineVersion::V4;
    Connect::Owner sessionOwner([version](const QUrl& url) { return SocketIoSocket::Create(url, version); });
    Connect::Owner::Scope sessionScope(sessionOwner);
    AppLifecycle lifecycle(app);
    // What the subsystems beside the table plug into it, filled before the table is made.
    // Those not built yet leave their entries empty: their buttons stay hidden.
    TablePlugins plugins;
    InsurancePlugin::Fill(plugins);
    TablePlugins::Scope pluginsScope(plugins);

    StdioProtocol protocol([](const QByteArray& line) { WriteLine(stdout, line); },
                           [](const QByteArray& line) { WriteLine(stderr, line); },
                           [](const QString& name, const QString& arg) {
                               brivane_post_message(name.toUtf8().constData(), arg.toUtf8().constData());
                           },
                           options.automation);
    brivane_set_command_callback(&OnHostCommand, &protocol);
    brivane_set_power_function(&OnPowerAsked, nullptr);
    StdinReader stdinReader([&protocol](const QByteArray& line) { protocol.HandleLine(line); });

    QQuickView view;
    view.setTitle(QStringLiteral("Brivane Table"));
    view.setColor(QColor(QStringLiteral("#0b2a1c")));
    view.resize(FitToScreen(view.screen()));
    // The view layer over the window: stage and layers, pool, dialogs (the on-screen notices
    // of the session), sounds and the loading screen; then the table scene behind it.
    UiShell shell(view, *view.engine());
    Controller table(PlayerViews::Install());
    shell.Loading().SetTable(table.views().GameScene, [&table] { table.ReEnter(); });
    // Pages of the table: its buttons show only for the pages that exist.
    UIManager pages;
    pages.Start();
    pages.AttachSwipes(table.views().GameScene);
    // The table shows and wires its own page buttons through its hooks; the chat button
    // opens the host's chat.
    UIManager::Buttons buttons;
    buttons.Chat = table.views().ChatButton;
    pages.BindButtons(buttons);

    Automation automation(view);
    protocol.SetAutomationHandler([&automation](const QJsonObject& request) {
        return QJsonDocument(automation.Handle(request)).toJson(QJsonDocument::Compact);
    });
    view.show();

    // Queued: they run once the loop starts, before any stdin line.
    for (const auto& [name, arg] : options.StartMessages())
        brivane_post_message(name.toUtf8().constData(), arg.toUtf8().constData());

    const int status = QGuiApplication::exec();
    brivane_set_command_callback(nullptr, nullptr);
    brivane_set_power_function(nullptr, nullptr);
    return status;
}
