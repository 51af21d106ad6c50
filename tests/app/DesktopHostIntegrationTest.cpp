#include "net/NodeServer.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace brivane::test;

namespace {

bool Start(QProcess& table, QStringList args) {
    // Its settings and hand histories go to a folder of this test's, not to the user's data
    // folder that every other run of the table shares.
    static QTemporaryDir data;
    args << "--data-dir" << data.path();
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    table.setProcessEnvironment(env);
    table.start(BRIVANE_TABLE_EXE, args);
    return table.waitForStarted(5000);
}

/// brivane-table as a host app runs it: command line in, host messages on stdin, host
/// commands on stdout.
TEST(DesktopHost, LogsInEntersAnswersOnStdoutAndExitsAfterCloseGame) {
    NodeServer server("game-server.js", {});
    ASSERT_TRUE(server.Started());
    QProcess table;
    ASSERT_TRUE(Start(table, {"--socket", server.Base(), "--game", "r1&S1"}));
    QList<QByteArray> lines;
    QObject::connect(&table, &QProcess::readyReadStandardOutput, &table, [&] {
        while (table.canReadLine())
            lines.append(table.readLine().trimmed());
    });

    // A first start of the window may be slow (caches of a fresh build).
    ASSERT_TRUE(NodeServer::WaitFor([&] { return server.CallNames() == QStringList{"login", "entergame"}; }, 30000));
    EXPECT_EQ(server.Calls()[1].value("args").toObject().value("roomid").toString(), "r1");

    table.write("not json\n{\"message\": \"CanPlay\", \"arg\": \"nobody\"}\n");
    // The table prints its own commands too (chat and voice toggles once the room is shown),
    // in whatever order they race with this line.
    const QByteArray answer = R"({"command":"canAudioPlay","args":[false]})";
    EXPECT_TRUE(NodeServer::WaitFor([&] { return lines.contains(answer); }))
        << QByteArrayList(lines).join('\n').toStdString();

    table.write("{\"message\": \"Exit\"}\n");
    ASSERT_TRUE(NodeServer::WaitFor([&] { return table.state() == QProcess::NotRunning; }));
    EXPECT_EQ(table.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(table.exitCode(), 0);
    EXPECT_EQ(lines.last(), R"({"command":"closeGame","args":[]})");
    EXPECT_EQ(server.CallNames().last(), "exit");
}

// A start-up benchmark times these lines from the moment it started the process.
TEST(DesktopHost, SaysWhenItsFirstFramesAreShown) {
    NodeServer server("game-server.js", {});
    ASSERT_TRUE(server.Started());
    QProcess table;
    ASSERT_TRUE(Start(table, {"--socket", server.Base(), "--game", "r-seated&S1", "--startup-times"}));
    QList<QByteArray> said;
    QObject::connect(&table, &QProcess::readyReadStandardError, &table, [&] {
        while (table.canReadLine())
            if (const QByteArray line = table.readLine().trimmed(); line.startsWith("startup: "))
                said.append(line);
    });
    table.setReadChannel(QProcess::StandardError);
    EXPECT_TRUE(NodeServer::WaitFor([&] { return said.size() >= 2; }, 30000));
    EXPECT_EQ(said, (QList<QByteArray>{"startup: first frame", "startup: first frame with seats"}));
    table.kill();
    table.waitForFinished(5000);
}

} // namespace
