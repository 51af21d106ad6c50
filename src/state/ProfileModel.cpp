/*
 * Ties the uid, name and avatar keys of the login profile to their members, in one list built on
 * first use.
 */
#include "state/ProfileModel.h"

namespace brivane {

using namespace brivane::CShapeExtensions;

const std::vector<Field<ProfileModel>>& ProfileModel::Fields() {
    static const std::vector<Field<ProfileModel>> kFields{
        StringField("uid", &ProfileModel::uid),
        StringField("name", &ProfileModel::name),
        StringField("avatar", &ProfileModel::avatar),
    };
    return kFields;
}

} // namespace brivane
