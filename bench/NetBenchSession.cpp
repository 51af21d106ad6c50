/*
 * Times calls and push bursts through the shared Connect object, with the event bus delivering
 * pushes to subscribers. Each operation installs its handlers, emits a request and enters Run,
 * whose local event loop ends when a handler calls Wake or the guard expires. Enter comes first,
 * as it sets the domain, session id and room that the connection starts from. Only one Run may be
 * active, because loop_ holds a single loop.
 */
#include "NetBenchSession.h"

#include "core/CShapeExtensions.h"
#include "core/DisposableGroup.h"
#include "net/SocketIoSocket.h"

#include <QEventLoop>

#include <chrono>
#include <memory>

using namespace brivane::CShapeExtensions;

namespace brivane::bench {

namespace {

using Clock = std::chrono::steady_clock;

double MicrosSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
}

// A player action without arguments: the smallest call the table makes on every turn.
const QJsonObject kCall{{"f", "check"}};

Instances::Options SessionOnly() {
    Instances::Options options;
    // Fixes Engine.IO version 4, the same protocol the raw client asks for with EIO=4.
    options.sockets = [](const QUrl& url) { return SocketIoSocket::Create(url, socketio::EngineVersion::V4); };
    options.rest = false;
    return options;
}

} // namespace

NetBenchSession::NetBenchSession() : instances_(SessionOnly()) {}

NetBenchSession::~NetBenchSession() = default;

bool NetBenchSession::Run(int guardMs) {
    QEventLoop loop;
    loop_ = &loop;
    bool expired = false;
    // Declared after the loop and the flag it refers to, so it is destroyed before them.
    const Disposable guard = Scheduler::Shared().After(guardMs, [&] {
        expired = true;
        loop.quit();
    });
    loop.exec();
    loop_ = nullptr;
    // True means only that something woke the loop, perhaps an error handler, so callers also
    // check their own flag or count.
    return !expired;
}

void NetBenchSession::Wake() {
    // Does nothing outside Run, so a handler that fires late cannot quit a loop that is gone.
    if (loop_)
        loop_->quit();
}

bool NetBenchSession::Enter(const QString& serverBase, int guardMs) {
    instances_.Session().Domain = serverBase;
    data_.Sid = QStringLiteral("bench-sid");
    data_.Room.Set(QStringLiteral("bench-room"));
    bool entered = false;
    // Subscribed before Setup, so that the event cannot arrive unseen.
    const Disposable sub = bus_.Look.Subscribe([&](const RxData&) {
        entered = true;
        Wake();
    });
    Connect::Setup();
    return Run(guardMs) && entered;
}

std::vector<double> NetBenchSession::RoundTrips(int count, int guardMs) {
    // Shared with the handlers: a call still pending after the guard must not touch this frame.
    struct Chain {
        std::vector<double> samples;
        std::function<void()> next;
    };
    auto chain = std::make_shared<Chain>();
    chain->samples.reserve(static_cast<std::size_t>(count));
    // The handlers hold the chain weakly: `next` is stored in the chain, and a strong pointer
    // inside it would keep the chain alive forever.
    std::weak_ptr<Chain> weak = chain;
    chain->next = [this, weak, count] {
        const auto t0 = Clock::now();
        Connect::Shared().Emit(kCall, Connect::AnswerHandler([this, weak, count, t0](const QJsonObject&, int) {
                                   // The time is taken before any bookkeeping, so the lock and the
                                   // push_back are not part of the sample.
                                   const double us = MicrosSince(t0);
                                   auto c = weak.lock();
                                   if (!c)
                                       return;
                                   c->samples.push_back(us);
                                   // With a count of 3, the first and second answers each send the
                                   // next call and the third wakes the loop.
                                   if (static_cast<int>(c->samples.size()) < count)
                                       c->next();
                                   else
                                       Wake();
                               }),
                               [this, weak] {
                                   // An error ends the chain early, and the caller sees fewer
                                   // samples than it asked for.
                                   if (weak.lock())
                                       Wake();
                               });
    };
    if (count > 0) {
        chain->next();
        Run(guardMs);
    }
    // The chain dies on return, so an answer arriving later fails to lock it and is dropped.
    return std::move(chain->samples);
}

// Both the answer and an error end the wait, but only the answer sets the flag, so an error
// returns false without waiting for the guard.
bool NetBenchSession::Prepare(const QJsonObject& args, int guardMs) {
    bool answered = false;
    Connect::Shared().Emit(QJsonObject{{"f", "push_prepare"}, {"args", args}},
                           Connect::AnswerHandler([&](const QJsonObject&, int) {
                               answered = true;
                               Wake();
                           }),
                           [this] { Wake(); });
    return Run(guardMs) && answered;
}

std::optional<double> NetBenchSession::Burst(const PushStream& stream, int count, int guardMs) {
    Subject<RxData>* subject = bus_.ForEvent(stream.event);
    const QJsonObject args{{"kind", stream.kind}, {"count", count}};
    // An unknown event is turned down before anything is sent to the server.
    if (!subject || !Prepare(args, guardMs))
        return std::nullopt;
    int received = 0;
    int hits = 0;
    Clock::time_point t0;
    Clock::time_point last;
    DisposableGroup subs;
    // Every subscriber compares each push with its own tag, s0, s1 and so on, so 8 subscribers
    // mean 8 field lookups per push.
    for (int k = 0; k < stream.subscribers; ++k) {
        const QString tag = QStringLiteral("s%1").arg(k);
        subs += subject->Subscribe([&hits, tag, field = stream.field](const RxData& d) {
            if (String(d.Data, field) == tag)
                ++hits;
        });
    }
    subs += subject->Subscribe([&](const RxData&) {
        if (++received < count)
            return;
        // Stamped in the handler, so that leaving the event loop is not timed.
        last = Clock::now();
        Wake();
    });
    t0 = Clock::now();
    // The handlers are empty because the pushes themselves show completion. The last argument is
    // one more than the guard in whole seconds: 60000 gives 61.
    Connect::Shared().Emit(QJsonObject{{"f", "push_stream"}, {"args", args}}, Connect::AnswerHandler{},
                           Connect::ErrorHandler{}, guardMs / 1000 + 1);
    if (!Run(guardMs) || received < count)
        return std::nullopt;
    // Adding the hits to a member gives the comparisons a result that outlasts the call.
    sink_ += hits;
    const double seconds = std::chrono::duration<double>(last - t0).count();
    // A span of zero yields no rate instead of a division by zero.
    return seconds > 0 ? std::optional<double>(count / seconds) : std::nullopt;
}

} // namespace brivane::bench
