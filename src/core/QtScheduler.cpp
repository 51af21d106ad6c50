#include "core/QtScheduler.h"

#include <QElapsedTimer>
#include <QTimer>

#include <map>
#include <vector>

namespace brivane {

namespace {
constexpr int kMaxCatchUpSteps = 4;
constexpr std::int64_t kStepNs = 1000000000LL / Scheduler::kFramesPerSecond;
} // namespace

struct QtScheduler::State {
    QElapsedTimer clock;
    std::map<std::uint64_t, QTimer*> timers;
    std::map<std::uint64_t, std::shared_ptr<FrameCallback>> frames;
    std::uint64_t nextId = 1;
    QTimer frameTimer;
    std::int64_t lastFrameNs = 0;
    std::int64_t carryNs = 0;

    void RemoveTimer(std::uint64_t id) {
        auto it = timers.find(id);
        if (it == timers.end())
            return;
        it->second->stop();
        // May be inside this timer's own timeout handler: delete later, never now.
        it->second->deleteLater();
        timers.erase(it);
    }

    void StartFrames() {
        if (frameTimer.isActive())
            return;
        lastFrameNs = clock.nsecsElapsed();
        carryNs = 0;
        frameTimer.start();
    }

    void StopFramesWhenIdle() {
        if (frames.empty())
            frameTimer.stop();
    }

    void Tick() {
        const std::int64_t now = clock.nsecsElapsed();
        carryNs += now - lastFrameNs;
        lastFrameNs = now;
        int steps = 0;
        while (carryNs >= kStepNs && steps < kMaxCatchUpSteps) {
            carryNs -= kStepNs;
            ++steps;
            RunFrameStep();
        }
        if (steps == kMaxCatchUpSteps)
            carryNs = 0; // after a long stall, drop the backlog instead of spiralling
        StopFramesWhenIdle();
    }

    void RunFrameStep() {
        std::vector<std::pair<std::uint64_t, std::shared_ptr<FrameCallback>>> snapshot(frames.begin(), frames.end());
        for (auto& [id, cb] : snapshot) {
            if (frames.count(id))
                (*cb)(Scheduler::kFrameStep);
        }
    }
};

QtScheduler::QtScheduler() : state_(std::make_shared<State>()) {
    state_->clock.start();
    state_->frameTimer.setTimerType(Qt::PreciseTimer);
    state_->frameTimer.setInterval(1000 / kFramesPerSecond);
    QObject::connect(&state_->frameTimer, &QTimer::timeout, &state_->frameTimer, [s = state_.get()] { s->Tick(); });
}

QtScheduler::~QtScheduler() {
    for (auto& [id, timer] : state_->timers)
        delete timer;
    state_->timers.clear();
}

Disposable QtScheduler::StartTimer(int ms, bool repeat, Callback cb) {
    auto* timer = new QTimer();
    timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(!repeat);
    timer->setInterval(std::max(ms, 0));
    const auto id = state_->nextId++;
    state_->timers.emplace(id, timer);
    auto shared = std::make_shared<Callback>(std::move(cb));
    std::weak_ptr<State> weak = state_;
    QObject::connect(timer, &QTimer::timeout, timer, [weak, id, repeat, shared] {
        auto s = weak.lock();
        if (!s)
            return;
        if (!repeat)
            s->RemoveTimer(id);
        (*shared)();
    });
    timer->start();
    return Disposable([weak, id] {
        if (auto s = weak.lock())
            s->RemoveTimer(id);
    });
}

Disposable QtScheduler::After(int ms, Callback cb) {
    return StartTimer(ms, false, std::move(cb));
}

Disposable QtScheduler::Every(int ms, Callback cb) {
    return StartTimer(std::max(ms, 1), true, std::move(cb));
}

Disposable QtScheduler::OnFrame(FrameCallback cb) {
    const auto id = state_->nextId++;
    state_->frames.emplace(id, std::make_shared<FrameCallback>(std::move(cb)));
    state_->StartFrames();
    return Disposable([weak = std::weak_ptr<State>(state_), id] {
        if (auto s = weak.lock())
            s->frames.erase(id); // the loop stops itself at its next tick when idle
    });
}

std::int64_t QtScheduler::NowMs() const {
    return state_->clock.elapsed();
}

bool QtScheduler::FrameLoopRunning() const {
    return state_->frameTimer.isActive();
}

} // namespace brivane
