#pragma once

#include "core/CShapeExtensions.h"

#include <QString>

namespace brivane {

/// The args of "moretime": thinking time bought by a player.
struct MoreTimeModel {
    /// `type` of time bought for a betting turn; insurance time is 111.
    static constexpr int RoundType = 112;

    int type = 0;
    int time = 0;
    int total = 0; ///< the new total thinking time, seconds
    QString uid;   ///< who bought it

    /// The time was bought for a betting turn (not for insurance).
    bool IsRound() const { return type == RoundType; }

    static const std::vector<CShapeExtensions::Field<MoreTimeModel>>& Fields();
};

} // namespace brivane
