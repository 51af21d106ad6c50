/*
 * Works out one offer from the tournament settings in the constructor and keeps the results, so a
 * later change of the settings does not alter an offer already made. The two text methods format
 * these values; increase touches the player's counters instead.
 */
#include "match/RAData.h"

#include "core/Format.h"
#include "state/GameData.h"
#include "state/Player.h"

namespace brivane {

RAData::RAData(const QString& kind) {
    const MatchData& match = GameData::Shared().MatchData;
    if (kind == QLatin1String("rebuy")) {
        type = kind;
        title = QStringLiteral("重购");
        cost = match.RebuyFee;
        chips = match.BankrollNum;
        cue =
            QStringLiteral("温馨提示：盲注升到第 <color=#FFD028FF>%1</color> 级别后，将无法再重购").arg(match.LimitLv);
    } else {
        type = QStringLiteral("addon");
        title = QStringLiteral("增购");
        cost = match.AddOnFee;
        // A BankrollNum of 1001 gives 1501.5, stored as 1501.
        chips = static_cast<int>(match.BankrollNum * 1.5); // an odd stack drops the half chip
        cue = QStringLiteral("温馨提示：本级别过后将无法再增购");
    }
}

QString RAData::desc() const {
    return QStringLiteral("是否花费<color=#FFD028FF>$%1</color>%2<color=#FFD028FF>%3</color>筹码量")
        .arg(_::Coin2Diamond(cost), title)
        .arg(chips);
}

QString RAData::successText() const {
    return QStringLiteral("成功%1%2筹码量（下一手生效）").arg(title).arg(chips);
}

void RAData::increase() const {
    const std::shared_ptr<Player> me = GameData::Shared().GetMyPlayer();
    // With no valid local player there is no counter to raise.
    if (!me || !me->IsValid())
        return;
    if (type == QLatin1String("rebuy"))
        ++me->RebuyCount;
    else
        ++me->AddonCount;
}

} // namespace brivane
