/*
 * Reads a blind rise from its event and refuses it as a whole if one number is out of range.
 */
#include "net/bus/BlindRise.h"

#include "core/CShapeExtensions.h"
#include "core/Log.h"

#include <QJsonDocument>

using namespace brivane::CShapeExtensions;

namespace brivane {

std::optional<BlindRise> BlindRise::FromArgs(const QJsonObject& args) {
    const BlindRise rise{Int(args, u"blind_lv"), Int(args, u"big_blind"), Int(args, u"ante"),
                         Int(args, u"blind_countdown")};
    // Zero is refused for the big blind alone: 20 with an ante of 0 passes, 0 with an ante of 5
    // does not.
    if (rise.BigBlind <= 0 || rise.BlindLv < 0 || rise.Ante < 0 || rise.Countdown < 0) {
        _::Log(QStringLiteral("Brivane: raise_blind without usable blinds, ignored: ") +
               QString::fromUtf8(QJsonDocument(args).toJson(QJsonDocument::Compact)));
        return std::nullopt;
    }
    return rise;
}

} // namespace brivane
