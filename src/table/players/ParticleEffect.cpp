#include "table/players/ParticleEffect.h"

#include "core/Scheduler.h"

#include <cmath>

namespace brivane {

void ParticleEffect::Play(bool loop) {
    loop_ = loop;
    Burst();
}

void ParticleEffect::Burst() {
    playing_ = true;
    item_.Show();
    item_.SetProperty("running", true);
    end_ = Scheduler::Shared().After(BurstMs, [this] {
        if (loop_) {
            Burst();
            return;
        }
        Stop();
    });
}

void ParticleEffect::StepTo(double seconds) const {
    item_.SetProperty("phase", std::fmod(seconds * 1000, FlightMs) / FlightMs);
}

void ParticleEffect::Stop() {
    end_.Dispose();
    playing_ = false;
    loop_ = false;
    item_.SetProperty("running", false);
    item_.Hide();
}

} // namespace brivane
