/*
 * Runs timers and fixed frame steps from Qt's event loop. One-shot and repeating callbacks become
 * Qt timer ids on a single QObject, which maps each timer event back to its callback. Frame
 * callbacks share one QTimer whose ticks turn measured time into whole steps; the first
 * subscription starts it and a tick that finds no subscriber left stops it. The returned
 * Disposables hold the state weakly, so disposing after the scheduler is gone does nothing.
 */
#include "core/QtScheduler.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QTimerEvent>

#include <map>
#include <vector>

namespace brivane {

namespace {
constexpr int kMaxCatchUpSteps = 4;
constexpr std::int64_t kStepNs = 1000000000LL / Scheduler::kFramesPerSecond;
} // namespace

// Every After/Every timer is a timer id of this one object: starting and stopping one allocates
// no QTimer, and a stopped timer needs no deferred delete (each was an extra wake-up of the loop).
class TimerHost final : public QObject {
public:
    struct Entry {
        int qtId = 0;
        bool repeat = false;
        std::shared_ptr<Scheduler::Callback> callback;
    };

    std::uint64_t Start(std::uint64_t id, int ms, bool repeat, Scheduler::Callback cb) {
        const int qtId = startTimer(ms, Qt::PreciseTimer);
        // Qt gives 0 when it can't start a timer. Nothing is stored then, and the 0 handed back
        // matches no entry, since ids begin at 1.
        if (qtId == 0)
            return 0;
        entries_.emplace(id, Entry{qtId, repeat, std::make_shared<Scheduler::Callback>(std::move(cb))});
        byQtId_.emplace(qtId, id);
        return id;
    }

    void Stop(std::uint64_t id) {
        const auto it = entries_.find(id);
        if (it == entries_.end())
            return;
        killTimer(it->second.qtId);
        byQtId_.erase(it->second.qtId);
        entries_.erase(it);
    }

protected:
    void timerEvent(QTimerEvent* event) override {
        const auto found = byQtId_.find(event->timerId());
        if (found == byQtId_.end())
            return;
        const auto entry = entries_.find(found->second);
        // Held here: the callback may stop its own timer, or start others.
        const std::shared_ptr<Scheduler::Callback> callback = entry->second.callback;
        // A one-shot leaves both maps before its callback runs, so disposing it from inside finds
        // nothing. Stop invalidates both iterators; only the held callback is used afterwards.
        if (!entry->second.repeat)
            Stop(found->second);
        (*callback)();
    }

private:
    std::map<std::uint64_t, Entry> entries_;
    std::map<int, std::uint64_t> byQtId_;
};

struct QtScheduler::State {
    QElapsedTimer clock;
    TimerHost timers;
    std::map<std::uint64_t, std::shared_ptr<FrameCallback>> frames;
    std::uint64_t nextId = 1;
    QTimer frameTimer;
    std::int64_t lastFrameNs = 0;
    std::int64_t carryNs = 0;

    void StartFrames() {
        if (frameTimer.isActive())
            return;
        // Restarting from the current time keeps the idle period from counting as backlog.
        lastFrameNs = clock.nsecsElapsed();
        carryNs = 0;
        frameTimer.start();
    }

    void StopFramesWhenIdle() {
        if (frames.empty())
            frameTimer.stop();
    }

    // The timer fires every 16 ms but a step lasts 16,666,666 ns, so a tick may run no step: after
    // 16 ms none is due, after 32 ms one runs and 15,333,334 ns carry over. A 100 ms stall runs
    // four steps and drops the remaining 33 ms.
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
        // Callbacks added during a step wait for the next one; those removed during it fail the
        // lookup below and are skipped.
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

QtScheduler::~QtScheduler() = default;

Disposable QtScheduler::StartTimer(int ms, bool repeat, Callback cb) {
    const auto id = state_->timers.Start(state_->nextId++, std::max(ms, 0), repeat, std::move(cb));
    return Disposable([weak = std::weak_ptr<State>(state_), id] {
        if (auto s = weak.lock())
            s->timers.Stop(id);
    });
}

Disposable QtScheduler::After(int ms, Callback cb) {
    return StartTimer(ms, false, std::move(cb));
}

Disposable QtScheduler::Every(int ms, Callback cb) {
    // At least 1 ms, because a repeating zero timer would fire on every turn of the loop.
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
