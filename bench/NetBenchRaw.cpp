#include "NetBenchRaw.h"

#include <QEventLoop>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include <chrono>
#include <functional>

namespace brivane::bench {

namespace {

using Clock = std::chrono::steady_clock;

const QString kAnswer = QStringLiteral("42[\"rpc_ret\"");
const QString kPush = QStringLiteral("42[\"push\"");

} // namespace

NetBenchRaw::NetBenchRaw() : socket_(std::make_unique<QWebSocket>()) {
    QObject::connect(socket_.get(), &QWebSocket::textMessageReceived, [this](const QString& frame) {
        if (frame.startsWith(kPush))
            ++pushes_;
        else if (frame.startsWith(kAnswer))
            ++answers_;
        else if (frame == QLatin1String("2"))
            socket_->sendTextMessage(QStringLiteral("3")); // Engine.IO ping
        else if (frame.startsWith(QLatin1String("40")))
            open_ = true;
        else if (frame.startsWith(QLatin1Char('0')))
            socket_->sendTextMessage(QStringLiteral("40")); // Engine.IO open: join the namespace
        if (loop_ && done_())
            loop_->quit();
    });
}

NetBenchRaw::~NetBenchRaw() = default;

bool NetBenchRaw::RunUntil(const std::function<bool()>& done, int guardMs) {
    if (done())
        return true;
    QEventLoop loop;
    QTimer::singleShot(guardMs, &loop, &QEventLoop::quit);
    loop_ = &loop;
    done_ = done;
    loop.exec();
    loop_ = nullptr;
    done_ = nullptr;
    return done();
}

bool NetBenchRaw::Call(const QString& body, int guardMs) {
    const int expected = answers_ + 1;
    socket_->sendTextMessage(QStringLiteral("42[\"rpc\",{\"seq\":%1,%2}]").arg(++seq_).arg(body));
    return RunUntil([&] { return answers_ >= expected; }, guardMs);
}

bool NetBenchRaw::Enter(const QString& serverBase, int guardMs) {
    QUrl url(serverBase);
    url.setScheme(QStringLiteral("ws"));
    url.setPath(QStringLiteral("/socket.io/"));
    url.setQuery(QStringLiteral("EIO=4&transport=websocket"));
    socket_->open(url);
    return RunUntil([this] { return open_; }, guardMs) &&
           Call(QStringLiteral("\"f\":\"entergame\",\"args\":{\"roomid\":\"bench-room\"}"), guardMs);
}

std::vector<double> NetBenchRaw::RoundTrips(int count, int guardMs) {
    std::vector<double> samples;
    samples.reserve(static_cast<std::size_t>(count));
    const QString check = QStringLiteral("\"f\":\"check\"");
    for (int i = 0; i < count; ++i) {
        const auto t0 = Clock::now();
        if (!Call(check, guardMs))
            break;
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    return samples;
}

std::optional<double> NetBenchRaw::Burst(const QString& kind, int count, int guardMs) {
    const QString args = QStringLiteral("\"args\":{\"kind\":\"%1\",\"count\":%2}").arg(kind).arg(count);
    if (!Call(QStringLiteral("\"f\":\"push_prepare\",") + args, guardMs))
        return std::nullopt;
    const int target = pushes_ + count;
    const auto t0 = Clock::now();
    socket_->sendTextMessage(QStringLiteral("42[\"rpc\",{\"seq\":%1,\"f\":\"push_stream\",%2}]").arg(++seq_).arg(args));
    if (!RunUntil([&] { return pushes_ >= target; }, guardMs))
        return std::nullopt;
    const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    return count / seconds;
}

} // namespace brivane::bench
