/*
 * Tests the Socket.IO client as a whole, from its public calls down to raw frames, with fake links
 * and a virtual clock. The fixture creates a manager whose lifecycle events are written to a list,
 * and plays the server's part of the handshake on the newest link. Tests then break or close
 * sessions, advance time across the backoff delays, and compare state, events, number of links and
 * pending timers. Taking the events also clears them, so each comparison covers only what happened
 * since the last one.
 */
#include "../QtPrinters.h"
#include "FakeTransport.h"

#include "core/VirtualScheduler.h"
#include "net/socketio/Manager.h"
#include "support/LogCapture.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace brivane;
using namespace brivane::socketio;
using brivane::socketio::fake::FakeLink;
using brivane::socketio::fake::FakeServer;

namespace brivane::socketio {
// GoogleTest finds this through the enum's namespace, so it has to stay in that namespace. The
// names are indexed by value and must follow the order of the enum.
void PrintTo(ManagerState s, std::ostream* os) {
    const char* names[] = {"Initial", "Opening", "Open", "Reconnecting", "Closed"};
    *os << names[static_cast<int>(s)];
}
} // namespace brivane::socketio

namespace {

// With nothing sent the index is -1, for which value() returns an empty string instead of failing.
QString LastSent(const FakeLink& link) {
    return link.sent.value(link.sent.size() - 1);
}

// Create() subscribes to these names. An event outside the list, such as rpc_ret, does not appear
// in the recorded events unless a test adds its own handler.
const QStringList kLifecycle = {"connecting",      "connect",           "disconnect",
                                "connect_error",   "reconnect_attempt", "reconnecting",
                                "reconnect_error", "reconnect_failed",  "reconnect"};

// Shortens an event to its name and first argument: an object gives its message, as in
// "connect_error timeout", and a number is printed, as in "reconnect_attempt 1". Further arguments
// are left out.
QString Describe(const QString& name, const QJsonArray& args) {
    if (args.isEmpty())
        return name;
    const QJsonValue first = args.first();
    if (first.isObject())
        return name + u' ' + first.toObject().value(QLatin1String("message")).toString();
    if (first.isString())
        return name + u' ' + first.toString();
    return name + u' ' + QString::number(first.toInt());
}

class ManagerTest : public ::testing::Test {
public:
    ManagerOptions Options(EngineVersion version = EngineVersion::V4) {
        ManagerOptions o;
        o.version = version;
        o.random = [] { return 0.0; }; // delays 1000, 2000, 4000, 5000, ...
        return o;
    }

    void Create(ManagerOptions options = {}) {
        // Options without a random source are replaced as a whole and keep only their version.
        // Tests that change another field therefore start from Options().
        if (!options.random)
            options = Options(options.version);
        // Read before the options are moved into the manager; ServerAccepts() needs it to choose
        // the handshake.
        version = options.version;
        events.clear();
        manager =
            std::make_unique<Manager>(QStringLiteral("http://127.0.0.1:3000"), std::move(options), server.Factory());
        // A name has one handler, so a test that calls On() for one of these names takes that
        // event out of the recorded list.
        for (const auto& name : kLifecycle)
            manager->On(name, [this, name](const QJsonArray& args) { events << Describe(name, args); });
    }

    // Plays the server's side of a successful handshake on the newest link.
    void ServerAccepts() {
        FakeLink& link = server.Last();
        link.Accept();
        link.Push(QStringLiteral(R"(0{"sid":"e1","upgrades":[],"pingInterval":25000,"pingTimeout":20000})"));
        // In protocol 4 the client asks for the namespace with 40 and the server answers with a
        // sid. In protocol 3 the server sends its 40 unasked, and the client must have sent
        // nothing before it.
        if (version == EngineVersion::V4) {
            // A failed ASSERT leaves only this helper; the calling test goes on.
            ASSERT_EQ(link.sent.value(0), QStringLiteral("40"));
            link.Push(QStringLiteral(R"(40{"sid":"n1"})"));
        } else {
            ASSERT_TRUE(link.sent.isEmpty()) << "protocol 4 waits for the server's 40";
            link.Push(QStringLiteral("40"));
        }
    }

    // Drops the events of the connection itself, so a test starts with an empty list and an open
    // session.
    void OpenAndConnect() {
        manager->Open();
        ServerAccepts();
        ASSERT_EQ(manager->State(), ManagerState::Open);
        events.clear();
    }

    QStringList TakeEvents() {
        QStringList out = events;
        events.clear();
        return out;
    }

    VirtualScheduler clock;
    Scheduler::Scope scope{clock};
    FakeServer server;
    EngineVersion version = EngineVersion::V4;
    // Declared after the clock and the server, so it is destroyed before both.
    std::unique_ptr<Manager> manager;
    QStringList events;
};

// Tests on this fixture run once per protocol version, for behaviour that has to be the same in
// both.
class ManagerBothVersions : public ManagerTest, public ::testing::WithParamInterface<EngineVersion> {};

} // namespace

INSTANTIATE_TEST_SUITE_P(Protocols, ManagerBothVersions, ::testing::Values(EngineVersion::V4, EngineVersion::V3),
                         [](const auto& info) { return info.param == EngineVersion::V4 ? "EIO4" : "EIO3"; });

TEST_P(ManagerBothVersions, ConnectsAndCarriesEventsBothWays) {
    Create(Options(GetParam()));
    EXPECT_EQ(manager->State(), ManagerState::Initial);
    manager->Open();
    EXPECT_EQ(manager->State(), ManagerState::Opening);
    EXPECT_EQ(TakeEvents(), (QStringList{"connecting"}));
    EXPECT_TRUE(server.Last().url.query().contains(GetParam() == EngineVersion::V4 ? "EIO=4" : "EIO=3"));

    ServerAccepts();
    EXPECT_EQ(manager->State(), ManagerState::Open);
    EXPECT_EQ(TakeEvents(), (QStringList{"connect"}));

    QJsonArray received;
    manager->On(QStringLiteral("rpc_ret"), [&](const QJsonArray& args) { received = args; });
    EXPECT_TRUE(manager->Emit(QStringLiteral("rpc"), QJsonObject{{"f", "login"}, {"seq", 1}}));
    // QJsonObject keeps its keys sorted, which makes the exact text predictable: "f" comes before
    // "seq".
    EXPECT_EQ(LastSent(server.Last()), QStringLiteral(R"(42["rpc",{"f":"login","seq":1}])"));
    server.Last().Push(QStringLiteral(R"(42["rpc_ret",{"seq":1,"err":0},"extra"])"));
    // The handler receives everything after the event name, here two arguments.
    EXPECT_EQ(received, (QJsonArray{QJsonObject{{"seq", 1}, {"err", 0}}, "extra"}));
}

TEST_F(ManagerTest, EmitsWhileNotConnectedAreDroppedAndLogged) {
    brivane::test::LogCapture log;
    Create();
    EXPECT_FALSE(manager->Emit(QStringLiteral("rpc"), QJsonObject{{"f", "x"}}));
    manager->Open();
    // The socket is up but neither the open packet nor the 40 has arrived, so emitting is still
    // too early.
    server.Last().Accept();
    EXPECT_FALSE(manager->Emit(QStringLiteral("rpc"), QJsonObject{{"f", "x"}}));
    ServerAccepts();
    manager->Close();
    EXPECT_FALSE(manager->Emit(QStringLiteral("rpc"), QJsonObject{{"f", "x"}}));
    // Emits are dropped, not queued: no event frame may appear, not even after the session was
    // established.
    for (const auto& frame : server.Last().sent)
        EXPECT_FALSE(frame.startsWith(QStringLiteral("42"))) << frame.toStdString();
    EXPECT_TRUE(log.Contains(QStringLiteral("not connected, \"rpc\" dropped")));
}

TEST_F(ManagerTest, ReservedEventNamesAreNotSent) {
    Create();
    OpenAndConnect();
    // Sending a lifecycle name would be confused with the client's own events, so Emit() refuses
    // it and the frame count stays the same.
    const int before = static_cast<int>(server.Last().sent.size());
    for (const char* name : {"connect", "disconnect", "connect_error", "reconnect"})
        EXPECT_FALSE(manager->Emit(QString::fromUtf8(name))) << name;
    EXPECT_EQ(server.Last().sent.size(), before);
}

TEST_F(ManagerTest, OpenActsOnlyFromInitialClosedOrReconnecting) {
    Create();
    manager->Open();
    manager->Open(); // opening
    EXPECT_EQ(server.Count(), 1);
    ServerAccepts();
    manager->Open(); // open
    EXPECT_EQ(server.Count(), 1);
    EXPECT_EQ(TakeEvents(), (QStringList{"connecting", "connect"}));

    manager->Close();
    EXPECT_TRUE(manager->IsClosed());
    manager->Open(); // closed: a fresh start
    EXPECT_EQ(server.Count(), 2);
    EXPECT_EQ(TakeEvents(), (QStringList{"disconnect io client disconnect", "connecting"}));
}

TEST_F(ManagerTest, ReconnectsWithBackoffAndResetsTheCounterOnSuccess) {
    Create();
    OpenAndConnect();
    // An orderly drop by the server, after which the first delay of 1000 ms starts.
    server.Last().Drop();
    EXPECT_EQ(manager->State(), ManagerState::Reconnecting);
    EXPECT_FALSE(manager->IsClosed());
    EXPECT_EQ(TakeEvents(), (QStringList{"disconnect transport close"}));

    clock.Advance(999);
    EXPECT_EQ(server.Count(), 1);
    clock.Advance(1);
    EXPECT_EQ(server.Count(), 2);
    EXPECT_EQ(manager->State(), ManagerState::Opening);
    EXPECT_EQ(TakeEvents(), (QStringList{"reconnect_attempt 1", "reconnecting 1"}));

    // Fails the attempt before its handshake. A failed retry reports both connect_error and
    // reconnect_error, and the next delay is 2000 ms.
    server.Last().Drop(/*error=*/true);
    EXPECT_EQ(TakeEvents(), (QStringList{"connect_error transport error", "reconnect_error transport error"}));
    clock.Advance(1999);
    EXPECT_EQ(server.Count(), 2);
    clock.Advance(1);
    EXPECT_EQ(server.Count(), 3);
    EXPECT_EQ(TakeEvents(), (QStringList{"reconnect_attempt 2", "reconnecting 2"}));

    ServerAccepts();
    // The number is the attempt that succeeded, and reconnect is delivered before connect.
    EXPECT_EQ(TakeEvents(), (QStringList{"reconnect 2", "connect"}));

    // A later drop starts again from the first delay.
    server.Last().Drop();
    clock.Advance(1000);
    EXPECT_EQ(server.Count(), 4);
    EXPECT_EQ(TakeEvents(), (QStringList{"disconnect transport close", "reconnect_attempt 1", "reconnecting 1"}));
}

TEST_F(ManagerTest, OpenWhileWaitingToReconnectTriesAtOnce) {
    Create();
    OpenAndConnect();
    server.Last().Drop();
    // Skips the rest of the delay but still counts as attempt 1 of the reconnection, so there is
    // no "connecting" event.
    manager->Open();
    EXPECT_EQ(server.Count(), 2);
    EXPECT_EQ(manager->State(), ManagerState::Opening);
    EXPECT_EQ(TakeEvents(), (QStringList{"disconnect transport close", "reconnect_attempt 1", "reconnecting 1"}));
    clock.Advance(10000); // the cancelled delay must not start a second attempt
    EXPECT_EQ(server.Count(), 2);
}

TEST_P(ManagerBothVersions, ServerDisconnectEndsTheSessionWithoutReconnecting) {
    Create(Options(GetParam()));
    OpenAndConnect();
    // 41 is a Socket.IO disconnect, a deliberate end of the session. An Engine.IO close, the frame
    // "1", is treated as a lost connection and does lead to a retry.
    server.Last().Push(QStringLiteral("41"));
    EXPECT_EQ(TakeEvents(), (QStringList{"disconnect io server disconnect"}));
    EXPECT_TRUE(manager->IsClosed());
    EXPECT_TRUE(server.Last().closedByClient);
    EXPECT_EQ(clock.PendingTimers(), 0u);
    clock.Advance(60000);
    EXPECT_EQ(server.Count(), 1);
}

TEST_P(ManagerBothVersions, RefusalIsAConnectErrorWithoutReconnecting) {
    Create(Options(GetParam()));
    QJsonArray refusal;
    // Replaces the recording handler, because the test needs the whole argument and not its short
    // form.
    manager->On(QStringLiteral("connect_error"), [&](const QJsonArray& args) { refusal = args; });
    manager->Open();
    FakeLink& link = server.Last();
    link.Accept();
    link.Push(QStringLiteral(R"(0{"sid":"e1","upgrades":[],"pingInterval":25000,"pingTimeout":20000})"));
    // Protocol 4 sends an object and protocol 3 a bare string. Handlers get an object with a
    // message in both cases.
    link.Push(GetParam() == EngineVersion::V4 ? QStringLiteral(R"(44{"message":"Not authorized","data":{"code":7}})")
                                              : QStringLiteral(R"(44"Not authorized")"));
    ASSERT_EQ(refusal.size(), 1);
    EXPECT_EQ(refusal.first().toObject().value("message").toString(), QStringLiteral("Not authorized"));
    if (GetParam() == EngineVersion::V4) {
        EXPECT_EQ(refusal.first().toObject().value("data").toObject().value("code").toInt(), 7);
    }
    EXPECT_TRUE(manager->IsClosed());
    EXPECT_TRUE(link.closedByClient);
    clock.Advance(60000);
    EXPECT_EQ(server.Count(), 1);
    EXPECT_EQ(clock.PendingTimers(), 0u);
}

TEST_P(ManagerBothVersions, RefusalAfterConnectIsAParseErrorThatReconnects) {
    Create(Options(GetParam()));
    OpenAndConnect();
    server.Last().Push(QStringLiteral(R"(44{"message":"late"})"));
    EXPECT_EQ(TakeEvents(), (QStringList{"disconnect parse error"}));
    EXPECT_FALSE(manager->IsOpen());
    // The retry starts after 1000 ms. The new link is left hanging, but 6000 ms is too early for
    // its open timeout, so there is exactly one more link.
    clock.Advance(6000);
    EXPECT_EQ(server.Count(), 2); // the reconnection attempt
}

// The open timeout covers the whole attempt: no WebSocket, no open packet, or no 40.
TEST_F(ManagerTest, AttemptsThatHangTimeOutAndAreRetried) {
    // Each entry stops one stage later than the one before: no socket, no open packet, no 40.
    const std::function<void(FakeLink&)> stalls[] = {
        [](FakeLink&) {},
        [](FakeLink& l) { l.Accept(); },
        [](FakeLink& l) {
            l.Accept();
            l.Push(QStringLiteral(R"(0{"sid":"e1","upgrades":[],"pingInterval":25000,"pingTimeout":20000})"));
        },
    };
    for (const auto& stall : stalls) {
        Create();
        manager->Open();
        stall(server.Last());
        // The limit is 20000 ms from Open(), and the stages reached in between do not extend it.
        clock.Advance(19999);
        EXPECT_EQ(TakeEvents(), (QStringList{"connecting"}));
        clock.Advance(1);
        EXPECT_EQ(TakeEvents(), (QStringList{"connect_error timeout"}));
        EXPECT_TRUE(server.Last().closedByClient);
        // The fake server is shared by all rounds, so links are counted relative to this point.
        const int links = server.Count();
        clock.Advance(1000);
        EXPECT_EQ(server.Count(), links + 1);
        // The retry is hanging too at this moment, so destroying the manager has to cancel a
        // running open timeout.
        manager.reset();
        EXPECT_EQ(clock.PendingTimers(), 0u);
    }
}

TEST_F(ManagerTest, BrokenSessionsEndWithTheirReasonAndReconnect) {
    struct Case {
        const char* reason;
        std::function<void(FakeLink&, VirtualScheduler&)> breakIt;
    };
    const Case cases[] = {
        {"parse error", [](FakeLink& l, VirtualScheduler&) { l.Push(QStringLiteral("42{}")); }},
        {"parse error", [](FakeLink& l, VirtualScheduler&) { l.Push(QStringLiteral("4garbage")); }},
        {"parse error", [](FakeLink& l, VirtualScheduler&) { l.Push(QStringLiteral("42[\"push\",{\"a\":")); }},
        {"parse error", [](FakeLink& l, VirtualScheduler&) { l.Push(QStringLiteral("\x01\x02")); }},
        {"ping timeout", [](FakeLink&, VirtualScheduler& c) { c.Advance(45000); }},
        {"transport close", [](FakeLink& l, VirtualScheduler&) { l.Push(QStringLiteral("1")); }},
        {"transport error", [](FakeLink& l, VirtualScheduler&) { l.Drop(true); }},
    };
    for (const auto& c : cases) {
        brivane::test::LogCapture log;
        Create();
        OpenAndConnect();
        c.breakIt(server.Last(), clock);
        // One disconnect with its reason and nothing else: the retry must wait for the delay.
        EXPECT_EQ(TakeEvents(), (QStringList{QStringLiteral("disconnect ") + c.reason})) << c.reason;
        EXPECT_EQ(manager->State(), ManagerState::Reconnecting) << c.reason;
        EXPECT_TRUE(log.Contains(QString::fromUtf8(c.reason))) << c.reason;
        const int links = server.Count();
        clock.Advance(1000);
        EXPECT_EQ(server.Count(), links + 1) << c.reason;
        ServerAccepts();
        EXPECT_EQ(manager->State(), ManagerState::Open) << c.reason;
    }
}

TEST_F(ManagerTest, GivesUpAfterTheAttemptLimit) {
    ManagerOptions o = Options();
    // The limit counts retries only; the first connection is not one of them.
    o.reconnectionAttempts = 2;
    Create(std::move(o));
    OpenAndConnect();
    server.Last().Drop();
    clock.Advance(1000);
    server.Last().Drop(true);
    clock.Advance(2000);
    server.Last().Drop(true);
    // The second failure ends with reconnect_failed, and no further delay is started.
    EXPECT_EQ(TakeEvents(), (QStringList{"disconnect transport close", "reconnect_attempt 1", "reconnecting 1",
                                         "connect_error transport error", "reconnect_error transport error",
                                         "reconnect_attempt 2", "reconnecting 2", "connect_error transport error",
                                         "reconnect_error transport error", "reconnect_failed"}));
    EXPECT_TRUE(manager->IsClosed());
    EXPECT_EQ(clock.PendingTimers(), 0u);
    manager->Open(); // a fresh start after giving up
    EXPECT_EQ(TakeEvents(), (QStringList{"connecting"}));
}

TEST_F(ManagerTest, WithoutReconnectionALostSessionStaysClosed) {
    ManagerOptions o = Options();
    // Set on a copy of Options(), whose random source keeps Create() from replacing it.
    o.reconnection = false;
    Create(std::move(o));
    OpenAndConnect();
    server.Last().Drop();
    EXPECT_EQ(TakeEvents(), (QStringList{"disconnect transport close"}));
    EXPECT_TRUE(manager->IsClosed());
    EXPECT_EQ(clock.PendingTimers(), 0u);
}

TEST_F(ManagerTest, CloseSaysGoodbyeOnceAndCancelsEverything) {
    Create();
    OpenAndConnect();
    FakeLink& link = server.Last();
    manager->Close();
    manager->Close();
    // The fake transport ignores frames after it is closed, so finding 41 here proves that it was
    // sent before the close.
    EXPECT_EQ(LastSent(link), QStringLiteral("41"));
    EXPECT_TRUE(link.closedByClient);
    EXPECT_EQ(TakeEvents(), (QStringList{"disconnect io client disconnect"}));
    EXPECT_EQ(clock.PendingTimers(), 0u);

    // While waiting to reconnect: no goodbye, no event, no later attempt.
    manager->Open();
    ServerAccepts();
    server.Last().Drop();
    // Discards the disconnect of the drop, so that the check after Close() sees only what Close()
    // itself causes.
    TakeEvents();
    manager->Close();
    EXPECT_TRUE(TakeEvents().isEmpty());
    EXPECT_EQ(clock.PendingTimers(), 0u);
    clock.Advance(60000);
    EXPECT_EQ(server.Count(), 2);
}

TEST_F(ManagerTest, AnInvalidServerUrlFailsEachAttemptPacedByBackoff) {
    // Built by hand because Create() uses a fixed, valid address. This one has no scheme.
    manager = std::make_unique<Manager>(QStringLiteral("game.example:3000"), Options(), server.Factory());
    for (const auto& name : kLifecycle)
        manager->On(name, [this, name](const QJsonArray& args) { events << Describe(name, args); });
    manager->Open();
    // Lets timers that are due immediately run before the events are checked.
    clock.Advance(0);
    EXPECT_EQ(TakeEvents(), (QStringList{"connecting", "connect_error invalid URL"}));
    clock.Advance(1000);
    EXPECT_EQ(TakeEvents(), (QStringList{"reconnect_attempt 1", "reconnecting 1", "connect_error invalid URL",
                                         "reconnect_error invalid URL"}));
    // The factory was never called: a bad address fails before a transport is made, yet it waits
    // for the backoff like any other failure.
    EXPECT_EQ(server.Count(), 0);
}

TEST_F(ManagerTest, OneHandlerPerEventNameOffRemovesIt) {
    Create();
    int first = 0;
    int second = 0;
    manager->On(QStringLiteral("connect"), [&](const QJsonArray&) { ++first; });
    // Replaces the handler above, which had itself replaced the recording one. That is why
    // "connect" is missing from the events compared further down.
    manager->On(QStringLiteral("connect"), [&](const QJsonArray&) { ++second; });
    OpenAndConnect();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    manager->Off(QStringLiteral("connect"));
    server.Last().Drop();
    clock.Advance(1000);
    ServerAccepts();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(TakeEvents(),
              (QStringList{"disconnect transport close", "reconnect_attempt 1", "reconnecting 1", "reconnect 1"}));

    manager->OffAll();
    server.Last().Drop();
    EXPECT_TRUE(TakeEvents().isEmpty());
}

TEST_F(ManagerTest, ServerEventsNamedLikeConnectionEventsAreIgnored) {
    brivane::test::LogCapture log;
    Create();
    OpenAndConnect();
    // Passing this on would let a server fake a lifecycle event, so it is ignored and logged while
    // the session stays open.
    server.Last().Push(QStringLiteral(R"(42["reconnect",9])"));
    server.Last().Push(QStringLiteral(R"(42["reconnecting",9])"));
    EXPECT_TRUE(TakeEvents().isEmpty());
    EXPECT_EQ(manager->State(), ManagerState::Open);
    EXPECT_TRUE(log.Contains(QStringLiteral("clashes with a connection event")));
}

TEST_F(ManagerTest, HandlersMayEmitFromConnect) {
    Create();
    // The manager must already count as open when it delivers connect, or this emit would be
    // dropped.
    manager->On(QStringLiteral("connect"), [this](const QJsonArray&) {
        EXPECT_TRUE(manager->Emit(QStringLiteral("rpc"), QJsonObject{{"f", "login"}}));
    });
    OpenAndConnect();
    EXPECT_EQ(LastSent(server.Last()), QStringLiteral(R"(42["rpc",{"f":"login"}])"));
}

// A handler may close or destroy the manager while any event is being delivered.
TEST_F(ManagerTest, HandlersMayCloseOrDestroyTheManagerMidDelivery) {
    // Reopen closes and opens again inside the handler, so the code that delivered the event must
    // not go on with the state it had before.
    enum class Act { Close, Destroy, Reopen };
    struct Case {
        const char* event;
        std::function<void(ManagerTest&)> trigger;
    };
    // In each case the named event fires during the last step of the trigger, so the trigger does
    // not use the manager again after a handler has destroyed it.
    const Case cases[] = {
        {"connecting", [](ManagerTest& t) { t.manager->Open(); }},
        {"connect",
         [](ManagerTest& t) {
             t.manager->Open();
             t.ServerAccepts();
         }},
        {"rpc_ret",
         [](ManagerTest& t) {
             t.OpenAndConnect();
             t.server.Last().Push(QStringLiteral(R"(42["rpc_ret",{}])"));
         }},
        {"disconnect",
         [](ManagerTest& t) {
             t.OpenAndConnect();
             t.server.Last().Push(QStringLiteral("42{}"));
         }},
        {"reconnect_attempt",
         [](ManagerTest& t) {
             t.OpenAndConnect();
             t.server.Last().Drop();
             t.clock.Advance(1000);
         }},
        {"connect_error",
         [](ManagerTest& t) {
             t.manager->Open();
             t.server.Last().Drop(true);
         }},
        {"reconnect",
         [](ManagerTest& t) {
             t.OpenAndConnect();
             t.server.Last().Drop();
             t.clock.Advance(1000);
             t.ServerAccepts();
         }},
    };
    for (const auto& c : cases) {
        for (Act act : {Act::Close, Act::Destroy, Act::Reopen}) {
            Create();
            int calls = 0;
            manager->On(QString::fromUtf8(c.event), [this, act, &calls](const QJsonArray&) {
                // Acts on the first delivery only. Reopening from "connecting" raises "connecting"
                // again and would otherwise recurse without end.
                if (++calls > 1)
                    return;
                if (act == Act::Close) {
                    manager->Close();
                } else if (act == Act::Destroy) {
                    // Destroys the manager while one of its own calls is still on the stack.
                    manager.reset();
                } else {
                    manager->Close();
                    manager->Open();
                }
            });
            c.trigger(*this);
            // Reopen can deliver the event a second time, so the count is not fixed at one.
            EXPECT_GE(calls, 1) << c.event;
            if (act == Act::Destroy) {
                EXPECT_EQ(manager, nullptr);
                EXPECT_EQ(clock.PendingTimers(), 0u) << c.event;
            } else if (act == Act::Close) {
                EXPECT_TRUE(manager->IsClosed()) << c.event;
                EXPECT_EQ(clock.PendingTimers(), 0u) << c.event;
            } else {
                // The new attempt belongs to the inner Open(), and the outer call must not
                // overwrite or end it once the handler returns.
                EXPECT_EQ(manager->State(), ManagerState::Opening) << c.event;
            }
            // Gives leftover timers the chance to fire. After Reopen, the hanging attempt times
            // out and is retried in this span, and destroying the manager must then clear those
            // timers as well.
            clock.Advance(60000);
            manager.reset();
            EXPECT_EQ(clock.PendingTimers(), 0u) << c.event;
        }
    }
}
