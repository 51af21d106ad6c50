/*
 * Fills and clears the observable offer of automatic actions.
 */
#include "state/AutoDeposit.h"

namespace brivane {

QString AutoDeposit::SetDeposit(const QString& flag, int call) {
    // Set before ShouldShow, so whoever reacts to the buttons appearing reads the new amount.
    CallNumber.Set(call);
    ShouldShow.Set(true);
    // For example, "1" becomes "01": call chosen.
    return flag.rightJustified(2, QLatin1Char('0'));
}

void AutoDeposit::Hide() {
    SelectedFlag.Set(QString());
    CallNumber.Set(Cleared);
    ShouldShow.Set(false);
}

QString AutoDeposit::FlagString() const {
    const QString& flag = SelectedFlag.Value();
    return flag.isEmpty() ? QStringLiteral("00") : flag;
}

} // namespace brivane
