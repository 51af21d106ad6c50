#pragma once

// The time of one step (a push, a scroll, a page's fill) and of the frame right after it,
// each; their sum is the iteration's manual time.

#include "UiBenchTable.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <algorithm>

namespace brivane::bench {

class StepThenFrame {
public:
    /// `stepCounter` names the step's share in the report ("push_ms", "step_ms").
    explicit StepThenFrame(const char* stepCounter) : stepCounter_(stepCounter) {}

    template <typename Step> void Measure(benchmark::State& state, UiBenchTable& table, Step&& step) {
        QElapsedTimer timer;
        timer.start();
        step();
        const double stepped = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        benchmark::DoNotOptimize(table.Grab());
        const double total = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        stepS_ += stepped;
        frameS_ += total - stepped;
        worstS_ = std::max(worstS_, total);
        state.SetIterationTime(total);
    }

    void Report(benchmark::State& state) const {
        const double n = static_cast<double>(state.iterations());
        if (n <= 0)
            return;
        state.counters[stepCounter_] = stepS_ * 1e3 / n;
        state.counters["frame_ms"] = frameS_ * 1e3 / n;
        state.counters["worst_ms"] = worstS_ * 1e3;
    }

private:
    const char* stepCounter_;
    double stepS_ = 0, frameS_ = 0, worstS_ = 0;
};

} // namespace brivane::bench
