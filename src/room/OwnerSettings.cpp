/*
 * Turns a big blind and slider steps into the figures the settings panel offers, with no state but
 * one constant list. The label and the seconds both derive from the price, so a change to the
 * price scale moves all three.
 */
#include "room/OwnerSettings.h"

#include <algorithm>

namespace brivane {

QList<int> OwnerSettings::AnteChoices(int bigBlind) {
    if (bigBlind == 2)
        return {0, 1, 2};
    if (bigBlind == 4)
        return {0, 1, 2, 4};
    // Computed in single precision and truncated, as the server does.
    const float bb = float(bigBlind);
    // A big blind of 400 takes the second set and gives 0, 50, 100, 200, 400.
    const QList<float> parts = bigBlind <= 200 ? QList<float>{0.1f, 0.2f, 0.5f} : QList<float>{0.125f, 0.25f, 0.5f};
    QList<int> values{0};
    for (float part : parts)
        values << int(bb * part);
    values << bigBlind;
    return values;
}

int OwnerSettings::ExtraTimePrice(int v) {
    return v <= 1 ? v * 50 : (v - 1) * 100;
}

QString OwnerSettings::ExtraTimeText(int v) {
    return QString::number(ExtraTimePrice(v) / 100.0) + QStringLiteral("h");
}

int OwnerSettings::ExtraTimeSeconds(int v) {
    // 36 seconds per coin, as 100 coins stand for an hour: step 3 costs 200 and gives 7200.
    return ExtraTimePrice(v) * 36;
}

const QList<int>& OwnerSettings::TurnCountdowns() {
    static const QList<int> seconds{10, 12, 15, 20};
    return seconds;
}

int OwnerSettings::TurnCountdownStep(int seconds) {
    return std::max(0, int(TurnCountdowns().indexOf(seconds)));
}

} // namespace brivane
