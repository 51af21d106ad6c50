#pragma once

#include <QList>
#include <QString>

namespace brivane {

/// The arithmetic of the owner's settings panel: the ante choices of a big blind, the extra
/// time of a slider step and its price, the turn countdown choices.
struct OwnerSettings {
    /// The ante values, one per slider step.
    static QList<int> AnteChoices(int bigBlind);
    /// The coins for extra-time step `v`: 0, 50, then 100 for each hour.
    static int ExtraTimePrice(int v);
    /// "0h", "0.5h", "1h", ...
    static QString ExtraTimeText(int v);
    /// The seconds sent as "time_limit" for step `v` (0 for none).
    static int ExtraTimeSeconds(int v);
    /// The turn countdown choices in seconds (slider steps 0 to 3).
    static const QList<int>& TurnCountdowns();
    /// The step of a countdown; the lowest for one that is not offered.
    static int TurnCountdownStep(int seconds);
};

} // namespace brivane
