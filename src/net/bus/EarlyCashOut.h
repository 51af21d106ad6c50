#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace brivane {

/// "offscore": the local user's early cash-out, asked for (settled at the end of the hand)
/// or settled now.
struct EarlyCashOut {
    bool Settled = false; ///< "type" 1: settled; 0: asked for
    QString Avatar;       ///< "avatar"
    int TakeCoin = 0;     ///< "data"."takecoin": the coins the user bought in with
    int Bankroll = 0;     ///< "data"."bankroll": the chips cashed out

    /// Reads the event's "args"; nothing (logged) for a type other than 0 and 1.
    static std::optional<EarlyCashOut> FromArgs(const QJsonObject& args);

    bool operator==(const EarlyCashOut&) const = default;
};

} // namespace brivane
