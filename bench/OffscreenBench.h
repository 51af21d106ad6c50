#pragma once

// What the view benchmarks share around their cases: the offscreen set-up before the
// application, and the registration of a case that times its own iterations.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QtGlobal>

#include <utility>

namespace brivane::bench {

/// Before the application is made: the frames are drawn in software into an offscreen
/// window, the same figures on any machine with or without a display or GPU. False when an
/// argument is not the benchmark library's.
inline bool StartOffscreen(int& argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    benchmark::Initialize(&argc, argv);
    return !benchmark::ReportUnrecognizedArguments(argc, argv);
}

/// A case of `iterations` whose each iteration gives its own time (`SetIterationTime`), in ms.
template <typename Case> void RegisterManualTime(const char* name, int iterations, Case&& run) {
    benchmark::RegisterBenchmark(name, std::forward<Case>(run))
        ->Iterations(iterations)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace brivane::bench
