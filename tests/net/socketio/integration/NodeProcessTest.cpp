#include "../QtPrinters.h"

#include "support/NodeProcess.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using brivane::test::NodeProcess;

namespace {

QString WriteScript(const QTemporaryDir& dir, const char* source) {
    const QString path = dir.filePath(QStringLiteral("script.js"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(source);
    return path;
}

} // namespace

TEST(NodeProcess, HandsThePortInAndReadsTheReadyLine) {
    QTemporaryDir dir;
    NodeProcess::Options o;
    o.script = WriteScript(dir, R"(
        console.log("warming up");
        console.log(`ready on ${process.env.PORT} ${process.argv[2]}`);
        setInterval(() => {}, 1000);
    )");
    o.args = {QStringLiteral("--port={port}")};
    o.readyLine = QRegularExpression(QStringLiteral(R"(^ready on (\d+) (\S+))"));
    NodeProcess node(o);
    ASSERT_TRUE(node.Start()) << node.Error().toStdString();
    EXPECT_GT(node.Port(), 0);
    EXPECT_EQ(node.ReadyMatch().captured(2), QStringLiteral("--port=%1").arg(node.Port()));
    EXPECT_TRUE(node.Stdout().startsWith(QStringLiteral("warming up")));
    EXPECT_TRUE(node.IsRunning());
    node.Kill();
    EXPECT_FALSE(node.IsRunning());
}

TEST(NodeProcess, ExplainsAFailedStartWithTheScriptsStderr) {
    QTemporaryDir dir;
    NodeProcess::Options o;
    o.script = WriteScript(dir, R"(console.error("boom: no config"); process.exit(3);)");
    NodeProcess node(o);
    EXPECT_FALSE(node.Start());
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
    o.script = WriteScript(dir, "setInterval(() => {}, 1000);");
    o.startTimeoutMs = 300;
    NodeProcess node(o);
    EXPECT_FALSE(node.Start());
    EXPECT_TRUE(node.Error().contains(QStringLiteral("no ready line"))) << node.Error().toStdString();
    EXPECT_FALSE(node.IsRunning());
}
