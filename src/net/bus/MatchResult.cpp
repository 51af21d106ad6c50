/*
 * Turns the args of a push event into a result record, or logs those args and returns nothing when
 * the place cannot be used.
 */
#include "net/bus/MatchResult.h"

#include "core/CShapeExtensions.h"
#include "core/Log.h"

#include <QJsonDocument>

using namespace brivane::CShapeExtensions;

namespace brivane {

std::optional<MatchResult> MatchResult::FromArgs(const QJsonObject& args) {
    const QJsonValue rank = args.value(QLatin1String("rank"));
    // Only a number or a string that reads as an int passes: 3 and "3" do, while "abc", true and a
    // missing key do not.
    bool numeric = rank.isDouble();
    if (rank.isString())
        rank.toString().toInt(&numeric);
    if (!numeric || Int(args, u"rank") < 0) {
        _::Log(QStringLiteral("Brivane: match_rank without a place, ignored: ") +
               QString::fromUtf8(QJsonDocument(args).toJson(QJsonDocument::Compact)));
        return std::nullopt;
    }
    return MatchResult{Int(args, u"rank"), Int(args, u"score"), Int(args, u"is_end") == 1, Int(args, u"win"),
                       String(Dict(args, u"award"), u"award")};
}

} // namespace brivane
