// The history pages with 500 rows on the real table window, offscreen with the software Quick
// backend: the scoreboard's recycling list scrolled frame by frame through 500 players, and
// the hand list turned page by page through 500 hands (fifty pages of ten). Each iteration is
// one step and the frame after it, to hold against a frame's 16.7 ms at 60 frames a second.

#include "BenchLogging.h"
#include "OffscreenBench.h"
#include "StepThenFrame.h"
#include "UiBenchTable.h"
#include "history/HoldCardPage.h"
#include "history/ScoreCtrl.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/G.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QJsonArray>

#include <QQuickItem>

#include <algorithm>

using namespace brivane;
using namespace brivane::bench;

namespace {

const QString kLocalUid = QStringLiteral("u0");
constexpr int kRows = 500;
constexpr int kPerPage = HoldCardPage::kPerPage;
constexpr int kPages = kRows / kPerPage;
// A popup's opening slide, with room to spare.
constexpr int kOpenMs = 1200;
// A brisk flick: 1440 canvas units a second, a row and a half a frame.
constexpr double kScrollStep = 24;
constexpr int kScrollFrames = 600;
constexpr int kPageTurns = 200;

/// "gamerlist" of a cash room where `kRows` players bought in, every tenth one gone.
QJsonObject Scoreboard() {
    QJsonArray list;
    for (int i = 0; i < kRows; ++i)
        list.append(QJsonObject{{"uid", QStringLiteral("u%1").arg(i)},
                                {"name", QStringLiteral("玩家%1").arg(i)},
                                {"bankroll", 1000 + (i * 37) % 3000},
                                {"takecoin", 2000},
                                {"seat", i < 9 ? i : -1},
                                {"in_room", i % 10 != 0}});
    return {{"handid", "812"}, {"hand_time", 31}, {"avg_pot", "240"}, {"avg_buy", "2000"}, {"list", list}};
}

/// Page `page` (1-based) of "holdcards" over `kRows` hands.
QJsonObject HandPage(int page) {
    QJsonArray data;
    for (int k = 0; k < kPerPage; ++k) {
        const int hand = (page - 1) * kPerPage + k;
        data.append(QJsonObject{{"winnerid", QStringLiteral("u%1").arg(hand % 9)},
                                {"winner", QStringLiteral("玩家%1").arg(hand % 9)},
                                {"score", 40 + hand},
                                {"pot", 80 + 2 * hand},
                                {"maxFiveRank", (1 + hand % 9) << 20},
                                {"cards", QJsonArray{18 + hand % 13, 50 + hand % 13}}});
    }
    return {{"total_page", kPages}, {"currentPage", page}, {"data", data}};
}

// The scoreboard of 500 players scrolled down and back up a step a frame; the list makes
// row views for what shows and reuses them.
void ScoreboardScroll(benchmark::State& state, UiBenchTable& table) {
    auto* page = ui::PoolMan::Spawn<ScoreCtrl>(ScoreCtrl::Template(), G::DialogCvs());
    if (!page) {
        state.SkipWithError("no scoreboard");
        return;
    }
    DOPopup* popup = &page->Popup();
    popup->Show();
    page->reload(Scoreboard());
    table.Run(kOpenMs);
    const ui::RecyclingList& list = page->_Adapter;
    const double end = list.Property("contentHeight").toDouble() - list.Height();
    double y = 0, direction = 1;
    StepThenFrame timer("step_ms");
    for (auto _ : state) {
        timer.Measure(state, table, [&] {
            y += direction * kScrollStep;
            if (y >= end || y <= 0) {
                y = std::clamp(y, 0.0, end);
                direction = -direction;
            }
            list.SetProperty("contentY", y);
        });
        QCoreApplication::processEvents();
    }
    timer.Report(state);
    if (const QString path = qEnvironmentVariable("BRIVANE_HISTORY_BENCH_PNG"); !path.isEmpty())
        table.GrabFull().save(path);
    state.counters["rows"] = list.Count();
    // Row views made for 500 rows: those in sight and a few beside.
    const auto* content = list.Item()->property("contentItem").value<QQuickItem*>();
    state.counters["row_views"] = content ? static_cast<double>(content->childItems().size()) : 0;
    popup->Close();
    table.Run(kOpenMs);
}

// The hand list turned through the fifty pages of 500 hands and back, a page a frame: ten
// rows filled (names, results, pots, hand names, cards), then the frame.
void HandListPages(benchmark::State& state, UiBenchTable& table) {
    HoldCardPage* page = HoldCardPage::Open();
    if (!page) {
        state.SkipWithError("no hand list");
        return;
    }
    page->reload(HandPage(kPages));
    table.Run(kOpenMs);
    int current = kPages, direction = -1;
    StepThenFrame timer("step_ms");
    for (auto _ : state) {
        if (current + direction < 1 || current + direction > kPages)
            direction = -direction;
        current += direction;
        const QJsonObject answer = HandPage(current);
        timer.Measure(state, table, [&] { page->reload(answer); });
        QCoreApplication::processEvents();
    }
    timer.Report(state);
    state.counters["pages"] = page->pager.totalNumber;
    page->Popup().Close();
    table.Run(kOpenMs);
}

} // namespace

int main(int argc, char** argv) {
    if (!bench::StartOffscreen(argc, argv))
        return 1;
    QGuiApplication app(argc, argv);
    bench::UseShippedLogging();
    UiBenchTable table(kLocalUid);
    bench::RegisterManualTime("Scoreboard/scroll_500", kScrollFrames,
                              [&](benchmark::State& s) { ScoreboardScroll(s, table); });
    bench::RegisterManualTime("HandList/pages_500", kPageTurns, [&](benchmark::State& s) { HandListPages(s, table); });
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
