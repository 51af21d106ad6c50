#pragma once

#include "history/ScoreRows.h"

namespace brivane {

/// A player's row of the tournament ranking: the scoreboard's rank row with the player's
/// knock-outs and bounty.
struct MTTRankRowData : Data {
    MTTRankRowData() : Data(Type::MTTRankRow) {}
    RankRowData RankData;
    int HeadCount = 0;
    int HeadAward = 0;
    /// The bounty figures show only in a bounty tournament.
    QVariantMap Present() const override;
};

/// The ranking's two tabs, this table and the top 20.
struct MTTTabData : Data {
    explicit MTTTabData(int selected) : Data(Type::MTTTabRow), SelectedIndex(selected) {}
    int SelectedIndex;
    QVariantMap Present() const override;
};

} // namespace brivane
