/*
 * Shows a tournament ranking as one list: a header, the ranked players, the tab row, then the
 * spectators. Spawning requests this table's players, and a tab tap travels over the bus to OnTab,
 * which requests the other ranking. Both answers end in SetRows, which refreshes the model and
 * then decides whether the tab row needs its pinned copy. The spectators come only from this
 * table's answer and are reused under the top 20.
 */
#include "match/MTTScore.h"

#include "core/CShapeExtensions.h"
#include "match/MTTScoreRows.h"
#include "net/Connect.h"
#include "net/bus/RxSubjects.h"
#include "state/GameData.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/ItemSignal.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"

#include <QJsonArray>
#include <QQuickItem>

#include <algorithm>

using namespace brivane::CShapeExtensions;

namespace brivane {

using namespace ui;

namespace {

QString Nick(const QString& uid, const QString& name) {
    return GameData::Shared().GetRemarkOrName(uid, name);
}

std::shared_ptr<MTTRankRowData> RankRow(int score, int rank, const QString& uid, const QString& name, int headCount,
                                        int headAward) {
    auto row = std::make_shared<MTTRankRowData>();
    row->RankData.Score = score;
    row->RankData.Rank = rank;
    row->RankData.Uid = uid;
    row->RankData.Nick = Nick(uid, name);
    row->HeadCount = headCount;
    row->HeadAward = headAward;
    return row;
}

} // namespace

MTTScore::MTTScore(QObject* owner)
    : headerData_(
          std::make_shared<ScoreHeaderData>(QStringList{QStringLiteral("昵称"), QString(), QStringLiteral("筹码量")})),
      model_(ScoreRows::Keys()) {
    Load(Templates::ModuleUrl(QStringLiteral("match"), QStringLiteral("MTTScore.qml")),
         NameTable(PoolName).Add(QStringLiteral("_Adapter"), _Adapter).Add(QStringLiteral("PinnedTabs"), PinnedTabs),
         nullptr, owner);
    _Adapter.SetModel(&model_);
    // The full height is kept once here, because PinTabs later changes the list's own height and
    // must always subtract from the original.
    listHeight_ = _Adapter.Height();
    popup_ = std::make_unique<DOPopup>(*this);
    popup_->Animate = AnimType::Left2Right;
    // The tab row sits inside the list (its pinned copy under it); the taps of both come out of the
    // list as the ranking's tab event.
    RxSubjects& bus = RxSubjects::Shared();
    pageDisposables_ += ConnectSignal(_Adapter.Item(), "roomTab()", [&bus] { bus.MTTChangeTabIndex.OnNext(0); });
    pageDisposables_ += ConnectSignal(_Adapter.Item(), "top20Tab()", [&bus] { bus.MTTChangeTabIndex.OnNext(1); });
    pageDisposables_ += bus.MTTChangeTabIndex.Subscribe([this](const int& index) { OnTab(index); });
    pageDisposables_ += ConnectSignal(_Adapter.Item(), "contentYChanged()", [this] { PinTabs(); });
}

MTTScore::~MTTScore() {
    // The handlers capture this, so the subscriptions end before any member is destroyed.
    pageDisposables_.Clear();
}

PoolTemplate MTTScore::Template() {
    return {PoolName, [](QObject* owner) { return std::make_unique<MTTScore>(owner); }};
}

DOPopup* MTTScore::Page() {
    auto* page = PoolMan::Spawn<MTTScore>(Template(), G::DialogCvs());
    // Null when the pool yields no page. The popup belongs to the page, so the caller must not
    // delete it.
    return page ? &page->Popup() : nullptr;
}

void MTTScore::OnSpawn() {
    requestData();
}

void MTTScore::OnDespawn() {
    // Matches the request that OnSpawn makes. Without the reset, a page closed on the top 20 would
    // reopen with this table's rows while OnTab ignored a tap on the top 20 tab.
    currentIndex = 0;
}

void MTTScore::OnTab(int index) {
    // The event arrives over a shared bus, so it can reach a page resting in the pool. A tap on
    // the tab already on sends no second request.
    if (!IsSpawned() || index == currentIndex)
        return;
    currentIndex = index;
    if (index != 0)
        requestTop20();
    else
        requestData();
}

void MTTScore::requestData() {
    if (!Connect::HasShared())
        return;
    // No error path: a lost or late answer leaves the rows shown.
    Connect::Shared().Emit(
        QJsonObject{{"f", "gamerlist"}},
        [this, alive = life_.Observe()](const QJsonObject& ret) {
            // The lifetime token is tested first, since IsSpawned() may be called only while the
            // page still exists. The second test drops answers for a page that has gone back to
            // the pool.
            if (!alive.expired() && IsSpawned())
                OnGamerList(ret);
        },
        Connect::ErrorHandler{});
}

void MTTScore::requestTop20() {
    if (!Connect::HasShared())
        return;
    Connect::Shared().Emit(
        QJsonObject{{"f", "gamerrank"}, {"for_match", 1}},
        [this, alive = life_.Observe()](const QJsonObject& ret) {
            if (!alive.expired() && IsSpawned())
                OnGamerRank(ret);
        },
        Connect::ErrorHandler{});
}

void MTTScore::OnGamerList(const QJsonObject& ret) {
    guestList_.clear();
    std::vector<std::shared_ptr<MTTRankRowData>> ranked;
    for (const QJsonValue& v : List(ret, u"list")) {
        if (!v.isObject())
            continue;
        const PlayerModel p = ToObject<PlayerModel>(v.toObject());
        // A seat of 0 or more means a ranked player. Someone without a seat is listed as a
        // spectator if in the room, and otherwise left out.
        if (p.seat >= 0)
            ranked.push_back(RankRow(p.bankroll, p.match_rank, p.uid, p.name, p.head_count, p.award_value));
        else if (p.in_room)
            guestList_.push_back(p);
    }
    // Players of equal rank keep the answer's order: ranks 2, 1, 2 become 1, 2, 2 with the first 2
    // still ahead.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a->RankData.Rank < b->RankData.Rank; });
    ScoreRowList rows{headerData_};
    rows.insert(rows.end(), ranked.begin(), ranked.end());
    // Must follow the loop above, which refills the spectators this call reads.
    const ScoreRowList left = getLeftData(0);
    rows.insert(rows.end(), left.begin(), left.end());
    SetRows(std::move(rows));
}

// Rows keep the answer's order here, without sorting, and guestList_ is left as the last
// "gamerlist" answer set it.
void MTTScore::OnGamerRank(const QJsonObject& ret) {
    ScoreRowList rows{headerData_};
    for (const QJsonValue& v : List(ret, u"list")) {
        if (!v.isObject())
            continue;
        const QJsonObject e = v.toObject();
        rows.push_back(RankRow(Int(e, u"bankroll"), Int(e, u"rank"), String(e, u"uid"),
                               String(Dict(e, u"profile"), u"name"), Int(e, u"head_count"), Int(e, u"award_value")));
    }
    const ScoreRowList left = getLeftData(1);
    rows.insert(rows.end(), left.begin(), left.end());
    SetRows(std::move(rows));
}

ScoreRowList MTTScore::getLeftData(int selected) const {
    ScoreRowList rows{std::make_shared<MTTTabData>(selected)};
    ScoreRows::AppendGuests(rows, guestList_);
    return rows;
}

void MTTScore::SetRows(ScoreRowList rows) {
    rowData_ = std::move(rows);
    model_.SetRows(ScoreRows::Present(rowData_));
    // New rows move the tab row to another index, so its visibility is checked again even without
    // a scroll.
    PinTabs();
}

// The tab row follows the ranking, so a long top 20 scrolls it out of sight; while it is out,
// a copy stands under the list, whose frame ends above the copy so that no row hides under it.
void MTTScore::PinTabs() {
    const auto tab = std::find_if(rowData_.begin(), rowData_.end(),
                                  [](const auto& row) { return row->cachedType == Data::Type::MTTTabRow; });
    // The position in rowData_ serves as the list's row index, so both must hold the same rows:
    // with the header and 20 players, the tab row is index 21.
    const bool pin =
        tab != rowData_.end() && _Adapter.RowSight(int(tab - rowData_.begin())) != RecyclingList::Sight::In;
    // Done before the early return below, because switching tabs while the copy is already showing
    // changes its colours but not the pin state.
    if (pin)
        PinnedTabs.SetProperty("tabColors", (*tab)->Present().value(QStringLiteral("tabColors")));
    if (pin == PinnedTabs.ActiveSelf())
        return;
    PinnedTabs.SetActive(pin);
    // With a full height of 900 and a copy of 80, the list becomes 820, and returns to 900 when
    // unpinned.
    _Adapter.SetProperty("height", listHeight_ - (pin ? PinnedTabs.Height() : 0));
}

} // namespace brivane
