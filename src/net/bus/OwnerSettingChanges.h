#pragma once

#include <QJsonObject>
#include <QList>

#include <optional>

namespace brivane {

/// "modify": the room owner changed settings; only the keys the event carries are set.
struct OwnerSettingChanges {
    std::optional<int> Ante;                    ///< "ante"
    std::optional<QList<int>> BankrollMultiple; ///< "bankroll_multiple": lowest and highest multiple
    std::optional<bool> EnterAudit;             ///< "enter_audit" = 1
    std::optional<bool> NeedAudit;              ///< "need_audit" = 1
    std::optional<bool> OffScore;               ///< "off_score" = 1
    std::optional<bool> Straddle;               ///< "straddle" ≠ 0
    std::optional<int> TimeLimit;               ///< "time_limit": seconds added to the room
    std::optional<int> TurnCountdown;           ///< "turn_countdown": seconds to think

    /// Reads the event's "args"; unknown keys are skipped and a "bankroll_multiple" that is
    /// not a list of at least two numbers is logged and skipped.
    static OwnerSettingChanges FromArgs(const QJsonObject& args);

    bool operator==(const OwnerSettingChanges&) const = default;
};

} // namespace brivane
