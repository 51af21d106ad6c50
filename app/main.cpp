/*
 * Joins the standard streams to the table's C interface. The options are parsed, the callbacks
 * set, the table started and the start messages posted, and then the event loop runs until it
 * quits. Lines from stdin reach the table as posted messages or automation requests, and its
 * commands come back through OnHostCommand, with the protocol object as the user pointer.
 */
#include "Battery.h"
#include "CommandLine.h"
#include "StartupTimes.h"
#include "StdinReader.h"
#include "StdioProtocol.h"
#include "brivane/table.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QWindow>

#include <memory>

#include <cstdio>

// The desktop host: a host app of the table like any other, over its C interface only.

namespace {

void WriteLine(FILE* stream, const QByteArray& line) {
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stream);
    std::fputc('\n', stream);
    // Into a pipe stdout is buffered in blocks, so without the flush the reader would wait for a
    // line already written.
    std::fflush(stream);
}

void OnHostCommand(void* user, const char* method, const char* argsJson) {
    // The command is printed before the quit is asked for, so the reader of stdout still gets
    // closeGame.
    if (static_cast<brivane::StdioProtocol*>(user)->HandleCommand(method, argsJson))
        brivane_app_quit(0);
}

int OnPowerAsked(void*) {
    return brivane::BatteryLevel();
}

QByteArray Automate(brivane_table* table, const QJsonObject& request) {
    // The reply is copied before brivane_free gives it back, and a null reply becomes an empty
    // line.
    char* reply = brivane_table_automation(table, QJsonDocument(request).toJson(QJsonDocument::Compact).constData());
    const QByteArray line(reply ? reply : "");
    brivane_free(reply);
    return line;
}

// Uses the same request path as the automation lines. A key absent at any step gives an empty
// object, so a reply without state counts as no players.
bool RoomHasPlayers(brivane_table* table) {
    const QJsonObject reply = QJsonDocument::fromJson(Automate(table, {{"automation", "state"}})).object();
    return !reply.value("state").toObject().value("Players").toObject().isEmpty();
}

void OnVibrate(void* user, int milliseconds) {
    static_cast<brivane::StdioProtocol*>(user)->HandleVibrate(milliseconds);
}

} // namespace

int main(int argc, char* argv[]) {
    using namespace brivane;
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("brivane-table"));

    QString error;
    // Qt has already taken its own options, such as -platform, out of these arguments, so the
    // parser does not refuse them as unknown.
    const DesktopOptions options = DesktopOptions::Parse(QGuiApplication::arguments(), &error);
    if (!error.isEmpty()) {
        WriteLine(stderr, "brivane-table: " + error.toUtf8());
        return 2;
    }

    StdioProtocol protocol([](const QByteArray& line) { WriteLine(stdout, line); },
                           [](const QByteArray& line) { WriteLine(stderr, line); },
                           [](const QString& name, const QString& arg) {
                               brivane_post_message(name.toUtf8().constData(), arg.toUtf8().constData());
                           },
                           options.automation);
    brivane_set_command_callback(&OnHostCommand, &protocol);
    brivane_set_power_function(&OnPowerAsked, nullptr);
    brivane_set_vibrate_function(&OnVibrate, &protocol);

    // Named variables, because the options struct holds bare pointers into them that must last
    // through the start call.
    const QByteArray dataDir = options.dataDir.toUtf8();
    const QByteArray handHistory = options.handHistory.toUtf8();
    brivane_table_options tableOptions{};
    tableOptions.data_dir = dataDir.isEmpty() ? nullptr : dataDir.constData();
    tableOptions.engine_io = options.eio;
    tableOptions.hand_history_dir = handHistory.isEmpty() ? nullptr : handHistory.constData();
    // The start-up probe captures this variable by reference, since frames can be shown while
    // brivane_table_start still runs. Until that call returns it is null and the room counts as
    // empty.
    brivane_table* table = nullptr;
    std::unique_ptr<StartupTimes> startupTimes;
    if (options.startupTimes)
        startupTimes = std::make_unique<StartupTimes>([&table] { return table && RoomHasPlayers(table); },
                                                      [](const QByteArray& line) { WriteLine(stderr, line); });
    table = brivane_table_start(&tableOptions);
    if (!table) {
        WriteLine(stderr, "brivane-table: the table did not start");
        return 1;
    }
    // Captures the pointer's value, so it is set after the start, and before the stdin reader
    // exists that could bring a request.
    protocol.SetAutomationHandler([table](const QJsonObject& request) { return Automate(table, request); });
    StdinReader stdinReader([&protocol](const QByteArray& line) { protocol.HandleLine(line); },
                            [&protocol](qsizetype bytes) { protocol.RejectOverlong(bytes); });

    // Queued: they run once the loop starts, before any stdin line.
    for (const auto& [name, arg] : options.StartMessages())
        brivane_post_message(name.toUtf8().constData(), arg.toUtf8().constData());

    const int status = brivane_app_exec();
    brivane_table_stop(table);
    // The table is stopped first, with its callbacks still in place. They are then unset before
    // the protocol object they point to is destroyed at the end of main.
    brivane_set_command_callback(nullptr, nullptr);
    brivane_set_power_function(nullptr, nullptr);
    brivane_set_vibrate_function(nullptr, nullptr);
    return status;
}
