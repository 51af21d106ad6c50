/*
 * Talks through a Manager to a real Socket.IO server in a Node process, once for each
 * EngineVersion. A test starts the server, creates the client and runs the event loop until the
 * callbacks have filled events, lastArgs, pushes and answers, which it then checks. The server has
 * to come first, because CreateClient takes the port from it. "rpc" calls make the server echo,
 * kick, fall silent or send broken frames; its arguments set limits, refusals and TLS.
 */
#include "../QtPrinters.h"

#include "core/Scheduler.h"
#include "net/socketio/Manager.h"
#include "net/socketio/ProxySettings.h"
#include "support/LogCapture.h"
#include "support/NodeProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace brivane;
using namespace brivane::socketio;
using brivane::test::NodeProcess;

namespace {

// Each name is recorded in the order it occurs. The tests also check that some events did not
// happen, and such a check would pass without meaning if the name were missing here.
const QStringList kLifecycle = {"connecting",      "connect",           "disconnect",
                                "connect_error",   "reconnect_attempt", "reconnecting",
                                "reconnect_error", "reconnect_failed",  "reconnect"};

// Runs the event loop until `done` or `timeoutMs` of real time (the only real waiting in
// the client's tests: these talk to a real server).
bool WaitFor(const std::function<bool()>& done, int timeoutMs = 5000) {
    QElapsedTimer elapsed;
    elapsed.start();
    // processEvents below sleeps until something happens. This empty timer wakes it every 10 ms,
    // so that the time limit is also noticed on a quiet connection.
    const Disposable wake = Scheduler::Shared().Every(10, [] {});
    while (!done()) {
        if (elapsed.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents does not by itself deliver deferred deletions, so objects released with
        // deleteLater() would pile up until the wait was over.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

class SocketIoServer : public ::testing::TestWithParam<EngineVersion> {
protected:
    void StartServer(QStringList args = {}) {
        NodeProcess::Options o;
        o.script = QStringLiteral(BRIVANE_SIO_SERVER_SCRIPT);
        o.args = std::move(args);
        server = std::make_unique<NodeProcess>(o);
        ASSERT_TRUE(server->Start()) << server->Error().toStdString();
    }

    // The scheme and the server's port go into the URL here, so a TLS test has to set the scheme
    // beforehand.
    void CreateClient() {
        ManagerOptions o;
        o.version = GetParam();
        o.backoff.minMs = 200; // keeps the waits short; the rule itself is tested on virtual time
        o.backoff.maxMs = 1000;
        client = std::make_unique<Manager>(QStringLiteral("%1://127.0.0.1:%2").arg(scheme).arg(server->Port()), o);
        for (const auto& name : kLifecycle)
            client->On(name, [this, name](const QJsonArray& args) {
                // events keeps every occurrence in order, while lastArgs keeps only the latest
                // arguments for each name.
                events << name;
                lastArgs[name] = args;
            });
        client->On(QStringLiteral("push"), [this](const QJsonArray& args) { pushes << args; });
        client->On(QStringLiteral("rpc_ret"), [this](const QJsonArray& args) { answers << args; });
    }

    void ConnectClient() {
        CreateClient();
        client->Open();
        ASSERT_TRUE(WaitFor([this] { return client->IsOpen(); })) << events.join(u',').toStdString();
    }

    // Counts from the creation of the client and not from this call, so waiting for a second
    // "connect" takes a count of 2.
    bool WaitForEvent(const QString& name, int count = 1, int timeoutMs = 5000) {
        return WaitFor([&] { return events.count(name) >= count; }, timeoutMs);
    }

    QString Arg(const QString& event) const { return lastArgs.value(event).first().toString(); }

    // Undefined means that the call has no args member at all, unlike null, which would be sent.
    // The sequence number goes up even when Emit refuses the call and returns false.
    bool Rpc(const QString& f, const QJsonValue& args = QJsonValue::Undefined) {
        QJsonObject call{{"f", f}, {"seq", ++seq}};
        if (!args.isUndefined())
            call.insert(QStringLiteral("args"), args);
        return client->Emit(QStringLiteral("rpc"), call);
    }

    // An echo round trip: the answer carries the same arguments back.
    void ExpectEchoRoundTrip() {
        // Mixes non-ASCII text, a fraction, a boolean and a nested list to test the encoding. The
        // sid is built before Rpc raises seq, so the first call carries number 0 in its text and 1
        // as its seq.
        const QJsonObject args{{"sid", QStringLiteral("会话-%1").arg(seq)}, {"list", QJsonArray{1, 2.5, true}}};
        // Earlier answers are dropped so that the first one found below belongs to this call.
        answers.clear();
        ASSERT_TRUE(Rpc(QStringLiteral("echo"), args));
        ASSERT_TRUE(WaitFor([this] { return !answers.isEmpty(); }));
        const QJsonObject answer = answers.first().first().toObject();
        EXPECT_EQ(answer.value("seq").toInt(), seq);
        EXPECT_EQ(answer.value("ret").toObject(), args);
    }

    QString scheme = QStringLiteral("http");
    std::unique_ptr<NodeProcess> server;
    std::unique_ptr<Manager> client;
    QStringList events;
    QHash<QString, QJsonArray> lastArgs;
    QList<QJsonArray> pushes;
    QList<QJsonArray> answers;
    int seq = 0;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Protocols, SocketIoServer, ::testing::Values(EngineVersion::V4, EngineVersion::V3),
                         [](const auto& info) { return info.param == EngineVersion::V4 ? "EIO4" : "EIO3"; });

TEST_P(SocketIoServer, ConnectsAndCarriesEventsBothWays) {
    StartServer();
    ConnectClient();
    EXPECT_EQ(events, (QStringList{"connecting", "connect"}));
    ASSERT_TRUE(WaitFor([this] { return !pushes.isEmpty(); }));
    const QJsonObject hello = pushes.first().first().toObject();
    EXPECT_EQ(hello.value("e").toString(), QStringLiteral("hello"));
    // Relies on the enum's values being the protocol numbers, and shows that the server really saw
    // the revision asked for.
    EXPECT_EQ(hello.value("protocol").toInt(), static_cast<int>(GetParam()));
    ExpectEchoRoundTrip();
    ExpectEchoRoundTrip();
}

TEST_P(SocketIoServer, ServerSideDisconnectDoesNotReconnect) {
    StartServer();
    ConnectClient();
    ASSERT_TRUE(Rpc(QStringLiteral("kick")));
    ASSERT_TRUE(WaitForEvent(QStringLiteral("disconnect")));
    EXPECT_EQ(Arg(QStringLiteral("disconnect")), QStringLiteral("io server disconnect"));
    // A disconnect by the server is final, whereas a lost transport leads to the Reconnecting
    // state.
    EXPECT_TRUE(client->IsClosed());
    EXPECT_FALSE(events.contains(QStringLiteral("reconnect_attempt")));
}

TEST_P(SocketIoServer, ReconnectsWithBackoffWhenTheServerComesBack) {
    StartServer();
    ConnectClient();
    server->Kill();
    ASSERT_TRUE(WaitForEvent(QStringLiteral("disconnect")));
    const QString reason = Arg(QStringLiteral("disconnect"));
    // A killed server can show up either as a closed connection or as a socket error.
    EXPECT_TRUE(reason == u"transport close" || reason == u"transport error") << reason.toStdString();
    EXPECT_EQ(client->State(), ManagerState::Reconnecting);
    // At least one attempt fails against the dead port before the server returns.
    ASSERT_TRUE(WaitForEvent(QStringLiteral("reconnect_error")));
    // The same NodeProcess starts again on the port it had, so the client's URL still leads to it.
    ASSERT_TRUE(server->Start()) << server->Error().toStdString();
    ASSERT_TRUE(WaitForEvent(QStringLiteral("reconnect")));
    // The first "connect" came from ConnectClient, so the reconnect has to bring the second.
    ASSERT_TRUE(WaitForEvent(QStringLiteral("connect"), 2));
    // The event carries the number of the attempt that succeeded; the first one failed above, so
    // it is 2 or more.
    EXPECT_GE(lastArgs.value(QStringLiteral("reconnect")).first().toInt(), 2);
    EXPECT_TRUE(client->IsOpen());
    ExpectEchoRoundTrip();
}

TEST_P(SocketIoServer, RefusalByMiddlewareIsAConnectErrorWithoutRetry) {
    StartServer({QStringLiteral("--refuse"), QStringLiteral("Not authorized")});
    CreateClient();
    client->Open();
    ASSERT_TRUE(WaitForEvent(QStringLiteral("connect_error")));
    const QJsonObject error = lastArgs.value(QStringLiteral("connect_error")).first().toObject();
    EXPECT_EQ(error.value("message").toString(), QStringLiteral("Not authorized"));
    // Only under V4 is the refusal expected to bring a data object along with its message.
    if (GetParam() == EngineVersion::V4) {
        EXPECT_EQ(error.value("data").toObject().value("code").toInt(), 4001);
    }
    EXPECT_TRUE(client->IsClosed());
    EXPECT_FALSE(events.contains(QStringLiteral("connect")));
}

TEST_P(SocketIoServer, NoticesASilentServerByItsHeartbeatAndReconnects) {
    StartServer({QStringLiteral("--ping-interval"), QStringLiteral("300"), QStringLiteral("--ping-timeout"),
                 QStringLiteral("200")});
    ConnectClient();
    // The connection stays open but nothing more comes from the server, so only the missing
    // heartbeat can give it away.
    ASSERT_TRUE(Rpc(QStringLiteral("silent")));
    // Dead at most interval + timeout (500 ms) after the last sign of life.
    ASSERT_TRUE(WaitForEvent(QStringLiteral("disconnect"), 1, 2000));
    EXPECT_EQ(Arg(QStringLiteral("disconnect")), QStringLiteral("ping timeout"));
    ASSERT_TRUE(WaitForEvent(QStringLiteral("reconnect")));
    EXPECT_TRUE(client->IsOpen());
}

TEST_P(SocketIoServer, MalformedFramesEndTheSessionAsParseErrorAndItRecovers) {
    StartServer();
    ConnectClient();
    // Broken at different levels: "9" is no Engine.IO packet type, "4garbage" is a message without
    // a Socket.IO type, "42{}" is an event whose payload is not an array, and the fourth frame is
    // cut off in the middle of its JSON.
    const QStringList garbage = {"42{}", "4garbage", "9", "42[\"push\",{\"e\":", "4217x[\"a\"]", "not a packet"};
    int round = 0;
    for (const auto& frame : garbage) {
        ++round;
        ASSERT_TRUE(Rpc(QStringLiteral("garbage"), QJsonObject{{"frames", QJsonArray{frame}}}));
        // The counts add up over the rounds, so the third frame waits for the third disconnect and
        // cannot be satisfied by an earlier one.
        ASSERT_TRUE(WaitForEvent(QStringLiteral("disconnect"), round)) << frame.toStdString();
        EXPECT_EQ(Arg(QStringLiteral("disconnect")), QStringLiteral("parse error")) << frame.toStdString();
        ASSERT_TRUE(WaitForEvent(QStringLiteral("reconnect"), round)) << frame.toStdString();
        // The next frame is requested over the connection, so it must be open again before the
        // loop goes on.
        ASSERT_TRUE(WaitFor([this] { return client->IsOpen(); }));
    }
    ExpectEchoRoundTrip();
}

TEST_P(SocketIoServer, RefusesEmitsOverTheServersFrameLimitAndStaysConnected) {
    StartServer({QStringLiteral("--max-payload"), QStringLiteral("1000")});
    ConnectClient();
    // The string alone is twice the limit of 1000, so Emit returns false. Sending it anyway would
    // make the server drop the connection.
    EXPECT_FALSE(Rpc(QStringLiteral("echo"), QString(2000, u'x')));
    EXPECT_TRUE(client->IsOpen());
    ExpectEchoRoundTrip();
    EXPECT_TRUE(client->IsOpen());
}

// The process-wide proxy reaches the socket: through a proxy that is not there, nothing
// connects; without it, the same client gets through.
TEST_P(SocketIoServer, ConnectsThroughTheProcessWideProxySetting) {
    StartServer();
    // A free port with no listener, so connecting to the proxy fails.
    const int deadPort = NodeProcess::FreeLoopbackPort();
    ASSERT_TRUE(ProxySettings::Set(QStringLiteral("http://127.0.0.1:%1").arg(deadPort)));
    CreateClient();
    client->Open();
    // The result is kept and asserted only after the proxy is cleared: a failed ASSERT leaves the
    // test at once, and the process-wide setting would then spoil the tests that follow.
    const bool failed = WaitForEvent(QStringLiteral("connect_error"));
    ASSERT_TRUE(ProxySettings::Set(QString()));
    ASSERT_TRUE(failed);
    EXPECT_FALSE(events.contains(QStringLiteral("connect")));
    // Closing ends the retries begun under the dead proxy, and opening again starts afresh without
    // it.
    client->Close();
    client->Open();
    ASSERT_TRUE(WaitFor([this] { return client->IsOpen(); })) << events.join(u',').toStdString();
}

// Certificates are always verified: a server with a certificate nobody vouches for is
// never reached.
TEST_P(SocketIoServer, RefusesAServerWithAnUntrustedCertificate) {
    brivane::test::LogCapture log;
    StartServer({QStringLiteral("--tls")});
    scheme = QStringLiteral("https");
    CreateClient();
    EXPECT_EQ(client->Url().scheme(), QStringLiteral("wss"));
    client->Open();
    ASSERT_TRUE(WaitForEvent(QStringLiteral("connect_error")));
    EXPECT_FALSE(events.contains(QStringLiteral("connect")));
    EXPECT_TRUE(log.Contains(QStringLiteral("TLS error"))) << log.Lines().join(u'\n').toStdString();
}

// With the server's certificate trusted, the same wss:// session connects and carries events.
TEST_P(SocketIoServer, ConnectsOverTlsToAServerItTrusts) {
    QTemporaryDir dir;
    const QString certFile = dir.filePath(QStringLiteral("cert.pem"));
    StartServer({QStringLiteral("--tls"), QStringLiteral("--cert-out"), certFile});
    // Read straight after the start, so the server must have written the file before it reports
    // ready.
    const QList<QSslCertificate> certs = QSslCertificate::fromPath(certFile);
    ASSERT_EQ(certs.size(), 1);
    const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = before;
    trusting.addCaCertificates(certs);
    // Set before the client is created, because new sockets take up the default configuration.
    QSslConfiguration::setDefaultConfiguration(trusting);
    scheme = QStringLiteral("https");
    CreateClient();
    client->Open();
    const bool open = WaitFor([this] { return client->IsOpen(); });
    // The default applies to the whole process, so it is put back before the ASSERT can leave the
    // test; otherwise later tests would trust this certificate too.
    QSslConfiguration::setDefaultConfiguration(before);
    ASSERT_TRUE(open) << events.join(u',').toStdString();
    ExpectEchoRoundTrip();
}
