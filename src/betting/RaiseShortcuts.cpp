/*
 * Computes the amounts and labels of the raise shortcuts. SetValuesAndNames chooses between blind
 * multiples and the configured types; for the types it asks SetValueAndName for one slot at a
 * time, which takes its text from Label. Nothing is kept between calls, and comparing an amount
 * with the raise range is left to Usable.
 */
#include "betting/RaiseShortcuts.h"

#include <cmath>

namespace brivane {

namespace {

int CeilF(float v) {
    return int(std::ceil(v));
}

} // namespace

QString RaiseShortcuts::Label(int type) {
    switch (type) {
    case 1:
        return QStringLiteral("1/4\n底池");
    case 2:
        return QStringLiteral("1/3\n底池");
    case 3:
        return QStringLiteral("1/2\n底池");
    case 4:
        return QStringLiteral("2/3\n底池");
    case 5:
        return QStringLiteral("3/4\n底池");
    case 6:
        return QStringLiteral("1倍\n底池");
    case 7:
        return QStringLiteral("1.5倍\n底池");
    case 8:
        return QStringLiteral("最小\n加注");
    case 9:
        return QStringLiteral("Allin");
    default:
        return {};
    }
}

RaiseShortcuts::Shortcut RaiseShortcuts::SetValueAndName(int type, int nextPot, int call, const QList<int>& range) {
    // The fractions are taken of a 32-bit float in the order written, so amounts agree with
    // the server's rounding at the edges (301 / 3 rounds up to 101, not 100).
    const float next = float(nextPot);
    int value = 0;
    switch (type) {
    case 1:
        // The fraction is of the pot after calling, added to the call: a pot of 300 and a call of
        // 100 make nextPot 400, and a quarter gives 100 + 100 = 200.
        value = call + CeilF(next * 0.25f);
        break;
    case 2:
        value = call + CeilF(next / 3.0f);
        break;
    case 3:
        value = call + CeilF(next * 0.5f);
        break;
    case 4:
        value = call + CeilF((next + next) / 3.0f);
        break;
    case 5:
        value = call + CeilF(next * 3.0f * 0.25f);
        break;
    case 6:
        value = call + nextPot;
        break;
    case 7:
        value = call + CeilF(next * 1.5f);
        break;
    case MinRaiseType:
        value = range.size() > 1 ? range[0] : 0;
        break;
    case MaxRaiseType:
        value = range.size() > 1 ? range[1] : 0;
        break;
    default:
        return {};
    }
    return {value, Label(type)};
}

void RaiseShortcuts::SetValuesAndNames(int call, int pot, int bb, const QList<int>& types, const QList<int>& range,
                                       QList<int>& values, QStringList& names) {
    values.clear();
    names.clear();
    // With a big blind of 2, a pot of 3 is below 4, so the amounts are 4, 6, 8 and 10 and `types`
    // is not consulted.
    if (pot < 2 * bb) {
        for (int multiple = 2; multiple <= 5; ++multiple) {
            values.append(multiple * bb);
            names.append(QStringLiteral("X%1\n盲注").arg(multiple));
        }
        return;
    }
    const int nextPot = pot + call;
    for (int i = 0; i < 4; ++i) {
        // Type 0 yields 0 and an empty label, so both lists still get four entries.
        const Shortcut s = SetValueAndName(i < types.size() ? types[i] : 0, nextPot, call, range);
        values.append(s.Value);
        names.append(s.Name);
    }
}

bool RaiseShortcuts::Usable(int value, const QList<int>& range) {
    return range.size() > 1 && range[0] <= value && value <= range[1];
}

} // namespace brivane
