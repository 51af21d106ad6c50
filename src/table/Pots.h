#pragma once

#include "core/DisposableGroup.h"
#include "ui/toolkit/Text.h"
#include "ui/toolkit/ViewBase.h"

#include <QJsonObject>
#include <QStringList>

#include <memory>
#include <vector>

namespace brivane {

class ChipsGrp;

/// The pot area: the total pot and one row per pot, following `GameData::Pot` and
/// `GameData::Pots`. One second after a pot list names a pot's winners, a copy of the pot
/// flies to each of them (published on `RxSubjects::GainChip` for the winner's seat view to
/// catch), and the pot fades away.
class Pots : public ui::ViewBase {
public:
    explicit Pots(const ui::View& parent);
    ~Pots() override;

    /// Writes the amount of a pot row.
    static void setPot(ChipsGrp& row, std::size_t index, int chips);

    /// The pot rows on the table, in the order of the server's list.
    std::vector<ChipsGrp*> Rows() const;
    const ui::Text& TotalPot() const { return totalPot_; }

private:
    void OnTotal(int pot);
    void OnPots(const std::vector<QJsonObject>& pots);
    /// Puts the total and the pot plates in the table's pot area, every plate inside it.
    void LayOut();
    void Award(ChipsGrp* row, const QStringList& uids);
    void DestroyRow(ChipsGrp* row);
    bool HasRow(const ChipsGrp* row) const;
    void Prune();

    ui::Text totalPot_;
    ui::View potList_;
    std::vector<std::unique_ptr<ChipsGrp>> rows_;
    std::vector<std::unique_ptr<ChipsGrp>> copies_;
    DisposableGroup timers_; ///< pending winnings flights
};

} // namespace brivane
