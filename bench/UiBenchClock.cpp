/*
 * Passes timers and the time straight to the Qt scheduler, but collects frame callbacks in State
 * and runs them from one upstream subscription, counting as it goes. The first OnFrame opens that
 * subscription and disposing of the last subscriber closes it; a later OnFrame opens it anew.
 */
#include "UiBenchClock.h"

#include <cxxabi.h>

#include <cstdlib>
#include <vector>

namespace brivane::bench {

namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : mangled;
    // The demangler allocates its result with malloc; freeing null after a failure is harmless.
    std::free(readable);
    return name;
}

} // namespace

struct UiBenchClock::State {
    struct Subscriber {
        // Shared with the copy made in Step, so a callback that unsubscribes itself is not
        // destroyed while it runs.
        std::shared_ptr<FrameCallback> callback;
        std::string name;
    };

    // Ids only grow, so callbacks run in the order they subscribed.
    std::map<std::uint64_t, Subscriber> subscribers;
    std::uint64_t nextId = 1;
    std::int64_t steps = 0;
    std::map<std::string, std::int64_t> runs;
    /// The one subscription to the Qt scheduler's frame clock, while anybody is subscribed.
    Disposable upstream;

    void Step(double seconds) {
        ++steps;
        // A copy: callbacks subscribe and unsubscribe; new ones take their first step next time.
        const std::vector<std::pair<std::uint64_t, Subscriber>> snapshot(subscribers.begin(), subscribers.end());
        for (const auto& [id, subscriber] : snapshot) {
            // An earlier callback may have unsubscribed a later one: with ids 1, 2 and 3, if 1
            // disposes of 2, only 1 and 3 run.
            if (!subscribers.count(id))
                continue;
            ++runs[subscriber.name];
            (*subscriber.callback)(seconds);
        }
    }
};

UiBenchClock::UiBenchClock() : state_(std::make_shared<State>()) {}

UiBenchClock::~UiBenchClock() {
    // The upstream callback holds a bare pointer to State, so it must be cut off before State
    // goes.
    state_->upstream.Dispose();
}

Disposable UiBenchClock::After(int ms, Callback cb) {
    return qt_.After(ms, std::move(cb));
}

Disposable UiBenchClock::Every(int ms, Callback cb) {
    return qt_.Every(ms, std::move(cb));
}

Disposable UiBenchClock::OnFrame(FrameCallback cb) {
    const std::uint64_t id = state_->nextId++;
    // The type has to be read before cb is moved away below.
    std::string name = Demangle(cb.target_type().name());
    state_->subscribers.emplace(id, State::Subscriber{std::make_shared<FrameCallback>(std::move(cb)), std::move(name)});
    // Capturing the shared pointer here would make State own itself through upstream.
    if (!state_->upstream.IsActive())
        state_->upstream = qt_.OnFrame([s = state_.get()](double seconds) { s->Step(seconds); });
    // The weak pointer lets this be disposed of after the clock is gone, when it does nothing.
    return Disposable([weak = std::weak_ptr<State>(state_), id] {
        auto s = weak.lock();
        if (!s)
            return;
        s->subscribers.erase(id);
        // As the Qt scheduler does: the loop stops at its next tick once nobody is subscribed.
        if (s->subscribers.empty())
            s->upstream.Dispose();
    });
}

std::int64_t UiBenchClock::NowMs() const {
    return qt_.NowMs();
}

std::int64_t UiBenchClock::Steps() const {
    return state_->steps;
}

std::map<std::string, std::int64_t> UiBenchClock::RunsBySubscriber() const {
    return state_->runs;
}

std::map<std::string, int> UiBenchClock::Subscribers() const {
    std::map<std::string, int> alive;
    for (const auto& [id, subscriber] : state_->subscribers)
        ++alive[subscriber.name];
    return alive;
}

bool UiBenchClock::FrameLoopRunning() const {
    return qt_.FrameLoopRunning();
}

// Subscriptions stay; only the counts start again.
void UiBenchClock::ResetCounts() {
    state_->steps = 0;
    state_->runs.clear();
}

} // namespace brivane::bench
