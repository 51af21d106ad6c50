/*
 * Ties the JSON keys of one "gamerlist" row to the members of PlayerModel, with a helper for each
 * member's type.
 */
#include "state/PlayerModel.h"

namespace brivane {

using namespace brivane::CShapeExtensions;

const std::vector<Field<PlayerModel>>& PlayerModel::Fields() {
    // Built once and kept until the program ends, so the returned reference stays valid for
    // callers that hold it.
    static const std::vector<Field<PlayerModel>> kFields{
        StringField("avatar", &PlayerModel::avatar),
        IntField("bankroll", &PlayerModel::bankroll),
        IntField("coins", &PlayerModel::coins),
        StringField("name", &PlayerModel::name),
        IntField("takecoin", &PlayerModel::takecoin),
        StringField("uid", &PlayerModel::uid),
        BoolField("in_room", &PlayerModel::in_room),
        IntField("seat", &PlayerModel::seat),
        IntField("match_rank", &PlayerModel::match_rank),
        IntField("head_count", &PlayerModel::head_count),
        IntField("award_value", &PlayerModel::award_value),
    };
    return kFields;
}

} // namespace brivane
