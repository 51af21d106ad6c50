/*
 * Reads a cash-out event into a record, checking the type before anything else is read.
 */
#include "net/bus/EarlyCashOut.h"

#include "core/CShapeExtensions.h"
#include "core/Log.h"

using namespace brivane::CShapeExtensions;

namespace brivane {

std::optional<EarlyCashOut> EarlyCashOut::FromArgs(const QJsonObject& args) {
    const int type = Int(args, u"type");
    if (type != 0 && type != 1) {
        _::Log(QStringLiteral("Brivane: offscore of unknown type %1, ignored").arg(type));
        return std::nullopt;
    }
    const QJsonObject data = Dict(args, u"data");
    // The amounts come from the nested "data" object, the avatar from the arguments themselves.
    return EarlyCashOut{type == 1, String(args, u"avatar"), Int(data, u"takecoin"), Int(data, u"bankroll")};
}

} // namespace brivane
