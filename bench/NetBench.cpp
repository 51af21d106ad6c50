// Server-link benchmarks: a remote call's round trip through Connect::Emit, and push bursts
// through the dispatcher to the views' subscribers, over our Socket.IO client on the Qt event
// loop against a scripted socket.io server (node/rpcserver.js). Each is measured in turn with
// the plain socket.io-client loop in Node (node/reference.js) and with the raw floor (a bare
// TCP socket that parses nothing) against the same server, run after run (a call's floor by
// turns with ours within each run), so that each ratio compares runs made under the same load;
// the counters and the closing summary give the median ratio and its spread.

#include "BenchLogging.h"
#include "NetBenchRaw.h"
#include "NetBenchReference.h"
#include "NetBenchSession.h"
#include "NetBenchStreams.h"
#include "SyscallCounter.h"
#include "support/NodeProcess.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace brivane;
using namespace brivane::bench;

namespace {

constexpr int kPairs = 7;
constexpr int kCalls = 2000;
constexpr int kBlocks = 20; // of kCalls / kBlocks calls each, ours and the floor by turns
constexpr int kWarmupCalls = 500;
constexpr int kWarmupBurst = 2000;
constexpr int kEnterGuardMs = 15000;
constexpr int kRpcGuardMs = 120000;
constexpr int kBurstGuardMs = 60000;
constexpr int kReferenceGuardMs = 120000;

// One figure from each client, one run of each per iteration (ours, reference, raw floor).
struct Runs {
    std::vector<double> ours, reference, raw;
};

struct Spread {
    double median = 0, low = 0, high = 0;
};

Spread SpreadOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? Spread{} : Spread{Percentile(v, 0.5), v.front(), v.back()};
}

// Each run's ours / other; the runs where the other was not measured left out.
std::vector<double> Ratios(const std::vector<double>& ours, const std::vector<double>& other) {
    std::vector<double> r;
    for (std::size_t i = 0; i < ours.size() && i < other.size(); ++i)
        if (other[i] > 0)
            r.push_back(ours[i] / other[i]);
    return r;
}

void PrintRatio(const std::vector<double>& ratios) {
    const Spread s = SpreadOf(ratios);
    if (ratios.empty())
        std::fprintf(stderr, " %20s", "-");
    else
        std::fprintf(stderr, " %7.2f [%.2f-%.2f]", s.median, s.low, s.high);
}

// Every figure of the three clients side by side, printed once every benchmark has run.
class Summary {
public:
    /// `lowerIsBetter`: a latency (ours faster when the ratio is below 1), else a rate.
    void Add(const std::string& what, const Runs& runs, bool lowerIsBetter) {
        rows_.push_back({what, runs, lowerIsBetter});
    }

    void Print() const {
        std::fprintf(stderr,
                     "\nServer link (Qt %s): medians of interleaved runs; ratios: median [min-max] of the runs' own\n",
                     qVersion());
        std::fprintf(stderr, "%-26s %10s %10s %10s %20s %20s\n", "", "ours", "reference", "raw floor", "ours/reference",
                     "ours/raw floor");
        for (const Row& r : rows_) {
            std::fprintf(stderr, "%-26s %10.1f %10.1f %10.1f", r.what.c_str(), SpreadOf(r.runs.ours).median,
                         SpreadOf(r.runs.reference).median, SpreadOf(r.runs.raw).median);
            PrintRatio(Ratios(r.runs.ours, r.runs.reference));
            PrintRatio(Ratios(r.runs.ours, r.runs.raw));
            std::fprintf(stderr, "  (%s is better)\n", r.lowerIsBetter ? "lower" : "higher");
        }
    }

private:
    struct Row {
        std::string what;
        Runs runs;
        bool lowerIsBetter;
    };
    std::vector<Row> rows_;
};

void SetCounters(benchmark::State& state, const Runs& runs) {
    state.counters["ours"] = SpreadOf(runs.ours).median;
    state.counters["ref"] = SpreadOf(runs.reference).median;
    state.counters["raw"] = SpreadOf(runs.raw).median;
    const Spread vsRef = SpreadOf(Ratios(runs.ours, runs.reference));
    state.counters["ratio_ref"] = vsRef.median;
    state.counters["ratio_ref_min"] = vsRef.low;
    state.counters["ratio_ref_max"] = vsRef.high;
    state.counters["ratio_raw"] = SpreadOf(Ratios(runs.ours, runs.raw)).median;
}

double MedianOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return Percentile(v, 0.5);
}

struct Clients {
    NetBenchSession& session;
    NetBenchRaw& raw;
    QString base;

    // One run of the plain reference client measuring `only` ("rpc" or a stream) alone: the
    // median call time or the burst's rate; 0 when it failed.
    double Reference(const QString& only) const {
        NetBenchReference reference;
        if (!reference.Run({base, QStringLiteral("plain"), only, kCalls, kWarmupCalls, 1}, kReferenceGuardMs)) {
            std::fprintf(stderr, "reference not measured: %s\n", qPrintable(reference.Error()));
            return 0;
        }
        return only == QLatin1String("rpc") ? reference.RpcMedianUs() : reference.PushRate(only);
    }
};

// The reference's system calls per call: two runs of it that differ only in their number of
// calls, so that what Node spends starting and stopping cancels out.
double ReferenceSyscallsPerCall(const QString& base) {
    const auto countRun = [&](int calls) -> std::int64_t {
        const SyscallCounter counter(/*children=*/true);
        NetBenchReference reference;
        if (!reference.Run({base, QStringLiteral("plain"), QStringLiteral("rpc"), calls, kWarmupCalls, 1},
                           kReferenceGuardMs))
            return -1;
        return counter.Read();
    };
    const std::int64_t few = countRun(kCalls);
    const std::int64_t many = countRun(3 * kCalls);
    return few < 0 || many < 0 ? -1 : static_cast<double>(many - few) / (2.0 * kCalls);
}

// Ours and the floor take turns in blocks of calls (ours first in one block, the floor in the
// next), so that both are timed over the same few milliseconds of a machine whose load moves.
struct Interleaved {
    std::vector<double> ours, raw;
    double oursSyscalls = -1, rawSyscalls = -1;
};

Interleaved InterleavedRoundTrips(const Clients& c) {
    Interleaved out;
    std::int64_t oursSyscalls = 0, rawSyscalls = 0;
    // The system calls of this thread meanwhile; -1 once they cannot be counted here.
    const auto block = [&](auto& client, std::vector<double>& samples, std::int64_t& syscalls) {
        const SyscallCounter counter;
        const std::int64_t before = counter.Read();
        const std::vector<double> timed = client.RoundTrips(kCalls / kBlocks, kRpcGuardMs);
        const std::int64_t after = counter.Read();
        syscalls = before < 0 || syscalls < 0 ? -1 : syscalls + after - before;
        samples.insert(samples.end(), timed.begin(), timed.end());
    };
    for (int b = 0; b < kBlocks; ++b) {
        if (b % 2 == 0)
            block(c.session, out.ours, oursSyscalls);
        block(c.raw, out.raw, rawSyscalls);
        if (b % 2 == 1)
            block(c.session, out.ours, oursSyscalls);
    }
    if (oursSyscalls >= 0 && !out.ours.empty())
        out.oursSyscalls = static_cast<double>(oursSyscalls) / static_cast<double>(out.ours.size());
    if (rawSyscalls >= 0 && !out.raw.empty())
        out.rawSyscalls = static_cast<double>(rawSyscalls) / static_cast<double>(out.raw.size());
    return out;
}

// One iteration per run: kCalls chained calls of ours and of the floor, interleaved, then a
// run of the reference; each figure is the median of its calls.
void RpcRoundTrip(benchmark::State& state, const Clients& c, Summary& summary) {
    c.session.RoundTrips(kWarmupCalls, kRpcGuardMs);
    c.raw.RoundTrips(kWarmupCalls, kRpcGuardMs);
    Runs runs;
    Runs syscalls;
    for (auto _ : state) {
        const Interleaved calls = InterleavedRoundTrips(c);
        const std::vector<double>& ours = calls.ours;
        const std::vector<double>& raw = calls.raw;
        syscalls.ours.push_back(calls.oursSyscalls);
        syscalls.raw.push_back(calls.rawSyscalls);
        const double reference = c.Reference(QStringLiteral("rpc"));
        if (ours.size() < kCalls || raw.size() < kCalls) {
            state.SkipWithError("a call failed or timed out");
            return;
        }
        runs.ours.push_back(MedianOf(ours));
        runs.reference.push_back(reference);
        runs.raw.push_back(MedianOf(raw));
        state.SetIterationTime(runs.ours.back() * 1e-6);
    }
    syscalls.reference.push_back(ReferenceSyscallsPerCall(c.base));
    SetCounters(state, runs);
    state.counters["syscalls_ours"] = SpreadOf(syscalls.ours).median;
    state.counters["syscalls_ref"] = SpreadOf(syscalls.reference).median;
    state.counters["syscalls_raw"] = SpreadOf(syscalls.raw).median;
    summary.Add("rpc round trip, median us", runs, true);
    summary.Add("rpc system calls per call", syscalls, true);
}

// One iteration per run of each client: one burst of `stream.count` pushes.
void PushBurst(benchmark::State& state, const Clients& c, const PushStream& stream, Summary& summary) {
    const int warmup = std::min(stream.count, kWarmupBurst);
    if (!c.session.Burst(stream, warmup, kBurstGuardMs) || !c.raw.Burst(stream.kind, warmup, kBurstGuardMs)) {
        state.SkipWithError("the warm-up burst did not complete");
        return;
    }
    Runs runs;
    for (auto _ : state) {
        const auto ours = c.session.Burst(stream, stream.count, kBurstGuardMs);
        const double reference = c.Reference(stream.kind);
        const auto raw = c.raw.Burst(stream.kind, stream.count, kBurstGuardMs);
        if (!ours || !raw) {
            state.SkipWithError("a burst did not complete");
            return;
        }
        runs.ours.push_back(*ours);
        runs.reference.push_back(reference);
        runs.raw.push_back(*raw);
        state.SetIterationTime(stream.count / *ours);
    }
    SetCounters(state, runs);
    summary.Add("push " + stream.kind.toStdString() + ", events/s", runs, false);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QCoreApplication app(argc, argv);
    UseShippedLogging();

    QString error;
    const std::vector<PushStream> streams = LoadPushStreams(error);
    if (streams.empty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    test::NodeProcess::Options serverOptions;
    serverOptions.script = QStringLiteral(BRIVANE_BENCH_DIR "/node/rpcserver.js");
    test::NodeProcess server(serverOptions);
    if (!server.Start()) {
        std::fprintf(stderr, "cannot start the server (cd tools && npm ci?): %s\n", qPrintable(server.Error()));
        return 1;
    }
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(server.Port());

    NetBenchSession session;
    NetBenchRaw raw;
    if (!session.Enter(base, kEnterGuardMs) || !raw.Enter(base, kEnterGuardMs)) {
        std::fprintf(stderr, "a client did not enter the room on %s\n", qPrintable(base));
        return 1;
    }
    const Clients clients{session, raw, base};
    Summary summary;
    benchmark::RegisterBenchmark("RpcRoundTrip", [&](benchmark::State& s) { RpcRoundTrip(s, clients, summary); })
        ->Iterations(kPairs)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    for (const PushStream& stream : streams)
        benchmark::RegisterBenchmark(("PushBurst/" + stream.kind.toStdString()).c_str(),
                                     [&](benchmark::State& s) { PushBurst(s, clients, stream, summary); })
            ->Iterations(kPairs)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    summary.Print();
    benchmark::Shutdown();
    return 0;
}
