/*
 * Drives NodeProcess with small scripts written for each test: starting, restarting on the same
 * port, failing and timing out. Each test writes its script to a temporary directory, fills in the
 * Options, calls Start and then reads the port, the output or the error. The directory is declared
 * before the process so that it outlives it.
 */
#include "../QtPrinters.h"

#include "support/NodeProcess.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using brivane::test::NodeProcess;

namespace {

// The file is flushed and closed when the QFile goes out of scope, so the script is complete
// before Node reads it. EXPECT is used because ASSERT cannot stand in a function that returns a
// value.
QString WriteScript(const QTemporaryDir& dir, const char* source) {
    const QString path = dir.filePath(QStringLiteral("script.js"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(source);
    return path;
}

} // namespace

// Without a port of its own the script binds a free one (handed 0) and reports it; a
// restart hands that port in, so clients find it again.
TEST(NodeProcess, LetsTheScriptPickItsPortAndKeepsItOnARestart) {
    QTemporaryDir dir;
    NodeProcess::Options o;
    o.script = WriteScript(dir, R"(
        console.log("warming up");
        require("net").createServer().listen(Number(process.env.PORT), "127.0.0.1", function () {
            console.log(`ready on ${this.address().port} ${process.argv[2]}`);
        });
    )");
    // {port} is replaced with the port handed in: 0 on the first start and the port found then on
    // the second.
    o.args = {QStringLiteral("--port={port}")};
    // The first group is the port that Port() reports, the second the argument as the script
    // received it.
    o.readyLine = QRegularExpression(QStringLiteral(R"(^ready on (\d+) (\S+))"));
    NodeProcess node(o);
    ASSERT_TRUE(node.Start()) << node.Error().toStdString();
    const int port = node.Port();
    EXPECT_GT(port, 0);
    EXPECT_EQ(node.ReadyMatch().captured(2), QStringLiteral("--port=0"));
    // Output ahead of the ready line is kept but does not count as being ready.
    EXPECT_TRUE(node.Stdout().startsWith(QStringLiteral("warming up")));
    EXPECT_TRUE(node.IsRunning());
    node.Kill();
    EXPECT_FALSE(node.IsRunning());

    ASSERT_TRUE(node.Start()) << node.Error().toStdString();
    EXPECT_EQ(node.Port(), port);
    EXPECT_EQ(node.ReadyMatch().captured(2), QStringLiteral("--port=%1").arg(port));
}

TEST(NodeProcess, HandsAGivenPortIn) {
    QTemporaryDir dir;
    NodeProcess::Options o;
    o.script = WriteScript(dir, R"(
        console.log(`ready ${process.env.PORT} ${process.argv[2]}`);
        setInterval(() => {}, 1000);
    )");
    o.args = {QStringLiteral("--port={port}")};
    // This pattern has no group to read a port from, so Port() gives back the one set in the
    // options.
    o.readyLine = QRegularExpression(QStringLiteral(R"(^ready)"));
    o.port = 40123; // never bound: the script only repeats what it was given
    NodeProcess node(o);
    ASSERT_TRUE(node.Start()) << node.Error().toStdString();
    EXPECT_EQ(node.Port(), 40123);
    EXPECT_TRUE(node.Stdout().startsWith(QStringLiteral("ready 40123 --port=40123")));
}

TEST(NodeProcess, ExplainsAFailedStartWithTheScriptsStderr) {
    QTemporaryDir dir;
    NodeProcess::Options o;
    o.script = WriteScript(dir, R"(console.error("boom: no config"); process.exit(3);)");
    NodeProcess node(o);
    EXPECT_FALSE(node.Start());
    // The error must carry both the reason for the failure and what the script wrote to stderr.
    EXPECT_TRUE(node.Error().contains(QStringLiteral("exited"))) << node.Error().toStdString();
    EXPECT_TRUE(node.Error().contains(QStringLiteral("boom: no config"))) << node.Error().toStdString();

    NodeProcess::Options absent;
    absent.script = QStringLiteral("no/such/script.js");
    NodeProcess missing(absent);
    EXPECT_FALSE(missing.Start());
    EXPECT_TRUE(missing.Error().contains(QStringLiteral("not found"))) << missing.Error().toStdString();
}

TEST(NodeProcess, GivesUpOnAScriptThatNeverGetsReadyAndKillsIt) {
    QTemporaryDir dir;
    NodeProcess::Options o;
    // Keeps the process alive without printing anything, so only the time-out can end the start.
    o.script = WriteScript(dir, "setInterval(() => {}, 1000);");
    o.startTimeoutMs = 300;
    NodeProcess node(o);
    EXPECT_FALSE(node.Start());
    EXPECT_TRUE(node.Error().contains(QStringLiteral("no ready line"))) << node.Error().toStdString();
    EXPECT_FALSE(node.IsRunning());
}
