#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace brivane {

/// One trailing player of an insurance offer ("outs_count" entry).
struct InsuranceTrailing {
    QString Uid;
    int Ct = 0;      ///< that player's outs
    int WinRate = 0; ///< that player's winning chance, percent
};

/// An insurance offer ("to_insurance" for the buyer, "show_insurance" for the watchers).
struct InsuranceOffer {
    bool ForBuyer = false;
    QList<int> LoseOuts, TieOuts; ///< card codes
    int Pot = 0;
    int Cost = 0;
    QList<int> Scope; ///< [least, most payout]; fewer than two values disables buying
    bool MustBuy = false;
    bool AtFlop = false;
    QList<InsuranceTrailing> OutsCount;
    std::optional<int> WinRate; ///< the buyer's chance, when sent
    int Time = 0;               ///< seconds to decide
    QString Uid;                ///< the buyer
    int MaxFiveRank = 0;

    int TotalCount() const { return int(LoseOuts.size() + TieOuts.size()); }
};

/// The buyer's panel state relayed to everyone ("rsync_insurance").
struct InsuranceSync {
    std::optional<QList<int>> SelectedOuts;
    std::optional<QList<int>> IsOff; ///< outs switched off, in place of SelectedOuts
    int CASlidernum = 0;
    bool CloseFlag = false;
    bool SelectedChange = false;
};

/// How an insurance phase goes, for the table's notice ("insurance").
struct InsuranceNotice {
    int Type = 0;
    QString Uid, ToUid;
    int Ct = 0, Pot = 0, Amount = 0, Pay = 0;
    std::optional<int> Time;
};

} // namespace brivane
