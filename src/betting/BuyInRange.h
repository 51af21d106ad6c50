#pragma once

#include <QList>

#include <optional>

namespace brivane {

/// The chip amounts a cash-room buy-in may take: whole units of 100 big blinds that keep the
/// player's bankroll inside the room's range (`GameData::BankrollMul`, in units).
struct BuyInRange {
    int Min = 0;  ///< smallest amount of the slider
    int Max = 0;  ///< largest amount of the slider
    int Unit = 0; ///< one unit: 100 big blinds

    /// The slider's range for big blind `bb`, the room's range `multiples` (smallest and
    /// largest number of units) and the current bankroll. Nothing when the bankroll already
    /// reaches the largest buy-in, or (logged) when the room's values cannot make a range.
    static std::optional<BuyInRange> For(int bb, const QList<int>& multiples, int bankroll);

    /// The amount the slider takes for `value`: the nearest whole unit (the upper one on a
    /// tie), raised to `Min`; nothing when it lies above `Max` (the value is ignored).
    std::optional<int> Snap(double value) const;

    /// The "multiple" of the buy-in call: `amount` in units.
    double Multiple(int amount) const { return Unit > 0 ? double(amount) / Unit : 0; }
};

} // namespace brivane
