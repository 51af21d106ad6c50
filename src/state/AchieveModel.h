/*
 * Declares a plain record of player statistics plus a static table, Fields, that describes its
 * members to generic code. Numbers start at 0 and texts start empty, so a freshly made record is
 * fully defined before anything is read into it.
 */
#pragma once

#include "core/CShapeExtensions.h"

#include <QString>

namespace brivane {

/// A player's statistics from "gamerdetail". Some counts arrive as text; they are kept as
/// the server sends them.
struct AchieveModel {
    QString uid;
    QString coins;
    QString score;
    int total_match_count = 0;
    int total_bankroll = 0;
    int total_bankroll_return = 0;
    // Kept as text, unlike entry_hand_count below, so arithmetic on the two needs a conversion
    // first. Its row in Fields is a StringField for the same reason.
    QString total_hand_count;
    int entry_hand_count = 0;
    float entry_hand_percent = 0;
    float showdown_hand_percent = 0;
    float entry_win_hand_percent = 0;
    float aggressiveness = 0;
    float pfr_hand_percent = 0;
    float t_bet_percent = 0;
    float c_bet_round_percent = 0;
    float bankroll_return_percent = 0;
    int pfr_hand_count = 0;
    QString win_hand_count;
    int pf_raise_count = 0;
    int pf_bet_count = 0;
    int pf_call_count = 0;
    int seecard_hand_count = 0;
    int showdown_hand_count = 0;
    QString total_allin_count;
    QString allin_win_count;
    int win_match_count = 0;
    int golden_cup_count = 0;
    int silver_cup_count = 0;
    int copper_cup_count = 0;
    float win_match_percent = 0;

    static const std::vector<CShapeExtensions::Field<AchieveModel>>& Fields();
};

} // namespace brivane
