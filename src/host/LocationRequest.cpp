/*
 * Runs one location request as a race between a valid reading, a source error and a budget counted
 * down by the frame clock. Whichever reaches Pending::End first stops the source and runs its
 * callback; the others then find the request ended. The returned handle keeps the shared state
 * alive, while the signal handlers and the frame hook hold only weak references to it.
 */
#include "host/LocationRequest.h"

#include "core/Log.h"
#include "core/Scheduler.h"

namespace brivane {

namespace {

// The state of one request, shared by its signal handlers, its frame hook and its handle.
struct Pending {
    std::unique_ptr<QGeoPositionInfoSource> source;
    LocationRequest::Success success;
    LocationRequest::Fail fail;
    Disposable frames;
    double budget = LocationRequest::kBudgetSeconds;
    bool ended = false;

    // Cancelling calls this directly, so a cancelled request reports neither success nor failure.
    // The first call gives up the source, so a second finds nothing to stop.
    void Stop() {
        ended = true;
        frames.Dispose();
        if (!source)
            return;
        // Disconnected before stopping, so nothing the source emits while it stops reaches the
        // handlers.
        source->disconnect();
        source->stopUpdates();
        // Later: this may run inside one of the source's own signals.
        source.release()->deleteLater();
    }

    // Stops everything first, so the callback may start a new request or drop the handle.
    void End(const std::function<void()>& report) {
        if (ended)
            return;
        Stop();
        report();
    }
};

} // namespace

Disposable LocationRequest::Start(std::unique_ptr<QGeoPositionInfoSource> source, Success success, Fail fail) {
    if (!source || source->supportedPositioningMethods() == QGeoPositionInfoSource::NoPositioningMethods) {
        _::Log(QStringLiteral("Brivane: 定位服务不可用"));
        // Here the callback runs before Start returns, so the caller does not have a handle yet.
        if (fail)
            fail();
        return {};
    }
    auto p = std::make_shared<Pending>();
    p->source = std::move(source);
    p->success = std::move(success);
    p->fail = std::move(fail);
    // The state owns the source, whose connections own the handlers: a strong reference in them
    // would form a cycle.
    std::weak_ptr<Pending> weak = p;
    auto failed = [weak] {
        if (auto q = weak.lock())
            q->End([q] {
                if (q->fail)
                    q->fail();
            });
    };

    QObject::connect(p->source.get(), &QGeoPositionInfoSource::positionUpdated, [weak](const QGeoPositionInfo& info) {
        auto q = weak.lock();
        // An invalid reading does not end the request; it goes on waiting for a valid one within
        // the budget.
        if (!q || !info.isValid())
            return;
        const auto c = info.coordinate();
        const std::array<float, 2> lonLat{static_cast<float>(c.longitude()), static_cast<float>(c.latitude())};
        q->End([q, lonLat] {
            if (q->success)
                q->success(lonLat);
        });
    });
    QObject::connect(p->source.get(), &QGeoPositionInfoSource::errorOccurred,
                     [failed](QGeoPositionInfoSource::Error error) {
                         _::Log(QStringLiteral("Brivane: 定位失败 %1").arg(static_cast<int>(error)));
                         failed();
                     });
    p->frames = Scheduler::Shared().OnFrame([weak, failed](double step) {
        auto q = weak.lock();
        if (!q)
            return;
        q->budget -= step;
        // The tolerance absorbs rounding: 180 steps of 1/60 s may leave a tiny remainder of the 3
        // seconds, which would otherwise cost one more frame.
        if (q->budget <= 1e-9)
            failed();
    });
    // Started last, so a reading or error emitted at once already finds its handlers.
    p->source->startUpdates();
    return Disposable([p] { p->Stop(); });
}

} // namespace brivane
