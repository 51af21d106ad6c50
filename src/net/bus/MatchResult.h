#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace brivane {

/// "match_rank": the local user's final place in a tournament.
struct MatchResult {
    int Rank = 0;       ///< "rank": the place, from 1
    int Score = 0;      ///< "score": coins won; above 0 is a coin prize
    bool IsEnd = false; ///< "is_end" 1: the whole tournament has ended
    int Win = 0;        ///< "win": non-zero (or a score) gives the prize look
    QString Award;      ///< "award"."award": a prize that is not coins; empty when none

    /// The prize look: a score or a win.
    bool Prized() const { return Score != 0 || Win != 0; }

    /// Reads the event's "args"; nothing (logged) without a place of 0 or more, so a broken
    /// event cannot show a result the server did not give. Fields missing or of the wrong
    /// type read as none.
    static std::optional<MatchResult> FromArgs(const QJsonObject& args);

    bool operator==(const MatchResult&) const = default;
};

} // namespace brivane
