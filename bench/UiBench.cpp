// The view layer's cost on the real table window, offscreen with the software Quick backend: a
// busy frame of a 9-seat table in the middle of a hand (built from a room snapshot through the
// real dispatcher), a "moveturn" or "deal" push with the frame after it, and what the table
// costs while nothing happens (CPU time and frame-clock steps over a fixed span).

#include "BenchLogging.h"
#include "OffscreenBench.h"
#include "StepThenFrame.h"
#include "UiBenchIdle.h"
#include "UiBenchTable.h"
#include "social/Emoticon.h"
#include "ui/card/Card.h"
#include "ui/pool/ObjectsPool.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>

#include <cstdio>
#include <vector>

using namespace brivane;
using namespace brivane::bench;

namespace {

// The snapshot's local user (seat 0, hole cards 78 and 61) and the two opponents whose turn
// the "moveturn" benchmark moves between.
const QString kLocalUid = QStringLiteral("1000381");
const QString kTurnUids[] = {QStringLiteral("1032057"), QStringLiteral("1047895")};

// Long enough for every card turn, chip flight and fade a push starts to end.
constexpr int kSettleMs = 2000;
constexpr int kDealSettleMs = 700;
constexpr int kIdleSpanMs = 2000;
constexpr int kFrames = 200;
constexpr int kTurns = 200;
constexpr int kDeals = 20;
constexpr int kBurst = 20;
constexpr int kBursts = 5;
constexpr int kBurstMs = 2600; // a flight, its bounce, its stay and its fade

/// bench/fixtures/look.json: the entry snapshot of a 9-seat cash table on the turn, seat 4
/// to act with 12 seconds left.
QJsonObject LookPush() {
    static const QJsonObject push = [] {
        QFile file(QStringLiteral(BRIVANE_BENCH_DIR "/fixtures/look.json"));
        if (!file.open(QIODevice::ReadOnly))
            return QJsonObject{};
        return QJsonDocument::fromJson(file.readAll()).object();
    }();
    return push;
}

/// The same snapshot with nobody's turn running.
QJsonObject LookPushBetweenTurns() {
    QJsonObject push = LookPush();
    QJsonObject args = push.value(QLatin1String("args")).toObject();
    QJsonObject gamers = args.value(QLatin1String("gamers")).toObject();
    for (auto it = gamers.begin(); it != gamers.end(); ++it) {
        QJsonObject gamer = it.value().toObject();
        gamer.insert(QStringLiteral("turn_countdown"), 0);
        gamer.insert(QStringLiteral("cmds"), QJsonObject{});
        it.value() = gamer;
    }
    args.insert(QStringLiteral("gamers"), gamers);
    push.insert(QStringLiteral("args"), args);
    return push;
}

/// The river: the fifth public card, the bets collected into the pots, the best hand.
QJsonObject RiverArgs() {
    static const QJsonObject args = QJsonDocument::fromJson(R"({"state": 6, "pot": 19700,
        "pots": [{"chips": 16400, "win_uids": []}, {"chips": 3300, "win_uids": []}],
        "deals": {"-1": [24]}, "maxFiveRank": 3203287, "maxFive": [78, 61, 62, 77, 39]})")
                                        .object();
    return args;
}

int PublicCardsShown(UiBenchTable& table) {
    int shown = 0;
    for (Card* card : table.Table().publicCards().PublicCards())
        shown += card->Root().ActiveInHierarchy() ? 1 : 0;
    return shown;
}

int PlayersShown(UiBenchTable& table) {
    int shown = 0;
    for (int seat = 0; seat < 9; ++seat)
        shown += table.Table().PlayerViewAt(seat) ? 1 : 0;
    return shown;
}

/// The table after the snapshot and the river, with every animation over.
void ShowHand(UiBenchTable& table, const QJsonObject& look) {
    table.Push(look);
    table.Push(QStringLiteral("deal"), RiverArgs());
    table.Run(kSettleMs);
}

void CountTable(benchmark::State& state, UiBenchTable& table) {
    state.counters["players"] = PlayersShown(table);
    state.counters["public_cards"] = PublicCardsShown(table);
}

void SavePicture(const QImage& frame) {
    const QString path = qEnvironmentVariable("BRIVANE_UI_BENCH_PNG");
    if (!path.isEmpty() && !frame.save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// A full software repaint of the busy table per iteration; between frames (not timed) the
// event loop runs once, so the turn ring has moved on.
void BusyFrame(benchmark::State& state, UiBenchTable& table) {
    ShowHand(table, LookPush());
    SavePicture(table.GrabFull());
    for (auto _ : state) {
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        benchmark::DoNotOptimize(table.GrabFull());
    }
    CountTable(state, table);
}

// The same window with the table hidden: a full repaint of the empty window (the clearing,
// the grab's copy of the picture).
void EmptyFrame(benchmark::State& state, UiBenchTable& table) {
    table.SetTableShown(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(table.GrabFull());
    table.SetTableShown(true);
}

// The turn moves from one opponent to the other: the old ring stops, the new one starts.
void MoveTurnThenFrame(benchmark::State& state, UiBenchTable& table) {
    ShowHand(table, LookPush());
    StepThenFrame timer("push_ms");
    std::size_t turn = 0;
    for (auto _ : state) {
        const QString& uid = kTurnUids[turn++ % 2];
        timer.Measure(state, table, [&] {
            table.Push(QStringLiteral("moveturn"),
                       QJsonObject{{QStringLiteral("uid"), uid}, {QStringLiteral("deal_card"), 0}});
        });
        QCoreApplication::processEvents();
    }
    timer.Report(state);
}

// The river on the table in the middle of the hand: the card starts turning, the bets start
// flying to the pots. Before each (not timed) the snapshot puts the table back on the turn.
void DealThenFrame(benchmark::State& state, UiBenchTable& table) {
    StepThenFrame timer("push_ms");
    for (auto _ : state) {
        table.Push(LookPush());
        table.Run(kDealSettleMs);
        timer.Measure(state, table, [&] { table.Push(QStringLiteral("deal"), RiverArgs()); });
    }
    timer.Report(state);
    table.Run(kSettleMs);
    CountTable(state, table);
}

// A burst of twenty emoticons thrown across the nine seats at once: the pushes and the frame
// that starts their flights; then (not timed) they land and go, and what is left on the table
// afterwards is counted ("left_behind" must stay 0).
void EmoticonBurstThenFrame(benchmark::State& state, UiBenchTable& table) {
    ShowHand(table, LookPush());
    StepThenFrame timer("push_ms");
    double leftBehind = 0;
    for (auto _ : state) {
        timer.Measure(state, table, [&] {
            for (int i = 0; i < kBurst; ++i)
                table.Push(QStringLiteral("emoticon"), QJsonObject{{QStringLiteral("pid"), i % Emoticon::kCount + 1},
                                                                   {QStringLiteral("seat"), i % 9},
                                                                   {QStringLiteral("toseat"), (i * 4 + 3) % 9}});
        });
        table.Run(kBurstMs);
        leftBehind = 0;
        for (int pid = 1; pid <= Emoticon::kCount; ++pid)
            leftBehind += ui::ObjectsPool::Shared().SpawnedCount(Emoticon::Template(pid).name);
    }
    timer.Report(state);
    state.counters["left_behind"] = leftBehind;
}

struct IdleCase {
    const char* title;
    QJsonObject look;
    IdleReport report;
};

// The event loop runs the span with nothing arriving; the time column is the span.
void Idle(benchmark::State& state, UiBenchTable& table, IdleCase& idle) {
    ShowHand(table, idle.look);
    for (auto _ : state) {
        idle.report = UiBenchIdle::Measure(table, kIdleSpanMs);
        state.SetIterationTime(idle.report.spanMs / 1e3);
    }
    state.counters["cpu_ms"] = idle.report.processCpuMs;
    state.counters["ui_thread_cpu_ms"] = idle.report.mainThreadCpuMs;
    state.counters["frame_steps"] = static_cast<double>(idle.report.frameSteps);
    state.counters["renders"] = idle.report.renders;
    state.counters["wakeups"] = idle.report.wakeups;
    CountTable(state, table);
}

} // namespace

int main(int argc, char** argv) {
    if (!bench::StartOffscreen(argc, argv))
        return 1;
    QGuiApplication app(argc, argv);
    bench::UseShippedLogging();
    if (LookPush().isEmpty()) {
        std::fprintf(stderr, "cannot read %s\n", BRIVANE_BENCH_DIR "/fixtures/look.json");
        return 1;
    }

    UiBenchTable table(kLocalUid);
    std::vector<IdleCase> idle{{"Idle, between turns", LookPushBetweenTurns(), {}},
                               {"Idle, opponent's turn running", LookPush(), {}}};

    benchmark::RegisterBenchmark("BusyFrame", [&](benchmark::State& s) { BusyFrame(s, table); })
        ->Iterations(kFrames)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("EmptyFrame", [&](benchmark::State& s) { EmptyFrame(s, table); })
        ->Iterations(kFrames)
        ->Unit(benchmark::kMillisecond);
    bench::RegisterManualTime("PushThenFrame/moveturn", kTurns,
                              [&](benchmark::State& s) { MoveTurnThenFrame(s, table); });
    bench::RegisterManualTime("PushThenFrame/deal", kDeals, [&](benchmark::State& s) { DealThenFrame(s, table); });
    bench::RegisterManualTime("PushThenFrame/emoticon_burst", kBursts,
                              [&](benchmark::State& s) { EmoticonBurstThenFrame(s, table); });
    bench::RegisterManualTime("Idle/between_turns", 1, [&](benchmark::State& s) { Idle(s, table, idle[0]); });
    bench::RegisterManualTime("Idle/turn_running", 1, [&](benchmark::State& s) { Idle(s, table, idle[1]); });
    benchmark::RunSpecifiedBenchmarks();
    for (const IdleCase& c : idle)
        if (c.report.spanMs > 0)
            UiBenchIdle::Print(c.title, c.report, stderr);
    benchmark::Shutdown();
    return 0;
}
