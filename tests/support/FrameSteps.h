#pragma once

#include "core/VirtualScheduler.h"

#include <cstdint>

namespace brivane::test {

/// Runs exactly `n` more frame steps of `clock`. (VirtualScheduler::AdvanceFrames rounds the
/// current frame down, so right after a frame whose time is not a whole microsecond it
/// runs one step too few; this counts from the frame last reached instead.)
inline void Frames(VirtualScheduler& clock, int n) {
    constexpr std::int64_t usPerSecond = 1000000;
    const auto frameUs = [](std::int64_t k) { return k * usPerSecond / Scheduler::kFramesPerSecond; };
    std::int64_t current = clock.NowUs() * Scheduler::kFramesPerSecond / usPerSecond;
    while (frameUs(current + 1) <= clock.NowUs())
        ++current;
    const std::int64_t targetUs = frameUs(current + n);
    clock.Advance(static_cast<int>((targetUs - clock.NowUs() + 999) / 1000));
}

} // namespace brivane::test
