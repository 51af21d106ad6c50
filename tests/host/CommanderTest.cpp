/*
 * Checks both directions between the program and its host across the C interface: commands, power
 * and vibration go out through registered functions, and posted messages come in to External. The
 * fixture registers a recording callback before each test and takes every registration back
 * afterwards, because these belong to the process and not to the Commander. Posted messages are
 * queued, so the tests at the end run the Qt event loop before they look for results.
 */
#include "host/Commander.h"
#include "brivane/host.h"
#include "core/VirtualScheduler.h"
#include "host/External.h"
#include "host/Vibration.h"
#include "net/Connect.h"
#include "net/bus/RxSubjects.h"
#include "state/GameData.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>

#include <thread>

#include <gtest/gtest.h>

#include "support/LogCapture.h"

using namespace brivane;

namespace {

// What the host received through the C interface.
QStringList g_received;
// Joins the method name and the JSON array with nothing between them, so Exit is recorded as
// closeGame[]. The user pointer must come back exactly as it was registered.
void Receive(void* user, const char* method, const char* args) {
    EXPECT_EQ(user, &g_received);
    g_received.append(QString::fromUtf8(method) + QString::fromUtf8(args));
}

class CommanderTest : public ::testing::Test {
protected:
    CommanderTest() {
        g_received.clear();
        brivane_set_command_callback(&Receive, &g_received);
    }
    // A registration does not end with the fixture: without this, a power or vibrate function set
    // by one test would still answer in the next.
    ~CommanderTest() override {
        brivane_set_command_callback(nullptr, nullptr);
        brivane_set_power_function(nullptr, nullptr);
        brivane_set_vibrate_function(nullptr, nullptr);
    }
    Commander commander;
};

TEST_F(CommanderTest, EveryCommandReachesTheHostAsMethodAndJsonArguments) {
    commander.Exit();
    commander.PayFor();
    commander.GameEnd("r1", "record_sng.html");
    commander.Audit();
    commander.Chat();
    commander.ShareRecord(77);
    // The quotes inside the text must arrive escaped, since the arguments form a JSON array, while
    // the Chinese characters stay as they are.
    commander.ShareGameRoom("来玩 \"德州\"");
    commander.ShareSNGResult("/tmp/pokerScreen.png");
    commander.VoiceIconToggle(true);
    commander.OptionToggle(false, 2);
    commander.InitHx("t1");
    commander.CanAudioPlay(true);
    commander.CloseChat();
    EXPECT_EQ(g_received, (QStringList{
                              "closeGame[]",
                              "payFor[]",
                              R"(gameEnd["r1","record_sng.html"])",
                              "jumpToVerify[]",
                              "openChat[]",
                              "shareGameRecord[77]",
                              R"(shareGame["来玩 \"德州\""])",
                              R"(shareSNGResult["/tmp/pokerScreen.png"])",
                              "voiceIconToggle[true]",
                              "gameMessageIsShowToggle[false,2]",
                              R"(initHx["t1"])",
                              "canAudioPlay[true]",
                              "closeChat[]",
                          }));
}

TEST_F(CommanderTest, CommandsWithoutARegisteredCallbackAreDropped) {
    brivane_set_command_callback(nullptr, nullptr);
    commander.Exit();
    EXPECT_TRUE(g_received.isEmpty());
}

TEST_F(CommanderTest, PowerComesFromTheHostWithFiftyAsFallback) {
    EXPECT_EQ(commander.Power(), 50);
    static int level = 0;
    // A lambda without captures converts to the C function pointer, so the value is reached
    // through the user pointer. Writing level later changes the next answer without registering
    // again.
    brivane_set_power_function([](void* user) { return *static_cast<int*>(user); }, &level);
    level = 87;
    EXPECT_EQ(commander.Power(), 87);
    // A negative level counts as no answer and gives the same 50 as having no function at all.
    level = -1;
    EXPECT_EQ(commander.Power(), 50);
    EXPECT_TRUE(g_received.isEmpty()); // asked, never sent as a command
}

TEST_F(CommanderTest, VibrationGoesToTheHostsVibratorAndIsOnlyLoggedWithoutOne) {
    static std::vector<int> asked;
    asked.clear();
    brivane_set_vibrate_function([](void* user, int ms) { static_cast<std::vector<int>*>(user)->push_back(ms); },
                                 &asked);
    // Capturing starts before the first request, so the empty log below shows that a vibration
    // handed to the host leaves no line.
    test::LogCapture log;
    Vibration::Vibrate(500);
    EXPECT_EQ(asked, std::vector<int>{500});
    EXPECT_TRUE(log.Lines().isEmpty());

    brivane_set_vibrate_function(nullptr, nullptr);
    Vibration::Vibrate(500);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_TRUE(log.Contains(QStringLiteral("vibrate 500 ms")));
    EXPECT_TRUE(g_received.isEmpty()); // never a command
}

// A host may post before the program has installed a receiver of its own: the message still
// arrives, at the receiver made on demand.
TEST(HostMessages, AMessageWithNoInstalledReceiverIsHandledByTheOneMadeOnDemand) {
    // A receiver left installed by an earlier test would take the message itself, and the one made
    // on demand would go untested.
    ASSERT_FALSE(External::HasShared());
    // The socket factory may return null because SetSocket only stores the address and opens
    // nothing.
    Connect::Owner session([](const QUrl&) { return std::unique_ptr<ISocket>(); });
    Connect::Owner::Scope sessionScope(session);
    ASSERT_EQ(brivane_post_message("SetSocket", "ws://127.0.0.1:9"), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(session.Domain, QStringLiteral("ws://127.0.0.1:9"));
    EXPECT_TRUE(External::HasShared());
}

TEST(HostMessages, PostedFromAnotherThreadAreHandledOnTheUiThreadInOrder) {
    VirtualScheduler clock;
    // The scopes put the clock, bus and data in place before External is made, so that the
    // messages come out on the bus subscribed to below.
    Scheduler::Scope clockScope(clock);
    RxSubjects bus;
    RxSubjects::Scope busScope(bus);
    GameData data;
    GameData::Scope dataScope(data);
    External external;
    External::Scope externalScope(external);
    QStringList chats;
    Qt::HANDLE uiThread = QThread::currentThreadId();
    auto sub = bus.SendChat.Subscribe([&](const QString& s) {
        EXPECT_EQ(QThread::currentThreadId(), uiThread);
        chats.append(s);
    });

    std::thread host([] {
        for (const char* text : {"1", "2", "3"}) {
            std::string copy = text; // freed right after posting
            EXPECT_EQ(brivane_post_message("SendChat", copy.c_str()), 0);
        }
        // A missing method name is refused with -1 and adds nothing to the chats.
        EXPECT_EQ(brivane_post_message(nullptr, "x"), -1);
    });
    // Once the thread has been joined, all three posts have returned, so the empty list proves
    // that posting alone runs no subscriber.
    host.join();
    EXPECT_TRUE(chats.isEmpty()); // queued, not run on the host's thread
    QCoreApplication::processEvents();
    EXPECT_EQ(chats, (QStringList{"1", "2", "3"}));
}

} // namespace
