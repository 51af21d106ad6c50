/*
 * Maps the JSON keys of a bet action's arguments to the members of UserActionModel through one
 * table of typed fields.
 */
#include "state/UserActionModel.h"

namespace brivane {

using namespace brivane::CShapeExtensions;

const std::vector<Field<UserActionModel>>& UserActionModel::Fields() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<Field<UserActionModel>> kFields{
        IntField("call", &UserActionModel::call),         IntField("raise", &UserActionModel::raise),
        StringField("uid", &UserActionModel::uid),        IntField("seat", &UserActionModel::seat),
        IntField("pr_chips", &UserActionModel::pr_chips), IntField("bankroll", &UserActionModel::bankroll),
        IntField("pot", &UserActionModel::pot),
    };
    return kFields;
}

} // namespace brivane
