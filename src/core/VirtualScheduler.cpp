/*
 * Simulates time in whole microseconds, moving only when a test advances it. Timers wait in a map
 * sorted by due time, and frame steps fall on instants computed from their index. Advancing
 * repeatedly picks the earliest timer or frame step up to the target, sets the clock to its
 * instant and runs it, then looks again, so work scheduled by a callback inside the window also
 * runs.
 */
#include "core/VirtualScheduler.h"

#include <limits>
#include <unordered_map>
#include <vector>

namespace brivane {

namespace {
constexpr std::int64_t kUsPerSecond = 1000000;

// Computed from the index rather than by adding a rounded step, so rounding never accumulates:
// frames 1, 2 and 3 fall at 16666, 33333 and 50000.
std::int64_t FrameTimeUs(std::int64_t index) {
    return index * kUsPerSecond / Scheduler::kFramesPerSecond;
}
} // namespace

struct VirtualScheduler::State {
    struct Key {
        std::int64_t dueUs;
        std::uint64_t seq;
        bool operator<(const Key& o) const { return dueUs != o.dueUs ? dueUs < o.dueUs : seq < o.seq; }
    };
    struct Timer {
        std::uint64_t id;
        std::int64_t periodUs; // 0 for one-shot
        std::shared_ptr<Callback> cb;
    };

    std::map<Key, Timer> timers;
    // Finds a timer's present place in the queue from its id, which stays the same while a
    // repeating timer's key changes with each run.
    std::unordered_map<std::uint64_t, Key> keyOf;
    std::map<std::uint64_t, std::shared_ptr<FrameCallback>> frames;
    std::uint64_t nextSeq = 1;
    std::int64_t lastFrameRun = 0;

    // An id of 0 asks for a new one, taken from the sequence number; a repeating timer passes its
    // own id so that its Disposable still finds it.
    std::uint64_t Insert(std::int64_t dueUs, std::int64_t periodUs, std::shared_ptr<Callback> cb,
                         std::uint64_t id = 0) {
        const Key key{dueUs, nextSeq++};
        if (id == 0)
            id = key.seq;
        timers.emplace(key, Timer{id, periodUs, std::move(cb)});
        keyOf[id] = key;
        return id;
    }

    void Remove(std::uint64_t id) {
        auto it = keyOf.find(id);
        if (it == keyOf.end())
            return;
        timers.erase(it->second);
        keyOf.erase(it);
    }
};

VirtualScheduler::VirtualScheduler() : state_(std::make_shared<State>()) {}

VirtualScheduler::~VirtualScheduler() = default;

Disposable VirtualScheduler::After(int ms, Callback cb) {
    const std::int64_t due = nowUs_ + std::max(ms, 0) * std::int64_t{1000};
    const auto id = state_->Insert(due, 0, std::make_shared<Callback>(std::move(cb)));
    return Disposable([weak = std::weak_ptr<State>(state_), id] {
        if (auto s = weak.lock())
            s->Remove(id);
    });
}

Disposable VirtualScheduler::Every(int ms, Callback cb) {
    const std::int64_t period = std::max(ms, 1) * std::int64_t{1000};
    const auto id = state_->Insert(nowUs_ + period, period, std::make_shared<Callback>(std::move(cb)));
    return Disposable([weak = std::weak_ptr<State>(state_), id] {
        if (auto s = weak.lock())
            s->Remove(id);
    });
}

Disposable VirtualScheduler::OnFrame(FrameCallback cb) {
    const auto id = state_->nextSeq++;
    state_->frames.emplace(id, std::make_shared<FrameCallback>(std::move(cb)));
    return Disposable([weak = std::weak_ptr<State>(state_), id] {
        if (auto s = weak.lock())
            s->frames.erase(id);
    });
}

std::int64_t VirtualScheduler::NowMs() const {
    return nowUs_ / 1000;
}

void VirtualScheduler::Advance(int ms) {
    AdvanceToUs(nowUs_ + std::max(ms, 0) * std::int64_t{1000});
}

void VirtualScheduler::AdvanceFrames(int frames) {
    // The last frame instant at or before now (frame times are rounded down to whole µs,
    // so the plain quotient can land one frame short).
    std::int64_t current = nowUs_ * kFramesPerSecond / kUsPerSecond;
    // At 16666 µs the quotient is 0 although frame 1 is due at exactly that time; this moves it to
    // 1, so advancing one frame ends at 33333.
    while (FrameTimeUs(current + 1) <= nowUs_)
        ++current;
    AdvanceToUs(FrameTimeUs(current + std::max(frames, 0)));
}

std::size_t VirtualScheduler::PendingTimers() const {
    return state_->timers.size();
}

std::size_t VirtualScheduler::FrameSubscribers() const {
    return state_->frames.size();
}

void VirtualScheduler::AdvanceToUs(std::int64_t targetUs) {
    // Hold the state: a callback may destroy disposables that point at it.
    auto keep = state_;
    while (RunNextDue(targetUs)) {
    }
    // The target can lie behind the clock, as when advancing zero frames from between two frames,
    // or after a callback has itself advanced further; time must not go back.
    nowUs_ = std::max(nowUs_, targetUs);
}

bool VirtualScheduler::RunNextDue(std::int64_t targetUs) {
    State& s = *state_;
    constexpr auto kNever = std::numeric_limits<std::int64_t>::max();
    const std::int64_t timerDue = s.timers.empty() ? kNever : s.timers.begin()->first.dueUs;

    std::int64_t frameIndex = s.lastFrameRun + 1;
    // Frames that passed without subscribers are skipped, not made up: the index becomes the first
    // frame at or after now. At 20000 µs that is frame 2, due at 33333.
    if (FrameTimeUs(frameIndex) < nowUs_)
        frameIndex = (nowUs_ * kFramesPerSecond + kUsPerSecond - 1) / kUsPerSecond;
    const std::int64_t frameDue = s.frames.empty() ? kNever : FrameTimeUs(frameIndex);

    if (std::min(timerDue, frameDue) > targetUs)
        return false;

    if (timerDue <= frameDue) {
        auto node = s.timers.extract(s.timers.begin());
        State::Timer timer = std::move(node.mapped());
        s.keyOf.erase(timer.id);
        nowUs_ = node.key().dueUs;
        // Queued again before the call, so the callback can dispose its own timer. The next run
        // counts from the due time, and its sequence number precedes that of anything the callback
        // schedules for the same instant.
        if (timer.periodUs > 0)
            s.Insert(nowUs_ + timer.periodUs, timer.periodUs, timer.cb, timer.id);
        auto cb = timer.cb; // survives its own disposal inside the call
        (*cb)();
        return true;
    }

    nowUs_ = frameDue;
    s.lastFrameRun = frameIndex;
    // As the callbacks may change the subscriptions, the step walks a copy: new ones start with
    // the next frame, removed ones are skipped.
    std::vector<std::pair<std::uint64_t, std::shared_ptr<FrameCallback>>> snapshot(s.frames.begin(), s.frames.end());
    for (auto& [id, cb] : snapshot) {
        if (state_->frames.count(id))
            (*cb)(kFrameStep);
    }
    return true;
}

} // namespace brivane
