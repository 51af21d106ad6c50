/*
 * Measures what a table costs while its event loop runs for a given span, and prints the result.
 * Measure hooks two signal counters, reads CPU time on either side of UiBenchTable::Run, then
 * copies the end state of the clock and the shared tween engine into an IdleReport. Print works
 * from that report alone.
 */
#include "UiBenchIdle.h"

#include "UiBenchTable.h"
#include "ui/tween/TweenEngine.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>

#include <sys/resource.h>

namespace brivane::bench {

namespace {

double CpuMs(int who) {
    rusage usage{};
    getrusage(who, &usage);
    // Both parts become milliseconds: 1 s and 500000 µs give 1000 + 500 = 1500.
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

} // namespace

IdleReport UiBenchIdle::Measure(UiBenchTable& table, int spanMs) {
    IdleReport report;
    UiBenchClock& clock = table.Clock();
    clock.ResetCounts();
    const QMetaObject::Connection rendered =
        QObject::connect(&table.Window(), &QQuickWindow::afterRendering, [&report] { ++report.renders; });
    const QMetaObject::Connection woken = QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [&report] { ++report.wakeups; });
    const double processStart = CpuMs(RUSAGE_SELF);
    // RUSAGE_THREAD covers the calling thread alone, so Measure must be called on the UI thread.
    const double threadStart = CpuMs(RUSAGE_THREAD);
    QElapsedTimer span;
    span.start();
    table.Run(spanMs);
    report.spanMs = static_cast<double>(span.nsecsElapsed()) / 1e6;
    report.processCpuMs = CpuMs(RUSAGE_SELF) - processStart;
    report.mainThreadCpuMs = CpuMs(RUSAGE_THREAD) - threadStart;
    // Both lambdas hold a reference to the local report, so they must be disconnected before
    // Measure returns; a later signal could otherwise write to a dead object.
    QObject::disconnect(rendered);
    QObject::disconnect(woken);
    report.frameSteps = clock.Steps();
    report.runsBySubscriber = clock.RunsBySubscriber();
    report.subscribersAfter = clock.Subscribers();
    report.frameLoopRunningAfter = clock.FrameLoopRunning();
    report.tweensAfter = ui::TweenEngine::Shared().Count();
    return report;
}

void UiBenchIdle::Print(const char* title, const IdleReport& report, std::FILE* out) {
    std::fprintf(out, "\n%s: %.0f ms of event loop\n", title, report.spanMs);
    std::fprintf(out, "  CPU: %.1f ms for the process, %.1f ms on the UI thread\n", report.processCpuMs,
                 report.mainThreadCpuMs);
    std::fprintf(out, "  frame steps: %lld; window renders: %d; event-loop wake-ups: %d\n",
                 static_cast<long long>(report.frameSteps), report.renders, report.wakeups);
    // std::map iterates in key order, so subscribers print sorted by name; an empty map prints no
    // line.
    for (const auto& [name, runs] : report.runsBySubscriber)
        std::fprintf(out, "  ran %lld times: %s\n", static_cast<long long>(runs), name.c_str());
    for (const auto& [name, count] : report.subscribersAfter)
        std::fprintf(out, "  still subscribed (%d): %s\n", count, name.c_str());
    std::fprintf(out, "  at the end: frame loop %s, %d tweens alive\n",
                 report.frameLoopRunningAfter ? "running" : "stopped", report.tweensAfter);
}

} // namespace brivane::bench
