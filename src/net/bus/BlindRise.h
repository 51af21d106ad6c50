#pragma once

#include <QJsonObject>

#include <optional>

namespace brivane {

/// "raise_blind": the blinds of a tournament rise to the next level.
struct BlindRise {
    int BlindLv = 0;   ///< "blind_lv": the new level
    int BigBlind = 0;  ///< "big_blind"
    int Ante = 0;      ///< "ante"; 0 when absent
    int Countdown = 0; ///< "blind_countdown": seconds until the next rise; 0 when absent

    /// Reads the event's "args"; nothing (logged) without a positive big blind or with a
    /// negative level, ante or countdown, so a broken event cannot zero the table's blinds.
    static std::optional<BlindRise> FromArgs(const QJsonObject& args);

    bool operator==(const BlindRise&) const = default;
};

} // namespace brivane
