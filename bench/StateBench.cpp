// Cost of applying push events to the room state with a full table's views subscribed: a
// 9-seat entry snapshot ("look") and a flop "deal", each with everything it triggers.

#include "BenchLogging.h"
#include "core/DisposableGroup.h"
#include "core/VirtualScheduler.h"
#include "host/Instances.h"
#include "net/bus/RxSubjects.h"
#include "state/GameData.h"
#include "state/GameSetting.h"
#include "state/Player.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <map>

using namespace brivane;

namespace {

// The file is read and parsed on the first call only. If it cannot be opened the result is an
// empty object, which BM_LookFullTable recognises by its seat count.
QJsonObject LookArgs() {
    static const QJsonObject args = [] {
        QFile file(QStringLiteral(BRIVANE_BENCH_DIR "/fixtures/look.json"));
        if (!file.open(QIODevice::ReadOnly))
            return QJsonObject{};
        return QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("args")).toObject();
    }();
    return args;
}

// The best five are the three cards dealt here (62, 77, 39) with 78 and 61, the hole cards of the
// local user in look.json, so these numbers must change together with that fixture.
const QJsonObject& FlopArgs() {
    static const QJsonObject args = QJsonDocument::fromJson(R"({"state": 4, "pot": 9600,
        "pots": [{"chips": 9600, "win_uids": []}], "deals": {"-1": [62, 77, 39]},
        "maxFiveRank": 2872880, "maxFive": [78, 61, 62, 77, 39]})")
                                        .object();
    return args;
}

// What the table's views subscribe to: the room fields, and every field of each seat while
// it is seated.
class TableViews {
public:
    // The handlers capture this and add to sink_, so the object has to stay where it was built.
    // The sum mixes chips, sizes and flags and means nothing in itself; it only gives each handler
    // some work that reads its value.
    explicit TableViews(GameData& data) {
        room_ += data.Pot.Subscribe([this](const int& v) { sink_ += v; });
        room_ += data.DealerSeat.Subscribe([this](const int& v) { sink_ += v; });
        room_ += data.HighlightIndex.Subscribe([this](const QList<int>& v) { sink_ += v.size(); });
        room_ += data.PublicCards.ObserveAdd([this](const std::size_t&, const int& v) { sink_ += v; });
        room_ += data.PublicCards.ObserveReset([this] { ++sink_; });
        room_ += data.Pots.ObserveReset([this] { ++sink_; });
        room_ += data.LeftTime.Subscribe([this](const int& v) { sink_ += v; });
        // Seat subscriptions follow the player: they are made when one is added to Players and
        // their group is erased when the seat is removed.
        room_ += data.Players.ObserveAdd([this](const int& seat, const std::shared_ptr<Player>& p) { Seat(seat, *p); });
        room_ += data.Players.ObserveRemove([this](const int& seat, const auto&) { seats_.erase(seat); });
    }
    std::int64_t Sink() const { return sink_; }

private:
    void Seat(int seat, Player& p) {
        auto& group = seats_[seat];
        // A seat can be filled again while its group still exists; clearing first keeps the former
        // player's subscriptions from piling up beside the new ones.
        group.Clear();
        group += p.Bankroll.Subscribe([this](const int& v) { sink_ += v; });
        group += p.PrChips.Subscribe([this](const int& v) { sink_ += v; });
        group += p.ActState.Subscribe([this](const ActionState& v) { sink_ += static_cast<int>(v); });
        group += p.Cards.Subscribe([this](const QList<int>& v) { sink_ += v.size(); });
        group += p.PlayerStat.Subscribe([this](const PlayerState& v) { sink_ += static_cast<int>(v); });
        group += p.ReservedCD.Subscribe([this](const int& v) { sink_ += v; });
        group += p.WinPercent.Subscribe([this](const int& v) { sink_ += v; });
        group += p.Countdown.Subscribe([this](const Player::RestoreData& v) { sink_ += v.seconds; });
        group += p.ShowCard.Subscribe([this](const QString& v) { sink_ += v.size(); });
        group += p.OverData.Subscribe([this](const auto& v) { sink_ += v.has_value(); });
        group += p.Trust.ShouldShow.Subscribe([this](const bool& v) { sink_ += v; });
        group += p.Trust.CallNumber.Subscribe([this](const int& v) { sink_ += v; });
        group += p.Destroyed.Subscribe([this](const bool& v) { sink_ += v; });
    }

    DisposableGroup room_;
    std::map<int, DisposableGroup> seats_;
    std::int64_t sink_ = 0;
};

// The member order matters: the instances are built on the scheduler, the references point into
// the instances, and the views come last so that they are destroyed first, while the data they
// subscribe to still exists. The constructor's body runs after all members are built, so the views
// are already subscribed when the first push arrives.
struct World {
    World() {
        bench::UseShippedLogging();
        GameSetting::SetDataDirectory(QDir::temp().filePath(QStringLiteral("brivane-bench-settings")));
        data.Uid = QStringLiteral("1000381");
    }
    VirtualScheduler scheduler;
    Instances instances{Instances::Offline(scheduler)};
    RxSubjects& rx = instances.Bus();
    GameData& data = instances.Data();
    TableViews views{data};
};

void BM_LookFullTable(benchmark::State& state) {
    const QJsonObject args = LookArgs();
    // An unreadable fixture gives size 0 and is reported here; the return is needed so that the
    // timing loop is not entered after the error.
    if (args.value(QLatin1String("gamers")).toObject().size() != 9) {
        state.SkipWithError("bench/fixtures/look.json is missing or has not 9 seats");
        return;
    }
    World world;
    // Built once outside the loop, so neither parsing nor building the event is timed. The first
    // iteration fills an empty table; the later ones apply the same snapshot to a table that
    // already holds it.
    const RxData look{args, QStringLiteral("look")};
    for (auto _ : state)
        world.rx.Look.OnNext(look);
    // Using the sum after the loop makes the handlers' additions observable to the compiler.
    benchmark::DoNotOptimize(world.views.Sink());
    // One push counts as one item, so the reported items per second are pushes per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LookFullTable);

// The deal itself, its best hand included.
void BM_FlopDeal(benchmark::State& state) {
    World world;
    // Applied once, untimed, so that the deal meets the room as the snapshot leaves it.
    world.rx.Look.OnNext(RxData{LookArgs(), QStringLiteral("look")});
    const RxData deal{FlopArgs(), QStringLiteral("deal")};
    // The room is not put back between iterations: after the first, the same flop is applied to a
    // room that has already received it.
    for (auto _ : state) {
        world.rx.Deal.OnNext(deal);
    }
    benchmark::DoNotOptimize(world.views.Sink());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FlopDeal);

} // namespace
