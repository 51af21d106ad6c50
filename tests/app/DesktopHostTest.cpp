/*
 * Checks how the desktop host turns a command line into options and start messages, and how it
 * talks to its parent over plain text lines. The protocol tests share a fixture whose lists stand
 * in for stdout, stderr and the host's message sink, so a test feeds a line or a command and then
 * reads where the result went. The line splitter and the battery reading are tested alone, the
 * first with hand-cut chunks of input, the second with a temporary folder laid out like a
 * power-supply directory.
 */
#include "Battery.h"
#include "CommandLine.h"
#include "LineSplitter.h"
#include "StdioProtocol.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace brivane;

namespace {

// The options are given with the game first, yet InitGame comes out last: the socket, API domain
// and proxy messages must precede the one that opens the game, whatever order the user typed.
TEST(DesktopCommandLine, StartMessagesFollowTheFixedOrder) {
    QString error;
    const auto o = DesktopOptions::Parse({"brivane-table", "--game", "r1&s1&c2", "--proxy", "socks5://p:1", "--api",
                                          "http://api", "--socket", "http://game", "--eio", "3", "--data-dir", "/d",
                                          "--automation", "--startup-times"},
                                         &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(o.StartMessages(), (QList<QPair<QString, QString>>{{"SetSocket", "http://game"},
                                                                 {"SetAPIDomain", "http://api"},
                                                                 {"SetProxy", "socks5://p:1"},
                                                                 {"InitGame", "r1&s1&c2"}}));
    EXPECT_EQ(o.eio, 3);
    EXPECT_EQ(o.dataDir, "/d");
    EXPECT_TRUE(o.automation);
    EXPECT_TRUE(o.startupTimes);

    // With just a match given there is one message, since options that were left out produce none.
    // The same parse shows the defaults: eio 4 and both flags off.
    const auto m = DesktopOptions::Parse({"brivane-table", "--match", "m1&s1"}, &error);
    EXPECT_EQ(m.StartMessages(), (QList<QPair<QString, QString>>{{"InitMatch", "m1&s1"}}));
    EXPECT_EQ(m.eio, 4);
    EXPECT_FALSE(m.automation);
    EXPECT_FALSE(m.startupTimes);
}

TEST(DesktopCommandLine, HandHistoriesGoToTheDataFolderUnlessGivenOrOff) {
    QString error;
    // The default stays the bare relative name, while a relative folder from the user is made
    // absolute against the current directory. That difference keeps "rel" from ending up inside
    // the data folder.
    EXPECT_EQ(DesktopOptions::Parse({"brivane-table"}, &error).handHistory, "hands") << "inside the data folder";
    EXPECT_EQ(DesktopOptions::Parse({"brivane-table", "--hand-history", "/h"}, &error).handHistory, "/h");
    EXPECT_EQ(DesktopOptions::Parse({"brivane-table", "--hand-history", "rel"}, &error).handHistory,
              QDir::current().absoluteFilePath("rel"))
        << "a folder given is where the user stands";
    // "off" is a keyword rather than a folder name, and it yields an empty path without an error.
    EXPECT_TRUE(DesktopOptions::Parse({"brivane-table", "--hand-history", "off"}, &error).handHistory.isEmpty());
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
}

TEST(DesktopCommandLine, MistakesAreReported) {
    // One mistake per row: an eio value other than the 3 and 4 seen above, a game together with a
    // match, an unknown option, an empty folder name (which is not the same as "off"), and a stray
    // positional argument.
    const QStringList bad[] = {{"brivane-table", "--eio", "5"},
                               {"brivane-table", "--game", "r&s", "--match", "m&s"},
                               {"brivane-table", "--nope"},
                               {"brivane-table", "--hand-history", ""},
                               {"brivane-table", "stray"}};
    for (const auto& args : bad) {
        // A fresh string per row, so that a message left by an earlier row cannot satisfy the
        // check for a later one.
        QString error;
        DesktopOptions::Parse(args, &error);
        EXPECT_FALSE(error.isEmpty()) << args.join(' ').toStdString();
    }
}

class StdioProtocolTest : public ::testing::Test {
protected:
    // The callbacks capture the fixture, so the protocol must not outlive the test. A host message
    // is recorded as name|argument, which makes a missing argument visible as nothing after the
    // bar. Two protocols made in one test write to the same lists.
    StdioProtocol Make(bool automation) {
        return StdioProtocol([this](const QByteArray& l) { out.append(l); },
                             [this](const QByteArray& l) { err.append(l); },
                             [this](const QString& n, const QString& a) { messages.append(n + "|" + a); }, automation);
    }
    QList<QByteArray> out, err;
    QStringList messages;
};

TEST_F(StdioProtocolTest, MessageLinesBecomeHostMessages) {
    auto p = Make(false);
    p.HandleLine(R"({"message": "InitGame", "arg": "r1&s1"})");
    p.HandleLine(R"({"message":"Exit"})");
    // A line of blanks is skipped silently: it gives neither a message nor an error report.
    p.HandleLine("   ");
    EXPECT_EQ(messages, (QStringList{"InitGame|r1&s1", "Exit|"}));
    EXPECT_TRUE(err.isEmpty());
}

TEST_F(StdioProtocolTest, MalformedLinesAreReportedAndIgnoredWithoutEchoingTheArgument) {
    auto p = Make(false);
    // However the key of the argument is written, no value of a rejected line is quoted.
    for (const QByteArray line :
         {"not json", "[1,2]", R"({"arg":"x"})", R"({"message":""})", R"({"message":3})",
          R"({"message":"InitGame","arg":{"sid":"SECRET"}})", R"({"message":"InitGame","args":"r1&SECRET")",
          R"({"message":"InitGame","\u0061rg":["r1&SECRET"]})"})
        p.HandleLine(line);
    EXPECT_TRUE(messages.isEmpty());
    // One report for each of the eight lines above, so a bad line is neither passed over in
    // silence nor reported twice.
    EXPECT_EQ(err.size(), 8);
    for (const auto& l : err)
        EXPECT_FALSE(l.contains("SECRET")) << l.toStdString();
}

TEST(DesktopLineSplitter, LinesOverTheLimitAreDroppedAsTheyComeAndReportedOnce) {
    QList<QByteArray> lines;
    QList<qsizetype> overlong;
    // The last argument is the longest line that is kept, 8 bytes here, not counting the newline.
    LineSplitter split([&](const QByteArray& l) { lines.append(l); }, [&](qsizetype n) { overlong.append(n); }, 8);
    split.Feed("ab\ncd");
    // Completes "cde" from two chunks, then sends a line of exactly 8 bytes, which is still within
    // the limit.
    split.Feed("e\n12345678\n");
    split.Feed("123456789"); // over the limit without a newline yet
    split.Feed(QByteArray(1000, 'x'));
    // The newline after "yz" ends the long line, and its full length is reported: 9 + 1000 + 2 =
    // 1011. Splitting then works normally again for "ok".
    split.Feed("yz\nok\nlast");
    // "last" has no newline, so it is delivered when the input ends.
    split.Finish();
    EXPECT_EQ(lines, (QList<QByteArray>{"ab", "cde", "12345678", "ok", "last"}));
    EXPECT_EQ(overlong, QList<qsizetype>{1011});
}

TEST_F(StdioProtocolTest, AutomationLinesGoToTheHandlerOnlyWhenEnabled) {
    auto off = Make(false);
    // The handler is set although automation is off, so an empty stdout shows that the flag
    // decides, not the absence of a handler.
    off.SetAutomationHandler([](const QJsonObject&) { return QByteArray("never"); });
    off.HandleLine(R"({"automation":"tap","name":"x"})");
    EXPECT_TRUE(out.isEmpty());
    EXPECT_EQ(err.size(), 1);

    auto on = Make(true);
    on.HandleLine(R"({"automation":"tap"})"); // no channel yet
    // The count is cumulative: one report from the disabled protocol and one from this enabled
    // protocol that has no handler yet.
    EXPECT_EQ(err.size(), 2);
    on.SetAutomationHandler(
        [](const QJsonObject& r) { return "{\"ok\":\"" + r.value("automation").toString().toUtf8() + "\"}"; });
    on.HandleLine(R"({"automation":"tap"})");
    EXPECT_EQ(out, QList<QByteArray>{R"({"ok":"tap"})"});
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(StdioProtocolTest, CommandsArePrintedAsOneLineEachAndCloseGameEnds) {
    auto p = Make(false);
    // The return value tells the caller whether the host should end: false for gameEnd, true for
    // closeGame. Both are still printed, with the argument text placed in the line as JSON rather
    // than as a quoted string.
    EXPECT_FALSE(p.HandleCommand("gameEnd", R"(["r1","record.html"])"));
    EXPECT_TRUE(p.HandleCommand("closeGame", "[]"));
    EXPECT_EQ(out, (QList<QByteArray>{R"({"command":"gameEnd","args":["r1","record.html"]})",
                                      R"({"command":"closeGame","args":[]})"}));
}

TEST_F(StdioProtocolTest, AVibrationIsOnlyNotedOnStderr) {
    auto p = Make(false);
    p.HandleVibrate(500);
    EXPECT_TRUE(out.isEmpty());
    EXPECT_EQ(err, QList<QByteArray>{"brivane-table: vibrate 500 ms (no vibrator on the desktop)"});
}

TEST(DesktopBattery, ReadsTheFirstBatteryElseFullPower) {
    QTemporaryDir root;
    auto write = [&](const QString& path, const QByteArray& text) {
        // Opening a file for writing does not create its folder, so the folder is made first.
        QDir().mkpath(QFileInfo(root.filePath(path)).path());
        QFile f(root.filePath(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write("AC/type", "Mains\n");
    write("AC/capacity", "7\n");
    // The mains entry has a capacity of 7, but its type is not Battery, so it is passed over and
    // the level falls back to 100.
    EXPECT_EQ(BatteryLevel(root.path()), 100);
    write("BAT0/type", "Battery\n");
    write("BAT0/capacity", "63\n");
    EXPECT_EQ(BatteryLevel(root.path()), 63);
    // A folder that does not exist counts as having no battery, and so as full power.
    EXPECT_EQ(BatteryLevel(root.filePath("missing")), 100);
}

} // namespace
