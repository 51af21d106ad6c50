#pragma once

#include "history/ScoreRows.h"
#include "ui/dialogs/DOPopup.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/RecyclingList.h"
#include "ui/toolkit/RowModel.h"
#include "ui/toolkit/Text.h"

#include <memory>

namespace brivane {

/// The table scoreboard, a pooled popup: the room's summary, one row per player with the
/// result, the insurance and seven-two totals, the early cash-outs and the spectators, in a
/// recycling list. Each opening fetches a fresh snapshot ("gamerlist").
class ScoreCtrl : public ui::PooledView {
public:
    static inline const QString PoolName = QStringLiteral("ScoreCtrl");

    explicit ScoreCtrl(QObject* owner);
    ~ScoreCtrl() override;
    static ui::PoolTemplate Template();
    /// Takes the page from its pool on the dialog layer (not yet shown) and asks for the rows.
    static DOPopup* Page();

    void requestData();
    /// Rebuilds the rows from the answer of "gamerlist".
    void reload(const QJsonObject& ret);

    ui::Text Hands, Pot, Time, Buy, PotLabel, BuyLabel;
    ui::RecyclingList _Adapter;
    const ScoreRowList& rowData() const { return rowData_; }
    DOPopup& Popup() { return *popup_; }

protected:
    void OnSpawn() override;

private:
    std::unique_ptr<DOPopup> popup_;
    ui::RowModel model_;
    ScoreRowList rowData_;
};

} // namespace brivane
