// Arbitrary server frames through the whole Socket.IO client (Manager, NamespaceSocket,
// EngineSocket) over an in-process transport on virtual time. Nothing may crash, trip a
// sanitizer or leave a timer or a socket behind, and the client must keep the protocol's
// promises whatever the server sends:
// - "connect" and "disconnect" alternate, and IsOpen() agrees with them;
// - every frame the client sends is well formed (pongs echo the ping, "40" first under
//   protocol 4, nothing after "41", never a ping under protocol 4, within maxPayload);
// - a frame it cannot read ends the connection, a heartbeat frame does not;
// - a dead heartbeat or a hanging attempt ends the connection in time;
// - a "push" event reaches its handler once, with its arguments;
// - no log line repeats server data marked "tok3n" (server data may carry tokens).
//
// Input: UTF-8 text, one server frame per line. Lines starting with "#" steer the run:
//   #v3 #v4 #limit N #attempts N #noreconnect #timeout N   options of the next Manager
//   #wait N #drop #error #close #open #destroy #emit       time, the network, the app
// Server events "close", "destroy", "reopen", "emit" and "rebind" make their handler close,
// destroy, close and reopen, emit, or clear and register every handler again, from inside
// the delivery; ["arm", event, action] runs such an action (or "open") inside the next
// delivery of a connection event. Virtual time moves on between frames.
// Whenever no connection is up, the client is given the time or the Open() it needs to
// start one, so every frame reaches a live socket.

#include "core/Log.h"
#include "core/VirtualScheduler.h"
#include "net/socketio/Handshake.h"
#include "net/socketio/Manager.h"
#include "net/socketio/SocketPacket.h"
#include "net/socketio/WebSocketTransport.h"

#include <QJsonDocument>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace brivane::socketio {
namespace {

constexpr int kStepMs = 50;
constexpr int kMaxWaitMs = 60000;
// Keeps one input well under the per-input time limit even with 1 ms heartbeats.
constexpr std::int64_t kTimeBudgetMs = 300000;
constexpr int kMaxLines = 2000;
constexpr std::size_t kMaxTimers = 3; // open or reconnect timer, heartbeat, pong deadline
const QString kSecretMarker = QStringLiteral("tok3n");

[[noreturn]] void Broken(const char* what, const QString& detail = {}) {
    std::fprintf(stderr, "engine fuzzer: %s %s\n", what, detail.toUtf8().constData());
    std::abort();
}

void Expect(bool ok, const char* what, const QString& detail = {}) {
    if (!ok)
        Broken(what, detail);
}

void CheckLogLine(const QString& line) {
    Expect(!line.contains(kSecretMarker), "server data in the log:", line);
}

// The server's end of one connection and what the harness knows of the client's side.
struct Link {
    EngineVersion version = EngineVersion::V4;
    WebSocketTransport::Listener* listener = nullptr;
    bool accepted = false;
    std::int64_t createdMs = 0;
    QStringList sent;
    bool saidGoodbye = false;
    int messagesSent = 0;
    // Set once the client took an open packet.
    std::optional<Handshake> handshake;
    std::int64_t lastServerPingMs = 0;                  // protocol 4
    bool clientPingOutstanding = false;                 // protocol 3
    std::int64_t clientPingMs = 0, lastPingEventMs = 0; // protocol 3

    bool Live() const { return listener != nullptr; }
};

// The client's end: forwards to the Link, checking every frame the client sends.
class LinkTransport final : public WebSocketTransport {
public:
    explicit LinkTransport(std::shared_ptr<Link> link) : link_(std::move(link)) {}
    ~LinkTransport() override { Close(); }

    void Open(const QUrl&, Listener& listener) override { link_->listener = &listener; }
    void Send(QByteArrayView bytes) override {
        if (!link_->Live())
            return;
        const QString frame = QString::fromUtf8(bytes);
        CheckSent(frame);
        link_->sent.append(frame);
    }
    void Close() override { link_->listener = nullptr; }

private:
    void CheckSent(const QString& frame) {
        Link& l = *link_;
        Expect(!frame.isEmpty(), "client sent an empty frame");
        Expect(!l.saidGoodbye, "client sent after its disconnect packet:", frame);
        Expect(l.accepted, "client sent before the WebSocket was up:", frame);
        const QChar type = frame[0];
        if (type == u'2') {
            Expect(l.version == EngineVersion::V3, "protocol 4 client sent a ping");
            Expect(frame.size() == 1, "client ping carries data:", frame);
            if (!l.clientPingOutstanding)
                l.clientPingMs = Scheduler::Shared().NowMs();
            l.clientPingOutstanding = true;
            l.lastPingEventMs = Scheduler::Shared().NowMs();
            return;
        }
        if (type == u'3')
            return; // checked against the ping by the harness
        Expect(type == u'4', "client sent an unexpected packet type:", frame);
        CheckMessage(frame);
    }

    void CheckMessage(const QString& frame) {
        Link& l = *link_;
        Expect(l.handshake.has_value(), "client sent a message before the open packet:", frame);
        Expect(1 + frame.mid(1).toUtf8().size() <= l.handshake->maxPayload,
               "message over the server's limit:", QString::number(frame.size()));
        SocketPacket p;
        QString error;
        Expect(SocketPacket::Parse(QStringView(frame).mid(1), p, error), "client sent a malformed packet:", frame);
        Expect(p.nsp == u"/", "client sent to another namespace:", frame);
        const bool first = l.messagesSent++ == 0;
        switch (p.type) {
        case SocketPacket::Type::Connect:
            Expect(l.version == EngineVersion::V4 && first, "connect packet out of place:", frame);
            break;
        case SocketPacket::Type::Disconnect:
            l.saidGoodbye = true;
            break;
        case SocketPacket::Type::Event:
            Expect(l.version == EngineVersion::V3 || !first, "protocol 4 client did not send 40 first:", frame);
            break;
        default:
            Broken("client sent an unexpected packet:", frame);
        }
    }

    std::shared_ptr<Link> link_;
};

// Whether the client must give up the connection on this frame.
bool Unreadable(const Link& link, QStringView frame) {
    const QChar type = frame[0];
    if (type < u'0' || type > u'6' || type == u'1')
        return true;
    if (type == u'0')
        return link.handshake.has_value() || !Handshake::Parse(frame.mid(1));
    if (!link.handshake)
        return true;
    if (type == u'4') {
        SocketPacket p;
        QString error;
        return !SocketPacket::Parse(frame.mid(1), p, error);
    }
    return false;
}

bool IsHeartbeatOrNoop(QStringView frame) {
    return frame[0] == u'2' || frame[0] == u'3' || frame[0] == u'5' || frame[0] == u'6';
}

// Arguments of a root "push" event in this frame, if it is one.
std::optional<QJsonArray> PushArgs(QStringView frame) {
    if (!frame.startsWith(u'4'))
        return std::nullopt;
    SocketPacket p;
    QString error;
    if (!SocketPacket::Parse(frame.mid(1), p, error) || p.type != SocketPacket::Type::Event || p.nsp != u"/")
        return std::nullopt;
    QJsonArray args = p.data.toArray();
    if (args.first().toString() != u"push")
        return std::nullopt;
    args.removeFirst();
    return args;
}

double NextRandom(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / 16777216.0;
}

class Harness {
public:
    Harness() {
        options_.random = [this] { return NextRandom(randomState_); };
        options_.reconnectionAttempts = -1;
    }

    ~Harness() {
        armedEvent_.clear(); // Close() below must end the run, not start a new attempt
        if (manager_) {
            manager_->Close();
            Expect(clock_.PendingTimers() == 0, "timers left after Close:", QString::number(clock_.PendingTimers()));
            CheckNoLiveLink("a socket left open after Close");
            manager_.reset();
        }
        Expect(clock_.PendingTimers() == 0, "timers left after destruction");
        CheckNoLiveLink("a socket left open after destruction");
    }

    void Run(const QStringList& lines) {
        int count = 0;
        for (const QString& line : lines) {
            if (++count > kMaxLines || clock_.NowMs() > kTimeBudgetMs)
                return;
            if (line.isEmpty())
                continue;
            if (line.startsWith(u'#'))
                Control(line);
            else
                Frame(line);
            CheckState();
        }
    }

private:
    // ---- the client under test

    void CreateManager() {
        connected_ = false;
        version_ = options_.version;
        timeoutMs_ = options_.timeoutMs;
        limit_ = options_.maxIncomingBytes;
        manager_ = std::make_unique<Manager>(QStringLiteral("http://127.0.0.1:3000"), options_, [this] {
            links_.push_back(std::make_shared<Link>());
            links_.back()->version = version_;
            links_.back()->createdMs = clock_.NowMs();
            return std::make_unique<LinkTransport>(links_.back());
        });
        Bind();
    }

    // The handlers, registered as the app does (it also clears and registers them again).
    void Bind() {
        Manager& m = *manager_;
        m.On(QStringLiteral("connect"), [this](const QJsonArray&) {
            OnConnect();
            RunArmed(QStringLiteral("connect"));
        });
        m.On(QStringLiteral("disconnect"), [this](const QJsonArray& args) {
            Expect(connected_, "disconnect without connect");
            Expect(args.size() == 1 && args.first().isString(), "disconnect without a reason");
            connected_ = false;
            RunArmed(QStringLiteral("disconnect"));
        });
        m.On(QStringLiteral("connect_error"), [this](const QJsonArray&) {
            OnConnectError();
            RunArmed(QStringLiteral("connect_error"));
        });
        // "reconnect" only counts: closing inside it would end a session whose "connect"
        // never came.
        m.On(QStringLiteral("reconnect"), [this](const QJsonArray&) { ++sink_; });
        for (const char* event :
             {"connecting", "reconnect_attempt", "reconnecting", "reconnect_error", "reconnect_failed"}) {
            const QString name = QString::fromLatin1(event);
            m.On(name, [this, name](const QJsonArray&) { RunArmed(name); });
        }
        m.On(QStringLiteral("push"), [this](const QJsonArray& args) { pushes_.append(QJsonValue(args)); });
        for (const char* action : {"close", "destroy", "reopen", "emit", "rebind"}) {
            const QString name = QString::fromLatin1(action);
            m.On(name, [this, name](const QJsonArray& args) { Perform(name, args); });
        }
        // ["arm", event, action]: `action` runs inside the next delivery of `event`, so it
        // also runs from inside timers (open timeout, reconnection delay, heartbeat).
        m.On(QStringLiteral("arm"), [this](const QJsonArray& args) {
            armedEvent_ = args.at(0).toString();
            armedAction_ = args.at(1).toString();
        });
    }

    void RunArmed(const QString& event) {
        if (armedEvent_.isEmpty() || event != armedEvent_)
            return;
        armedEvent_.clear();
        Perform(armedAction_, {});
    }

    // What a handler does to the manager delivering to it. Any of these may end the
    // delivery; nothing of the manager is touched afterwards.
    void Perform(const QString& action, const QJsonArray& args) {
        if (action == u"close") {
            manager_->Close();
        } else if (action == u"destroy") {
            manager_.reset();
        } else if (action == u"open") {
            manager_->Open();
        } else if (action == u"reopen") {
            manager_->Close();
            if (manager_) // an armed handler may have destroyed it on "disconnect"
                manager_->Open();
        } else if (action == u"emit") {
            (void)manager_->Emit(QStringLiteral("echo"), args);
        } else if (action == u"rebind") {
            manager_->OffAll();
            Bind();
        }
    }

    void OnConnect() {
        Expect(!connected_, "connect twice without disconnect");
        connected_ = true;
        Expect(manager_->IsOpen(), "connect while not open");
        // What the app does on every connect: log in again.
        const bool sent =
            manager_->Emit(QStringLiteral("rpc"), QJsonObject{{QStringLiteral("f"), QStringLiteral("login")}});
        const auto& link = *links_.back();
        Expect(sent || !link.handshake || link.handshake->maxPayload < 1000, "emit refused right after connect");
    }

    // A refusal (44) may only end an attempt, never a connected session (that ends with
    // "disconnect").
    void OnConnectError() { Expect(!connected_, "connect_error ended a connected session without disconnect"); }

    std::shared_ptr<Link> LiveLink() const {
        if (!links_.empty() && links_.back()->Live())
            return links_.back();
        return nullptr;
    }

    // Gives the client what it needs to have a connection up: a Manager, Open(), or the
    // time to wait out its reconnection delay.
    std::shared_ptr<Link> EnsureLink() {
        if (!manager_) {
            CreateManager();
            manager_->Open();
        }
        for (int i = 0; i < 200 && manager_ && !LiveLink(); ++i) {
            switch (manager_->State()) {
            case ManagerState::Initial:
            case ManagerState::Closed:
                manager_->Open();
                break;
            case ManagerState::Reconnecting:
                Advance(100);
                break;
            case ManagerState::Opening:
            case ManagerState::Open:
                Broken("connecting or open without a socket");
            }
        }
        auto link = LiveLink();
        if (link && !link->accepted) {
            link->accepted = true;
            link->listener->OnTransportOpen();
        }
        return LiveLink();
    }

    // ---- input lines

    void Frame(const QString& frame) {
        const auto link = EnsureLink();
        if (!link)
            return;
        const bool unreadable = Unreadable(*link, frame);
        const auto push = link->handshake && manager_->IsOpen() ? PushArgs(frame) : std::nullopt;
        const auto handshake = frame.startsWith(u'0') ? Handshake::Parse(QStringView(frame).mid(1)) : std::nullopt;
        const qsizetype sentBefore = link->sent.size();
        const std::int64_t now = clock_.NowMs();
        if (handshake && !link->handshake) {
            // Before delivery: the client answers the open packet from inside it.
            link->handshake = handshake;
            link->lastServerPingMs = link->lastPingEventMs = now;
        }
        pushes_ = {};

        const QByteArray bytes = frame.toUtf8();
        link->listener->OnTransportText(bytes);

        if (unreadable || bytes.size() > limit_) {
            Expect(!link->Live(), "connection kept after an unreadable frame:", frame.left(200));
            return;
        }
        if (push)
            Expect(pushes_ == QJsonArray{QJsonValue(*push)},
                   "push not delivered once with its arguments:", frame.left(200));
        if (IsHeartbeatOrNoop(frame))
            Expect(link->Live(), "connection ended by a heartbeat frame:", frame.left(200));
        if (!link->Live())
            return;
        if (frame.startsWith(u'2')) {
            Expect(link->sent.size() == sentBefore + 1 && link->sent.last() == QStringLiteral("3") + frame.mid(1),
                   "ping not answered by its pong:", frame.left(200));
            link->lastServerPingMs = now;
        }
        if (frame.startsWith(u'3') && link->clientPingOutstanding) {
            link->clientPingOutstanding = false;
            link->lastPingEventMs = now;
        }
        Advance(kStepMs);
    }

    void Control(const QString& line) {
        const QStringList words = line.mid(1).split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty())
            return;
        const QString& cmd = words.first();
        const qint64 n = words.size() > 1 ? std::clamp<qint64>(words[1].toLongLong(), 0, 1 << 24) : 0;
        if (cmd == u"v3") {
            options_.version = EngineVersion::V3;
        } else if (cmd == u"v4") {
            options_.version = EngineVersion::V4;
        } else if (cmd == u"limit") {
            options_.maxIncomingBytes = std::max<qint64>(n, 1);
        } else if (cmd == u"attempts") {
            options_.reconnectionAttempts = static_cast<int>(n);
        } else if (cmd == u"noreconnect") {
            options_.reconnection = false;
        } else if (cmd == u"timeout") {
            options_.timeoutMs = static_cast<int>(std::clamp<qint64>(n, 1, 600000));
        } else if (cmd == u"wait") {
            Advance(static_cast<int>(std::min<qint64>(n, kMaxWaitMs)));
        } else if (cmd == u"drop" || cmd == u"error") {
            if (const auto link = EnsureLink()) {
                auto* listener = std::exchange(link->listener, nullptr);
                listener->OnTransportClosed(cmd == u"error", QStringLiteral("dropped"));
            }
        } else if (cmd == u"close" && manager_) {
            manager_->Close();
        } else if (cmd == u"open" && manager_) {
            manager_->Open();
        } else if (cmd == u"destroy") {
            manager_.reset();
        } else if (cmd == u"emit" && manager_) {
            (void)manager_->Emit(QStringLiteral("rpc"), QJsonObject{{QStringLiteral("f"), QStringLiteral("ping")}});
        }
    }

    void Advance(int ms) {
        clock_.Advance(ms);
        CheckDeadlines();
    }

    // ---- invariants

    void CheckNoLiveLink(const char* what) {
        for (const auto& link : links_)
            Expect(!link->Live(), what);
    }

    void CheckState() {
        if (!manager_) {
            Expect(clock_.PendingTimers() == 0, "timers left by a destroyed manager");
            CheckNoLiveLink("a socket left open by a destroyed manager");
            return;
        }
        const std::size_t timers = clock_.PendingTimers();
        Expect(timers <= kMaxTimers, "too many timers:", QString::number(timers));
        Expect(manager_->IsOpen() == connected_, "IsOpen() disagrees with connect/disconnect");
        for (std::size_t i = 0; i + 1 < links_.size(); ++i)
            Expect(!links_[i]->Live(), "an earlier socket is still open");
        switch (manager_->State()) {
        case ManagerState::Initial:
        case ManagerState::Closed:
            Expect(timers == 0, "timers running while closed:", QString::number(timers));
            Expect(!LiveLink(), "a socket open while closed");
            break;
        case ManagerState::Reconnecting:
            Expect(timers == 1, "waiting to reconnect without exactly one timer:", QString::number(timers));
            Expect(!LiveLink(), "a socket open while waiting to reconnect");
            break;
        case ManagerState::Opening:
        case ManagerState::Open:
            Expect(LiveLink() != nullptr, "connecting or open without a socket");
            Expect(timers >= 1, "a connection without a timer watching it");
            break;
        }
    }

    void CheckDeadlines() {
        const auto link = LiveLink();
        if (!link || !manager_)
            return;
        const std::int64_t now = clock_.NowMs();
        if (manager_->State() == ManagerState::Opening)
            Expect(now - link->createdMs <= timeoutMs_, "attempt outlived its timeout");
        if (!link->handshake)
            return;
        const Handshake& h = *link->handshake;
        if (version_ == EngineVersion::V4) {
            Expect(now - link->lastServerPingMs <= h.pingIntervalMs + h.pingTimeoutMs,
                   "connection kept without a ping from the server");
            return;
        }
        if (link->clientPingOutstanding)
            Expect(now - link->clientPingMs <= h.pingTimeoutMs, "connection kept without a pong");
        else
            Expect(now - link->lastPingEventMs <= h.pingIntervalMs, "client stopped pinging");
    }

    VirtualScheduler clock_;
    Scheduler::Scope scope_{clock_};
    ManagerOptions options_;
    std::uint32_t randomState_ = 1;
    EngineVersion version_ = EngineVersion::V4;
    int timeoutMs_ = 0;
    qint64 limit_ = 0;
    std::vector<std::shared_ptr<Link>> links_;
    std::unique_ptr<Manager> manager_;
    bool connected_ = false;
    QString armedEvent_;
    QString armedAction_;
    QJsonArray pushes_;
    std::uint64_t sink_ = 0;
};

} // namespace
} // namespace brivane::socketio

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const bool ready = (brivane::_::SetLogSink(&brivane::socketio::CheckLogLine), true);
    (void)ready;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    brivane::socketio::Harness harness;
    harness.Run(text.split(u'\n'));
    return 0;
}
