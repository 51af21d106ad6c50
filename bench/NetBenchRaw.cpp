/*
 * Drives a WebSocket connection by hand over one TCP socket and times it. Bytes flow from
 * readyRead into in_, where OnReadable cuts out whole frames; OnFrame then bumps a counter, sends
 * a reply or fires onAnswer_. Each public method sends a request and waits in RunUntil, whose
 * local event loop OnReadable quits once done_ holds. There is one loop_ and one done_, so waits
 * must not nest. Enter has to succeed before RoundTrips or Burst, because they assume an upgraded
 * connection.
 */
#include "NetBenchRaw.h"

#include "net/Version.h"

#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>

namespace brivane::bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr qsizetype kReadChunk = 64 * 1024;

bool StartsWith(const char* p, qsizetype n, const char* prefix) {
    const auto len = static_cast<qsizetype>(std::strlen(prefix));
    return n >= len && std::memcmp(p, prefix, static_cast<std::size_t>(len)) == 0;
}

} // namespace

NetBenchRaw::NetBenchRaw() : socket_(std::make_unique<QTcpSocket>()) {
    QObject::connect(socket_.get(), &QTcpSocket::readyRead, [this] { OnReadable(); });
}

NetBenchRaw::~NetBenchRaw() = default;

void NetBenchRaw::OnReadable() {
    for (;;) {
        // The buffer grows by a full chunk before the read and is then cut back to what arrived.
        // With 100 bytes left over and 500 read, it goes from 100 to 65636 and back to 600. An
        // error gives -1, which counts as zero here.
        const qsizetype before = in_.size();
        in_.resize(before + kReadChunk);
        const qint64 n = socket_->read(in_.data() + before, kReadChunk);
        in_.resize(before + std::max<qint64>(n, 0));
        if (n <= 0)
            break;
        // A short read means the socket had no more to give, so stopping here saves a further
        // system call that would return nothing.
        if (n < kReadChunk)
            break;
    }
    qsizetype at = 0;
    // Until the blank line that ends the HTTP reply is in, nothing can be a frame. Frames may
    // follow it in the same read, so parsing starts right after its four bytes.
    if (!upgraded_) {
        const qsizetype end = in_.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        upgraded_ = true;
        at = end + 4;
    }
    // Server frames: final, unmasked; a 7-, 16- or 64-bit length.
    while (in_.size() - at >= 2) {
        const auto* b = reinterpret_cast<const unsigned char*>(in_.constData() + at);
        const int len7 = b[1] & 0x7F;
        // For example, a second byte of 126 makes the header 4 bytes long; if the next two are
        // 0x01 and 0x2C, the payload is 300 bytes and the frame 304.
        const qsizetype header = 2 + (len7 == 126 ? 2 : len7 == 127 ? 8 : 0);
        if (in_.size() - at < header)
            break;
        qsizetype length = len7;
        if (len7 == 126)
            length = (b[2] << 8) | b[3];
        else if (len7 == 127)
            for (int i = 0; i < 8; ++i)
                length = (length << 8) | b[2 + i];
        // An incomplete frame stays in in_ and is parsed again from its header when more bytes
        // arrive.
        if (in_.size() - at < header + length)
            break;
        // The payload is passed as a pointer into in_, so nothing reached from OnFrame may change
        // that buffer.
        OnFrame(in_.constData() + at + header, length);
        at += header + length;
    }
    // Consumed bytes go in one removal after the loop, not one per frame, so a read holding many
    // pushes shifts the buffer once.
    in_.remove(0, at);
    if (loop_ && done_())
        loop_->quit();
}

void NetBenchRaw::OnFrame(const char* p, qsizetype n) {
    // A push matches on the first test, so a burst costs one short comparison per frame.
    if (StartsWith(p, n, "42[\"push\""))
        ++pushes_;
    else if (StartsWith(p, n, "42[\"rpc_ret\"")) {
        ++answers_;
        if (onAnswer_)
            onAnswer_();
    } else if (n == 1 && p[0] == '2')
        SendText("3"); // Engine.IO ping
    else if (StartsWith(p, n, "40"))
        open_ = true;
    else if (StartsWith(p, n, "0"))
        SendText("40"); // Engine.IO open: join the namespace
}

// A final text frame masked with the zero key: the payload goes out as it is.
void NetBenchRaw::SendText(const QByteArray& text) {
    out_.resize(0);
    out_.append(static_cast<char>(0x81));
    // The top bit of the length byte marks a masked frame, which WebSocket requires of clients. A
    // 5-byte text gets 0x85; a 300-byte one gets 0xFE, 0x01, 0x2C. The 16-bit form limits the text
    // to 65535 bytes.
    if (text.size() < 126) {
        out_.append(static_cast<char>(0x80 | text.size()));
    } else {
        out_.append(static_cast<char>(0x80 | 126));
        out_.append(static_cast<char>(text.size() >> 8));
        out_.append(static_cast<char>(text.size() & 0xFF));
    }
    out_.append(4, '\0');
    out_.append(text);
    socket_->write(out_);
}

// The condition is tested before the loop starts, since no later frame might come to end the wait,
// and again after it, which tells success from the guard. loop_ points at a local, so it must be
// cleared before returning.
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

// The wait goes by the number of answer frames and not by seq: with answers_ at 4, it ends once
// the fifth has come.
bool NetBenchRaw::Call(const QByteArray& body, int guardMs) {
    const int expected = answers_ + 1;
    SendText("42[\"rpc\",{\"seq\":" + QByteArray::number(++seq_) + ',' + body + "}]");
    return RunUntil([&] { return answers_ >= expected; }, guardMs);
}

bool NetBenchRaw::Enter(const QString& serverBase, int guardMs) {
    const QUrl url(serverBase);
    socket_->connectToHost(url.host(), static_cast<quint16>(url.port(80)),
                           QIODevice::ReadWrite | QIODevice::Unbuffered);
    if (!RunUntil([this] { return socket_->state() == QAbstractSocket::ConnectedState; }, guardMs))
        return false;
    socket_->write("GET /socket.io/?EIO=4&transport=websocket HTTP/1.1\r\nHost: " + url.authority().toLatin1() +
                   "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                   "Sec-WebSocket-Version: 13\r\n\r\n");
    // open_ is set by the server's "40", which itself follows the "40" that OnFrame sends on the
    // open packet; only then may the room call go out.
    return RunUntil([this] { return open_; }, guardMs) &&
           Call("\"f\":\"entergame\",\"args\":{\"roomid\":\"bench-room\"}", guardMs);
}

// Chained as ours are: each call goes out from the answer of the one before, in one run of
// the event loop.
std::vector<double> NetBenchRaw::RoundTrips(int count, int guardMs) {
    // Ours for {"f":"check"}, in Qt's key order; the pin and uid of rpcserver.js's login.
    const QByteArray head = "42[\"rpc\",{\"f\":\"check\",\"pin\":\"bench-pin\",\"seq\":";
    const QByteArray tail = ",\"uid\":\"1000381\",\"ver\":\"" + AppVersion().toUtf8() + "\"}]";
    const auto target = static_cast<std::size_t>(std::max(count, 0));
    std::vector<double> samples;
    samples.reserve(target);
    Clock::time_point t0;
    const auto send = [&] {
        // The clock starts before the text is built, so composing the frame is part of the round
        // trip.
        t0 = Clock::now();
        SendText(head + QByteArray::number(++seq_) + tail);
    };
    // This runs inside OnFrame. For a count of 3, the first call is sent below and the other two
    // from here.
    onAnswer_ = [&] {
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
        if (samples.size() < target)
            send();
    };
    if (count > 0) {
        send();
        RunUntil([&] { return samples.size() >= target; }, guardMs);
    }
    // The handler refers to locals of this method, so it must not outlive it. After the guard,
    // fewer than `count` samples are returned, which the caller can tell by the size.
    onAnswer_ = nullptr;
    return samples;
}

std::optional<double> NetBenchRaw::Burst(const QString& kind, int count, int guardMs) {
    const QByteArray args =
        "\"args\":{\"kind\":\"" + kind.toLatin1() + "\",\"count\":" + QByteArray::number(count) + '}';
    // Preparation is awaited first and so stays outside the timed span.
    if (!Call("\"f\":\"push_prepare\"," + args, guardMs))
        return std::nullopt;
    // pushes_ is never reset, so the target is relative: after a warm-up of 2000, a burst of 500
    // waits for 2500.
    const int target = pushes_ + count;
    const auto t0 = Clock::now();
    SendText("42[\"rpc\",{\"seq\":" + QByteArray::number(++seq_) + ",\"f\":\"push_stream\"," + args + "}]");
    if (!RunUntil([&] { return pushes_ >= target; }, guardMs))
        return std::nullopt;
    // The span runs from before the request is sent until the loop has ended, so 10000 pushes in
    // 0.05 s give 200000 per second.
    const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    return count / seconds;
}

} // namespace brivane::bench
