#include "betting/TurnOffer.h"

#include "core/CShapeExtensions.h"
#include "core/Log.h"

using namespace brivane::CShapeExtensions;

namespace brivane {

TurnOffer TurnOffer::FromCmds(const QJsonObject& cmds) {
    TurnOffer offer;
    offer.CanCheck = Bool(cmds, u"check");
    offer.Call = Int(cmds, u"call");
    offer.CanAllin = Bool(cmds, u"all_in");
    const QList<int> range = IL(cmds, u"raise");
    if (range.size() > 1 && range[0] > range[1]) {
        // A slider whose minimum lies above its maximum cannot be used; the turn still
        // offers every other action.
        _::Log(QStringLiteral("Brivane: turn offers the inverted raise range %1..%2; no raise offered")
                   .arg(range[0])
                   .arg(range[1]));
    } else if (range.size() > 1) {
        offer.Range = {range[0], range[1]};
    }
    return offer;
}

TurnOffer TurnOffer::FromTurn(const QJsonObject& turnData) {
    return FromCmds(Dict(turnData, u"cmds"));
}

} // namespace brivane
