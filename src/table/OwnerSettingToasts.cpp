/*
 * Turns the owner's setting changes into the Chinese notices shown at the table. Each setting is
 * an optional field, so one the event did not carry adds no line and an empty change set gives an
 * empty list. The on/off settings share OnOff for their wording, and the time extension goes
 * through ExtensionText.
 */
#include "table/OwnerSettingToasts.h"

#include "core/Format.h"
#include "net/bus/OwnerSettingChanges.h"

namespace brivane {

namespace {

QString OnOff(bool on, const QString& what) {
    return (on ? QStringLiteral("房主开启了") : QStringLiteral("房主关闭了")) + what;
}

} // namespace

QStringList OwnerSettingToasts::Of(const OwnerSettingChanges& c) {
    // The keys in the order the event lists them (a JSON object's keys are sorted).
    QStringList toasts;
    if (c.Ante)
        toasts << QStringLiteral("房主将前注改为：") + QString::number(*c.Ante);
    if (c.BankrollMultiple)
        toasts << QStringLiteral("房主将筹码量倍数改为：%1-%2")
                      .arg((*c.BankrollMultiple)[0])
                      .arg((*c.BankrollMultiple)[1]);
    if (c.EnterAudit)
        toasts << OnOff(*c.EnterAudit, QStringLiteral("授权进入"));
    if (c.NeedAudit)
        toasts << OnOff(*c.NeedAudit, QStringLiteral("授权带入"));
    if (c.OffScore)
        toasts << OnOff(*c.OffScore, QStringLiteral("提前下分"));
    if (c.Straddle)
        toasts << OnOff(*c.Straddle, QStringLiteral("Straddle"));
    if (c.TimeLimit)
        toasts << ExtensionText(*c.TimeLimit);
    if (c.TurnCountdown)
        toasts << QStringLiteral("房主将思考时间改为%1秒").arg(*c.TurnCountdown);
    return toasts;
}

// Below one hour the amount is given in minutes, otherwise in hours with a fraction if needed:
// 1800 s is 0.5 h and reads 30分钟, 3600 s reads 1小时, 5400 s reads 1.5小时.
QString OwnerSettingToasts::ExtensionText(int seconds) {
    const double hours = seconds / 3600.0;
    const QString amount = hours < 1 ? _::GeneralNumber(hours * 60, 15) + QStringLiteral("分钟")
                                     : _::GeneralNumber(hours, 15) + QStringLiteral("小时");
    return QStringLiteral("房主将牌局延长了") + amount;
}

} // namespace brivane
