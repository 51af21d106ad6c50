#include "host/Instances.h"

#include "core/QtScheduler.h"

namespace brivane {

Instances::Instances(Options options)
    : ownClock_(options.scheduler ? nullptr : std::make_unique<QtScheduler>()),
      scheduler_(options.scheduler ? options.scheduler : ownClock_.get()), schedulerScope_(*scheduler_),
      commander_(std::move(options.commander)) {
    // The reducers look the sound player up when they play, the REST client and the session
    // owner are looked up when used: installing them after the room state is soon enough.
    if (options.rest) {
        http_.emplace();
        httpScope_.emplace(*http_);
    }
    commanderLink_ = commander_.Follow(bus_);
    if (options.sockets) {
        owner_.emplace(std::move(options.sockets));
        ownerScope_.emplace(*owner_);
    }
}

Instances::~Instances() = default;

Instances::Options Instances::Offline(Scheduler& clock) {
    Options options;
    options.scheduler = &clock;
    options.rest = false;
    return options;
}

} // namespace brivane
