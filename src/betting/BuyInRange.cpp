/*
 * Works out which amounts a cash buy-in slider may take from the big blind, the room's multiples
 * and the bankroll, and snaps slider positions onto them. For calculates in 64 bits and narrows to
 * int at the end; Snap relies on the Unit, Min and Max it filled in.
 */
#include "betting/BuyInRange.h"

#include "core/CShapeExtensions.h"
#include "core/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace brivane {

namespace {

// Rounds a shortfall up to whole units, in 64 bits: large blinds times large multiples
// overflow 32-bit chips.
std::int64_t WholeUnits(std::int64_t chips, std::int64_t unit) {
    // Ceiling by integer division, for positive chips: 250 with unit 200 gives 449 / 200 * 200 =
    // 400.
    return (chips + unit - 1) / unit * unit;
}

} // namespace

std::optional<BuyInRange> BuyInRange::For(int bb, const QList<int>& multiples, int bankroll) {
    if (bb <= 0 || multiples.size() < 2 || multiples[0] > multiples[1] || multiples[1] <= 0) {
        _::Log(QStringLiteral("Brivane: no buy-in range for big blind %1 and multiples %2")
                   .arg(bb)
                   .arg(multiples.size() < 2 ? QStringLiteral("(missing)")
                                             : QStringLiteral("%1..%2").arg(multiples[0]).arg(multiples[1])));
        return std::nullopt;
    }
    const std::int64_t unit = std::int64_t(bb) * 100;
    const std::int64_t low = unit * multiples[0];
    const std::int64_t high = unit * multiples[1];
    const std::int64_t v = bankroll;
    if (v >= high)
        return std::nullopt;
    // With big blind 2 and multiples 1..3 the unit is 200: a bankroll of 50 gives 200..600, one of
    // 250 gives 200..400.
    const std::int64_t min = v < low ? WholeUnits(low - v, unit) : unit;
    const std::int64_t max = WholeUnits(high - v, unit);
    constexpr std::int64_t kLimit = std::numeric_limits<int>::max();
    // max is at least one unit and at least min, so this one test covers all three casts below.
    if (max > kLimit) {
        _::Log(QStringLiteral("Brivane: buy-in range beyond the chip limit for big blind %1").arg(bb));
        return std::nullopt;
    }
    return BuyInRange{int(min), int(max), int(unit)};
}

std::optional<int> BuyInRange::Snap(double value) const {
    const int snapped = CShapeExtensions::StepValue(value, Unit);
    if (snapped > Max)
        return std::nullopt;
    return std::max(snapped, Min);
}

} // namespace brivane
