#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

namespace brivane::bench {

class UiBenchTable;

/// What a table cost while the event loop ran for a span with nothing arriving.
struct IdleReport {
    double spanMs = 0;
    double processCpuMs = 0;    ///< user + system time of every thread of the process
    double mainThreadCpuMs = 0; ///< user + system time of the UI thread
    std::int64_t frameSteps = 0;
    int renders = 0; ///< frames the window's scene graph rendered
    int wakeups = 0; ///< times the UI thread's event loop woke up
    std::map<std::string, std::int64_t> runsBySubscriber;
    std::map<std::string, int> subscribersAfter; ///< frame subscriptions still alive at the end
    bool frameLoopRunningAfter = false;
    int tweensAfter = 0; ///< tweens alive at the end (running or paused)
};

/// Runs a table's event loop for a fixed span and reports its CPU time and frame work.
class UiBenchIdle {
public:
    static IdleReport Measure(UiBenchTable& table, int spanMs);
    /// The report in a few lines; every frame subscriber by name.
    static void Print(const char* title, const IdleReport& report, std::FILE* out);
};

} // namespace brivane::bench
