/*
 * Keeps one chip row per pot in step with the room's pot list and pays the pots out. A new list
 * updates, adds or drops rows by index, then starts a delayed Award for each pot that names
 * winners; Award sends a copy of the row to each winner and fades the row out. Rows and copies can
 * be destroyed before their pointers are erased, so Prune sweeps both lists and delayed code
 * checks with HasRow before touching a row.
 */
#include "table/Pots.h"

#include "core/CShapeExtensions.h"
#include "core/Format.h"
#include "core/Log.h"
#include "core/Scheduler.h"
#include "net/bus/RxSubjects.h"
#include "state/GameData.h"
#include "table/ChipsGrp.h"
#include "table/TableGeometry.h"
#include "table/TableTemplate.h"
#include "ui/toolkit/Accessibility.h"
#include "ui/toolkit/G.h"
#include "ui/tween/TweenEngine.h"
#include "ui/tween/Tweens.h"

#include <QQuickItem>

#include <algorithm>

using namespace brivane::CShapeExtensions;

namespace brivane {

Pots::Pots(const ui::View& parent) {
    Load(TableTemplate::Url(QStringLiteral("Pots.qml")),
         ui::NameTable(QStringLiteral("Pots"))
             .Add(QStringLiteral("TotalPot"), totalPot_)
             .Add(QStringLiteral("PotList"), potList_),
         parent.Item());
    GameData& room = GameData::Shared();
    disposables += room.Pot.Subscribe([this](const int& pot) { OnTotal(pot); });
    disposables += room.Pots.ObserveReset([this] { OnPots(GameData::Shared().Pots.Items()); });
    disposables += room.PlayerCount.Subscribe([this](const int&) { LayOut(); });
    // Builds the rows for pots already in the room when the view is made; the reset subscription
    // serves the later lists.
    OnPots(room.Pots.Items());
}

// Pending awards and fades call back into this object, so both are stopped here. The fades are
// found by the InstanceId tag, and HasShared keeps the destructor from using a tween engine that
// does not exist.
Pots::~Pots() {
    timers_.Clear();
    if (ui::TweenEngine::HasShared())
        ui::Tweens::Kill(InstanceId());
}

// Compares addresses only and never dereferences `row`, so it may be asked about a row that has
// already been freed.
bool Pots::HasRow(const ChipsGrp* row) const {
    return std::any_of(rows_.begin(), rows_.end(), [row](const auto& r) { return r.get() == row; });
}

void Pots::setPot(ChipsGrp& row, std::size_t index, int chips) {
    row.SetPot(chips);
    // The first pot is the main pot, the others side pots in the order they were made.
    const QString pot = index == 0 ? QStringLiteral("主池") : QStringLiteral("边池") + QString::number(index);
    // The spoken text reads the amount back from the row, so SetPot has to run first. Index 0 is
    // announced as 主池, index 2 as 边池2.
    ui::Accessibility::Set(row.Root(), QAccessible::StaticText, pot + QLatin1Char(' ') + row.PotText().PlainText());
}

std::vector<ChipsGrp*> Pots::Rows() const {
    std::vector<ChipsGrp*> rows;
    for (const auto& row : rows_)
        if (!row->IsDestroyed())
            rows.push_back(row.get());
    return rows;
}

void Pots::OnTotal(int pot) {
    totalPot_.SetActive(pot > 0);
    totalPot_.SetText(QStringLiteral("底池:") + _::Num2CnDigit(pot));
    ui::Accessibility::Set(totalPot_, QAccessible::StaticText, QStringLiteral("底池 ") + _::Num2CnDigit(pot));
}

void Pots::Prune() {
    const auto dead = [](const std::unique_ptr<ChipsGrp>& g) { return g->IsDestroyed(); };
    rows_.erase(std::remove_if(rows_.begin(), rows_.end(), dead), rows_.end());
    copies_.erase(std::remove_if(copies_.begin(), copies_.end(), dead), copies_.end());
}

// Prune frees the row, so the caller's pointer must not be used afterwards.
void Pots::DestroyRow(ChipsGrp* row) {
    row->Destroy();
    Prune();
}

// Awards still waiting belong to the previous list and are cancelled first. Pruning before the
// size comparison keeps destroyed rows from being counted or reused. After the first loop rows_
// and `pots` have the same length, which is what makes rows_[i] valid in the second.
void Pots::OnPots(const std::vector<QJsonObject>& pots) {
    timers_.Clear();
    Prune();
    while (rows_.size() > pots.size()) {
        rows_.back()->Destroy();
        rows_.pop_back();
    }
    for (std::size_t i = 0; i < pots.size(); ++i) {
        const int chips = Int(pots[i], u"chips");
        if (i < rows_.size()) {
            setPot(*rows_[i], i, chips);
            continue;
        }
        auto row = std::make_unique<ChipsGrp>(potList_);
        setPot(*row, i, chips);
        row->Root().Show();
        row->Root().SetAlpha(0);
        ui::Tweens::Fade(row->Root(), 1, TableGeometry::PotFadeSeconds).SetTag(InstanceId());
        rows_.push_back(std::move(row));
    }
    for (std::size_t i = 0; i < pots.size(); ++i) {
        const QStringList uids = SL(pots[i], u"win_uids");
        if (uids.isEmpty())
            continue;
        ChipsGrp* row = rows_[i].get();
        timers_ += Scheduler::Shared().After(TableGeometry::PotAwardDelayMs, [this, row, uids] { Award(row, uids); });
    }
    LayOut();
}

// Lines are centred separately, so a short last line sits in the middle. With 5 pots and PerRow 3,
// lines is (5 + 2) / 3 = 2; the first line gets x of -1, 0 and 1 steps, the second -0.5 and 0.5,
// and y is +0.5 and -0.5 steps. PerRow is a divisor, so FitPots must return at least 1 even for no
// pots.
void Pots::LayOut() {
    const auto area = TableGeometry::PotArea(GameData::Shared().PlayerCount.Value());
    totalPot_.SetAnchoredPosition(area.Total);
    potList_.SetAnchoredPosition(area.BoxCentre);
    const std::vector<ChipsGrp*> rows = Rows();
    const int count = int(rows.size());
    const auto grid = TableGeometry::FitPots(count, area.Box);
    const QSizeF pill = TableGeometry::PotPill * grid.Scale;
    const double stepX = pill.width() + TableGeometry::PotGapX * grid.Scale;
    const double stepY = pill.height() + TableGeometry::PotGapY * grid.Scale;
    const int lines = (count + grid.PerRow - 1) / grid.PerRow;
    for (int i = 0; i < count; ++i) {
        const int line = i / grid.PerRow;
        const int inLine = std::min(grid.PerRow, count - line * grid.PerRow);
        const double x = (i % grid.PerRow - (inLine - 1) / 2.0) * stepX;
        const double y = ((lines - 1) / 2.0 - line) * stepY;
        rows[std::size_t(i)]->Root().SetScale(grid.Scale);
        rows[std::size_t(i)]->Root().SetAnchoredPosition({x, y});
    }
}

// Runs from a timer, so the row may be gone by now; HasRow decides that before the pointer is
// used.
void Pots::Award(ChipsGrp* row, const QStringList& uids) {
    Prune();
    if (!HasRow(row))
        return;
    // The row stands in a positioner: settle its place before copies take it.
    if (QQuickItem* list = potList_.Item())
        list->ensurePolished();
    const QPointF scenePoint = row->Root().ScenePosition();
    for (const QString& uid : uids) {
        if (GameData::Shared().FindPlayerIndex(uid) < 0)
            return; // that winner left; the pot stays until the next pot list
        auto copy = std::make_unique<ChipsGrp>(G::UICvs());
        // The copy hangs under the canvas and not under the pot list, so the row's place is
        // carried over as a scene point.
        copy->Root().SetAnchoredPosition(copy->Root().AnchoredPositionForScenePoint(scenePoint));
        copy->Root().Show();
        copy->OnlyChips();
        ChipsGrp* flying = copy.get();
        // copies_ owns the copy before it is published, as GainChip carries only a raw pointer.
        // Whoever takes the copy must have it marked destroyed by the time OnNext returns, or it
        // is destroyed below as unclaimed.
        copies_.push_back(std::move(copy));
        RxSubjects::Shared().GainChip.OnNext(GainChip{flying, uid});
        if (!flying->IsDestroyed()) {
            // Nobody caught it: no seat view shows that winner. Do not leave it lying about.
            _::Log(QStringLiteral("Brivane: no seat view took the winnings of ") + uid);
            flying->Destroy();
        }
    }
    ui::Tweens::Fade(row->Root(), 0, TableGeometry::PotFadeSeconds).SetTag(InstanceId()).OnComplete([this, row] {
        // A new pot list can remove the row during the fade, so its presence is checked again.
        if (HasRow(row))
            DestroyRow(row);
        totalPot_.Hide();
    });
}

} // namespace brivane
