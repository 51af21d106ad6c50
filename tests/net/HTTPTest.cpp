/*
 * Sends requests through the static HTTP client to a loopback server and checks the raw bytes that
 * arrive and the bodies its callback receives. A test starts a request, then Settle pumps the
 * event loop until the client has nothing pending, and the assertions read the recorded requests
 * and bodies after that. The fixture's world supplies the cookie, the virtual clock and the base
 * address, so a test sends the client elsewhere by replacing APIDomain before the call.
 */
#include "LoopbackHttpServer.h"
#include "support/SessionWorld.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

#include <gtest/gtest.h>

using namespace brivane;
using namespace brivane::test;

namespace {

class HTTPTest : public ::testing::Test {
protected:
    // No test here needs a session socket, so the factory hands out null.
    HTTPTest() : world([](const QUrl&) { return std::unique_ptr<ISocket>(); }) {
        // The id is already percent-encoded and is expected in the cookie header unchanged;
        // encoding it again would turn %3A into %253A.
        world.data.Sid = "s%3Aabc.def";
        world.http.APIDomain = server.Base();
    }

    /// Runs the event loop until every request was answered or failed (a guard against a
    /// hang, not a time-out under test).
    void Settle() {
        QDeadlineTimer guard(10000);
        while (world.http.PendingCount() > 0 && !guard.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        // One more pass handles events still queued when the count reached zero, so late effects
        // show before the assertions.
        QCoreApplication::processEvents();
    }
    // For a request that never came, value() gives empty bytes and split() still yields one part,
    // so the comparison fails instead of reading out of range.
    QByteArray RequestLine(int i = 0) const { return server.Requests().value(i).split('\r').first(); }
    // The line breaks on both sides make this match a whole header line. Both texts are lowered,
    // so a difference of case in the value goes unnoticed too.
    bool HasHeader(const QByteArray& header, int i = 0) const {
        return server.Requests().value(i).toLower().contains("\r\n" + header.toLower() + "\r\n");
    }

    SessionWorld world;
    LoopbackHttpServer server{LoopbackHttpServer::Ok(R"({"remark":{"u1":"老王"}})")};
    QStringList bodies;
    HTTP::Callback keep = [this](const QString& body) { bodies.append(body); };
};

TEST_F(HTTPTest, GetWithoutParametersSendsTheBarePathHeaderAndCookie) {
    HTTP::Get("/user-remark-map", {}, keep);
    Settle();
    ASSERT_EQ(server.Requests().size(), 1);
    EXPECT_EQ(RequestLine(), "GET /user-remark-map HTTP/1.1");
    EXPECT_TRUE(HasHeader("x-req-from: brivane"));
    EXPECT_TRUE(HasHeader("cookie: connect.sid=s%3Aabc.def"));
    EXPECT_EQ(bodies, QStringList{R"({"remark":{"u1":"老王"}})"});
}

TEST_F(HTTPTest, GetEscapesEveryKeyAndValueInOrder) {
    HTTP::Get("/check-partner", {{"room_id", "a b中"}, {"a_uid", 42}, {"b&c", "x=y+z"}}, keep);
    Settle();
    // A space becomes "+", so a literal "+" has to become %2B; 中 is sent as its three UTF-8 bytes.
    EXPECT_EQ(RequestLine(), "GET /check-partner?room_id=a+b%E4%B8%AD&a_uid=42&b%26c=x%3Dy%2Bz HTTP/1.1");
}

TEST_F(HTTPTest, PostSendsAnEncodedFormAndTheCookie) {
    HTTP::Post("/remark", {{"user_id", "u1"}, {"remark", "好 友"}}, keep);
    Settle();
    ASSERT_EQ(server.Requests().size(), 1);
    const QByteArray& r = server.Requests()[0];
    EXPECT_EQ(RequestLine(), "POST /remark HTTP/1.1");
    EXPECT_TRUE(HasHeader("content-type: application/x-www-form-urlencoded"));
    EXPECT_TRUE(HasHeader("cookie: connect.sid=s%3Aabc.def"));
    EXPECT_TRUE(r.endsWith("\r\n\r\nuser_id=u1&remark=%E5%A5%BD+%E5%8F%8B")) << r.toStdString();
    EXPECT_EQ(bodies.size(), 1);
}

TEST_F(HTTPTest, AnyStatusDeliversTheBody) {
    LoopbackHttpServer missing(LoopbackHttpServer::Ok("not here", 404));
    world.http.APIDomain = missing.Base();
    HTTP::Get("/post-fee", {}, keep);
    Settle();
    EXPECT_EQ(bodies, QStringList{"not here"});
}

TEST_F(HTTPTest, NoAnswerCallsNothing) {
    // Port 0 lets the system pick a free port; the probe closes on return, so nothing listens
    // there afterwards.
    const quint16 closedPort = [] {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }();
    world.http.APIDomain = QStringLiteral("http://127.0.0.1:%1").arg(closedPort);
    HTTP::Get("/has-checked", {}, keep);
    Settle();
    EXPECT_EQ(world.http.PendingCount(), 0u);

    // A server that never answers: abandoned after its time-out.
    LoopbackHttpServer silent{QByteArray()};
    world.http.APIDomain = silent.Base();
    HTTP::Get("/match-rooms", {{"match_id", "m1"}}, keep);
    // Settle cannot be used yet: the call stays pending until the virtual clock moves. Waiting for
    // the request to arrive shows it was really sent before it is abandoned.
    QDeadlineTimer guard(10000);
    while (silent.Requests().isEmpty() && !guard.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    world.clock.Advance(HTTP::kTimeoutMs);
    Settle();
    EXPECT_EQ(world.http.PendingCount(), 0u);
    EXPECT_TRUE(bodies.isEmpty());
}

TEST_F(HTTPTest, TheSessionCookieNeverFollowsARedirectToAnotherHost) {
    LoopbackHttpServer elsewhere;
    const QByteArray location = "Location: http://localhost:" + QByteArray::number(elsewhere.Port()) + "/steal\r\n";
    LoopbackHttpServer redirecting(LoopbackHttpServer::Ok("", 302, location));
    world.http.APIDomain = redirecting.Base();
    HTTP::Get("/match-award", {}, keep);
    Settle();
    EXPECT_EQ(redirecting.Requests().size(), 1);
    EXPECT_TRUE(elsewhere.Requests().isEmpty());
}

} // namespace
