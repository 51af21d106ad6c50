#pragma once

#include "core/CShapeExtensions.h"

#include <QString>

namespace brivane {

/// One row of the "gamerlist" answers (ranking and scoreboard).
struct PlayerModel {
    QString avatar;
    int bankroll = 0;
    int coins = 0;
    QString name;
    int takecoin = 0;
    QString uid;
    bool in_room = false;
    int seat = 0;
    int match_rank = 0;
    int head_count = 0;
    int award_value = 0;

    static const std::vector<CShapeExtensions::Field<PlayerModel>>& Fields();
};

} // namespace brivane
