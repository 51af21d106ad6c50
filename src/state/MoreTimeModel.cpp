/*
 * Ties the JSON keys of a "moretime" message to the members of MoreTimeModel, in one list built on
 * the first call.
 */
#include "state/MoreTimeModel.h"

namespace brivane {

using namespace brivane::CShapeExtensions;

const std::vector<Field<MoreTimeModel>>& MoreTimeModel::Fields() {
    static const std::vector<Field<MoreTimeModel>> kFields{
        IntField("type", &MoreTimeModel::type),
        IntField("time", &MoreTimeModel::time),
        IntField("total", &MoreTimeModel::total),
        StringField("uid", &MoreTimeModel::uid),
    };
    return kFields;
}

} // namespace brivane
