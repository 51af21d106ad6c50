/*
 * Reads a settings-changed event into a record of optionals, where an unset field means "leave
 * this setting alone". FromArgs first logs the keys it does not know, then reads each setting by
 * itself, so one bad value is logged and left unset while the others still apply. The helpers
 * share that rule and differ only in how they interpret the number.
 */
#include "net/bus/OwnerSettingChanges.h"

#include "core/CShapeExtensions.h"
#include "core/Log.h"

#include <algorithm>
#include <iterator>

using namespace brivane::CShapeExtensions;

namespace brivane {

namespace {

// Keep in step with the keys FromArgs reads: one missing here would still be applied, yet be
// logged as unknown.
const QLatin1String kKeys[] = {QLatin1String("ante"),        QLatin1String("bankroll_multiple"),
                               QLatin1String("enter_audit"), QLatin1String("need_audit"),
                               QLatin1String("off_score"),   QLatin1String("straddle"),
                               QLatin1String("time_limit"),  QLatin1String("turn_countdown")};

/// A number, or a string of one; anything else is logged and left out, so a setting the
/// event cannot give keeps its value.
std::optional<int> OptionalInt(const QJsonObject& args, QLatin1String key) {
    // Absence is the normal case for a setting that did not change, so it is not logged.
    if (!args.contains(key))
        return std::nullopt;
    const QJsonValue value = args.value(key);
    bool ok = value.isDouble();
    // The parsed number is dropped, as only ok matters here: "30" passes and "3.5" does not.
    if (value.isString())
        value.toString().trimmed().toInt(&ok);
    if (!ok) {
        _::Log(QStringLiteral("Brivane: modify %1 is not a number").arg(key));
        return std::nullopt;
    }
    return ToInt(value);
}

// Only reports and removes nothing. The key comes from the event, so its logged part is limited to
// 40 characters.
void LogUnknownKeys(const QJsonObject& args) {
    for (const QString& key : args.keys())
        if (std::none_of(std::begin(kKeys), std::end(kKeys), [&](QLatin1String known) { return key == known; }))
            _::Log(QStringLiteral("Brivane: modify ignores the unknown setting %1").arg(key.left(40)));
}

// Keeps "not given" apart from "off". For a value of 2, IsOne gives false and NotZero gives true.
std::optional<bool> OptionalFlag(const QJsonObject& args, QLatin1String key, bool (*on)(int)) {
    if (const auto value = OptionalInt(args, key))
        return on(*value);
    return std::nullopt;
}

bool IsOne(int v) {
    return v == 1;
}

bool NotZero(int v) {
    return v != 0;
}

std::optional<QList<int>> Multiples(const QJsonObject& args) {
    const QLatin1String key("bankroll_multiple");
    if (!args.contains(key))
        return std::nullopt;
    const QList<int> multiples = GetIL(args.value(key));
    // The record promises a lowest and a highest multiple, so a shorter list counts as not given.
    if (multiples.size() < 2) {
        _::Log(QStringLiteral("Brivane: modify bankroll_multiple needs two numbers"));
        return std::nullopt;
    }
    return multiples;
}

} // namespace

OwnerSettingChanges OwnerSettingChanges::FromArgs(const QJsonObject& args) {
    LogUnknownKeys(args);
    OwnerSettingChanges changes;
    changes.Ante = OptionalInt(args, QLatin1String("ante"));
    changes.BankrollMultiple = Multiples(args);
    changes.EnterAudit = OptionalFlag(args, QLatin1String("enter_audit"), &IsOne);
    changes.NeedAudit = OptionalFlag(args, QLatin1String("need_audit"), &IsOne);
    changes.OffScore = OptionalFlag(args, QLatin1String("off_score"), &IsOne);
    changes.Straddle = OptionalFlag(args, QLatin1String("straddle"), &NotZero);
    changes.TimeLimit = OptionalInt(args, QLatin1String("time_limit"));
    changes.TurnCountdown = OptionalInt(args, QLatin1String("turn_countdown"));
    return changes;
}

} // namespace brivane
