/*
 * Turns one player's result object into a typed record, key by key; bury_card becomes true only
 * for the number 1.
 */
#include "state/GameOverJson.h"

#include "core/CShapeExtensions.h"

namespace brivane {

using namespace brivane::CShapeExtensions;

GameOverJson GameOverJson::FromJson(const QJsonObject& o) {
    GameOverJson r;
    r.cards = IL(o, u"cards");
    r.prize = Int(o, u"prize");
    r.chips = Int(o, u"chips");
    r.uid = String(o, u"uid");
    r.seat = Int(o, u"seat");
    r.bury_card = Int(o, u"bury_card") == 1;
    r.maxFiveRank = Int(o, u"maxFiveRank");
    return r;
}

} // namespace brivane
