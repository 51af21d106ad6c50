#pragma once

#include "core/DisposableGroup.h"
#include "core/LifeToken.h"
#include "history/ScoreRows.h"
#include "ui/dialogs/DOPopup.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/RecyclingList.h"
#include "ui/toolkit/RowModel.h"

#include <QJsonObject>

#include <memory>
#include <vector>

namespace brivane {

/// The ranking of a multi-table tournament, a pooled popup opened instead of the scoreboard:
/// this table's players ranked ("gamerlist") or the tournament's top 20 ("gamerrank"), the
/// two tabs after the ranking, then the table's spectators. Each opening starts on this table.
class MTTScore : public ui::PooledView {
public:
    static inline const QString PoolName = QStringLiteral("MTTScore");

    explicit MTTScore(QObject* owner);
    ~MTTScore() override;
    static ui::PoolTemplate Template();
    /// Takes the page from its pool on the dialog layer (not yet shown) and asks for its rows.
    static DOPopup* Page();

    /// Asks for this table's ranking.
    void requestData();
    /// Asks for the tournament's top 20.
    void requestTop20();
    void OnGamerList(const QJsonObject& ret);
    void OnGamerRank(const QJsonObject& ret);
    /// The rows after the ranking: the tabs with `selected` on, then the spectators.
    ScoreRowList getLeftData(int selected) const;

    const ScoreRowList& rowData() const { return rowData_; }
    const std::vector<PlayerModel>& guestList() const { return guestList_; }
    int currentIndex = 0;
    ui::RecyclingList _Adapter;
    /// The tab row held under the list while the list's own tab row is scrolled out of sight.
    ui::View PinnedTabs;
    DOPopup& Popup() { return *popup_; }

protected:
    void OnSpawn() override;
    void OnDespawn() override;

private:
    void OnTab(int index);
    void SetRows(ScoreRowList rows);
    void PinTabs();

    std::shared_ptr<ScoreHeaderData> headerData_;
    std::vector<PlayerModel> guestList_;
    ScoreRowList rowData_;
    ui::RowModel model_;
    std::unique_ptr<DOPopup> popup_;
    DisposableGroup pageDisposables_;
    double listHeight_ = 0;
    LifeToken life_;
};

} // namespace brivane
