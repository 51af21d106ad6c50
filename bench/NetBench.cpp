// Server-link benchmarks: a remote call's round trip through Connect::Emit, and push bursts
// through the dispatcher to the views' subscribers, over our Socket.IO client on the Qt event
// loop against a scripted socket.io server (node/rpcserver.js). Each sits beside the same
// measurement made with the official socket.io-client in Node (node/reference.js) against the
// same server; the counters and the closing summary give both and the ratio ours / reference.

#include "NetBenchReference.h"
#include "NetBenchSession.h"
#include "NetBenchStreams.h"
#include "core/Log.h"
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

constexpr int kCalls = 5000;
constexpr int kWarmupCalls = 500;
constexpr int kRounds = 7;
constexpr int kWarmupBurst = 2000;
constexpr int kEnterGuardMs = 15000;
constexpr int kRpcGuardMs = 120000;
constexpr int kBurstGuardMs = 60000;
constexpr int kReferenceGuardMs = 300000;

// The figures of both clients, printed side by side once every benchmark has run.
class Summary {
public:
    /// `lowerIsBetter`: a latency (ours faster when the ratio is below 1), else a rate.
    void Add(const std::string& what, const char* unit, double ours, double reference, bool lowerIsBetter) {
        rows_.push_back({what, unit, ours, reference, lowerIsBetter});
    }

    void Print(const NetBenchReference& reference) const {
        std::fprintf(stderr, "\nServer link: ours = Connect + our Socket.IO client (Qt %s); reference = %s\n",
                     qVersion(), reference.Ok() ? qPrintable(reference.Client()) : "not run");
        std::fprintf(stderr, "%-28s %14s %14s %16s\n", "", "ours", "reference", "ours/reference");
        for (const Row& r : rows_) {
            std::fprintf(stderr, "%-28s %10.1f %-3s %10.1f %-3s", r.what.c_str(), r.ours, r.unit, r.reference, r.unit);
            if (r.reference > 0)
                std::fprintf(stderr, " %10.2f (%s)\n", r.ours / r.reference,
                             (r.ours < r.reference) == r.lowerIsBetter ? "ours faster" : "reference faster");
            else
                std::fprintf(stderr, " %10s\n", "-");
        }
    }

private:
    struct Row {
        std::string what;
        const char* unit;
        double ours;
        double reference;
        bool lowerIsBetter;
    };
    std::vector<Row> rows_;
};

void SetRatio(benchmark::State& state, const char* name, double ours, double reference) {
    if (reference > 0)
        state.counters[name] = ours / reference;
}

// One iteration per call: the calls run chained on the event loop (as the reference chains
// them), and each iteration reports its own call's measured time.
void RpcRoundTrip(benchmark::State& state, NetBenchSession& session, const NetBenchReference& reference,
                  Summary& summary) {
    const auto calls = static_cast<std::size_t>(state.max_iterations);
    session.RoundTrips(kWarmupCalls, kRpcGuardMs);
    std::vector<double> samples = session.RoundTrips(static_cast<int>(calls), kRpcGuardMs);
    if (samples.size() < calls) {
        state.SkipWithError("a call failed or timed out");
        return;
    }
    std::size_t i = 0;
    for (auto _ : state)
        state.SetIterationTime(samples[i++] * 1e-6);
    std::sort(samples.begin(), samples.end());
    const double median = Percentile(samples, 0.5);
    const double p99 = Percentile(samples, 0.99);
    state.counters["median_us"] = median;
    state.counters["p99_us"] = p99;
    if (reference.Ok()) {
        state.counters["ref_median_us"] = reference.RpcMedianUs();
        state.counters["ref_p99_us"] = reference.RpcP99Us();
    }
    SetRatio(state, "median_ratio", median, reference.RpcMedianUs());
    SetRatio(state, "p99_ratio", p99, reference.RpcP99Us());
    summary.Add("rpc round trip, median", "us", median, reference.RpcMedianUs(), true);
    summary.Add("rpc round trip, p99", "us", p99, reference.RpcP99Us(), true);
}

// One iteration per burst of `stream.count` pushes.
void PushBurst(benchmark::State& state, NetBenchSession& session, const PushStream& stream,
               const NetBenchReference& reference, Summary& summary) {
    if (!session.Burst(stream, std::min(stream.count, kWarmupBurst), kBurstGuardMs)) {
        state.SkipWithError("the warm-up burst did not complete");
        return;
    }
    std::vector<double> rates;
    for (auto _ : state) {
        const auto rate = session.Burst(stream, stream.count, kBurstGuardMs);
        if (!rate) {
            state.SkipWithError("a burst did not complete");
            return;
        }
        rates.push_back(*rate);
        state.SetIterationTime(stream.count / *rate);
    }
    std::sort(rates.begin(), rates.end());
    const double rate = Percentile(rates, 0.5);
    const double referenceRate = reference.PushRate(stream.kind);
    state.counters["events_per_s"] = rate;
    if (referenceRate > 0)
        state.counters["ref_events_per_s"] = referenceRate;
    SetRatio(state, "ratio", rate, referenceRate);
    summary.Add("push " + stream.kind.toStdString() + ", events/s", "", rate, referenceRate, false);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QCoreApplication app(argc, argv);
    // A debug build still builds every log line (that is part of its cost) but does not flood
    // the terminal with one line per push.
    _::SetLogSink([](const QString&) {});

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

    // The reference runs first and alone, before our session exists, so neither competes with
    // the other for the machine.
    NetBenchReference reference;
    if (!reference.Run({base, kCalls, kWarmupCalls, kRounds}, kReferenceGuardMs))
        std::fprintf(stderr, "reference not measured: %s\n", qPrintable(reference.Error()));

    NetBenchSession session;
    if (!session.Enter(base, kEnterGuardMs)) {
        std::fprintf(stderr, "the session did not enter the room on %s\n", qPrintable(base));
        return 1;
    }
    Summary summary;
    benchmark::RegisterBenchmark("RpcRoundTrip",
                                 [&](benchmark::State& s) { RpcRoundTrip(s, session, reference, summary); })
        ->Iterations(kCalls)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    for (const PushStream& stream : streams)
        benchmark::RegisterBenchmark(("PushBurst/" + stream.kind.toStdString()).c_str(),
                                     [&](benchmark::State& s) { PushBurst(s, session, stream, reference, summary); })
            ->Iterations(kRounds)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    summary.Print(reference);
    benchmark::Shutdown();
    return 0;
}
