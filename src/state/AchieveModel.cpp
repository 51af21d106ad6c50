/*
 * Describes the statistics record as a table, one row per member, so that generic code can walk
 * the fields instead of naming each one. A row pairs a key with a pointer to the member of the
 * same name, and the helper that builds it states whether the value is text, a whole number or a
 * fraction. Adding a statistic takes a member in the struct and a row here.
 */
#include "state/AchieveModel.h"

namespace brivane {

using namespace brivane::CShapeExtensions;

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<Field<AchieveModel>>& AchieveModel::Fields() {
    using M = AchieveModel;
    // The helper has to fit the member's declared type: total_hand_count is a QString and takes
    // StringField, while entry_hand_count is an int and takes IntField.
    static const std::vector<Field<M>> kFields{
        StringField("uid", &M::uid),
        StringField("coins", &M::coins),
        StringField("score", &M::score),
        IntField("total_match_count", &M::total_match_count),
        IntField("total_bankroll", &M::total_bankroll),
        IntField("total_bankroll_return", &M::total_bankroll_return),
        StringField("total_hand_count", &M::total_hand_count),
        IntField("entry_hand_count", &M::entry_hand_count),
        FloatField("entry_hand_percent", &M::entry_hand_percent),
        FloatField("showdown_hand_percent", &M::showdown_hand_percent),
        FloatField("entry_win_hand_percent", &M::entry_win_hand_percent),
        FloatField("aggressiveness", &M::aggressiveness),
        FloatField("pfr_hand_percent", &M::pfr_hand_percent),
        FloatField("t_bet_percent", &M::t_bet_percent),
        FloatField("c_bet_round_percent", &M::c_bet_round_percent),
        FloatField("bankroll_return_percent", &M::bankroll_return_percent),
        IntField("pfr_hand_count", &M::pfr_hand_count),
        StringField("win_hand_count", &M::win_hand_count),
        IntField("pf_raise_count", &M::pf_raise_count),
        IntField("pf_bet_count", &M::pf_bet_count),
        IntField("pf_call_count", &M::pf_call_count),
        IntField("seecard_hand_count", &M::seecard_hand_count),
        IntField("showdown_hand_count", &M::showdown_hand_count),
        StringField("total_allin_count", &M::total_allin_count),
        StringField("allin_win_count", &M::allin_win_count),
        IntField("win_match_count", &M::win_match_count),
        IntField("golden_cup_count", &M::golden_cup_count),
        IntField("silver_cup_count", &M::silver_cup_count),
        IntField("copper_cup_count", &M::copper_cup_count),
        FloatField("win_match_percent", &M::win_match_percent),
    };
    return kFields;
}

} // namespace brivane
