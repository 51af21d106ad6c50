/*
 * Turns a JSON object of changed room settings into room state and toast texts. Each known key has
 * a handler in one table, which converts the value, writes it to the room and returns the sentence
 * to show. Apply looks up the keys one after another and collects the sentences, so a new setting
 * needs only a new table entry.
 */
#include "table/OwnerSettingChanges.h"

#include "core/CShapeExtensions.h"
#include "core/Format.h"
#include "core/Log.h"
#include "state/GameData.h"

#include <functional>
#include <map>

using namespace brivane::CShapeExtensions;

namespace brivane {

namespace {

QString OnOff(bool on, const QString& what) {
    return (on ? QStringLiteral("房主开启了") : QStringLiteral("房主关闭了")) + what;
}

using Change = std::function<QString(const QJsonValue&, GameData&)>;

const std::map<QString, Change>& Changes() {
    // Built once, on the first call, and shared by later ones; the handlers keep no state and get
    // the room as an argument.
    static const std::map<QString, Change> changes{
        {QStringLiteral("bankroll_multiple"),
         [](const QJsonValue& v, GameData& room) {
             // With fewer than two numbers the room stays unchanged and the empty text means no
             // toast.
             const QList<int> multiples = GetIL(v);
             if (multiples.size() < 2) {
                 _::Log(QStringLiteral("Brivane: modify bankroll_multiple needs two numbers"));
                 return QString();
             }
             room.BankrollMul = multiples;
             return QStringLiteral("房主将筹码量倍数改为：%1-%2").arg(multiples[0]).arg(multiples[1]);
         }},
        {QStringLiteral("time_limit"),
         [](const QJsonValue& v, GameData& room) {
             // The value is an amount to add, not a new total: 1800 with 200 seconds left gives
             // 2000, and the duration grows by the same 1800.
             const int seconds = ToInt(v);
             room.Duration += seconds;
             room.LeftTime.OnNext(room.LeftTime.Value() + seconds);
             return OwnerSettingChanges::ExtensionText(seconds);
         }},
        {QStringLiteral("ante"),
         [](const QJsonValue& v, GameData& room) {
             room.Ante.Set(ToInt(v));
             return QStringLiteral("房主将前注改为：") + QString::number(room.Ante.Value());
         }},
        {QStringLiteral("need_audit"),
         [](const QJsonValue& v, GameData& room) {
             room.NeedAudit = ToInt(v) == 1;
             return OnOff(room.NeedAudit, QStringLiteral("授权带入"));
         }},
        {QStringLiteral("enter_audit"),
         [](const QJsonValue& v, GameData& room) {
             room.EnterAudit = ToInt(v) == 1;
             return OnOff(room.EnterAudit, QStringLiteral("授权进入"));
         }},
        {QStringLiteral("straddle"),
         [](const QJsonValue& v, GameData& room) {
             // Any nonzero value switches this on, whereas the other switches here need exactly 1.
             room.Straddle.Set(ToInt(v) != 0);
             return OnOff(room.Straddle.Value(), QStringLiteral("Straddle"));
         }},
        {QStringLiteral("turn_countdown"),
         [](const QJsonValue& v, GameData& room) {
             room.SettingThinkTime = ToInt(v);
             return QStringLiteral("房主将思考时间改为%1秒").arg(room.SettingThinkTime);
         }},
        {QStringLiteral("off_score"),
         [](const QJsonValue& v, GameData& room) {
             room.OffScore = ToInt(v) == 1;
             return OnOff(room.OffScore, QStringLiteral("提前下分"));
         }},
    };
    return changes;
}

} // namespace

QStringList OwnerSettingChanges::Apply(const QJsonObject& modify, GameData& room) {
    QStringList toasts;
    for (auto it = modify.begin(); it != modify.end(); ++it) {
        const auto change = Changes().find(it.key());
        // Unknown keys are skipped, so they neither change the room nor stop the rest.
        if (change == Changes().end())
            continue;
        const QString toast = change->second(it.value(), room);
        if (!toast.isEmpty())
            toasts << toast;
    }
    return toasts;
}

QString OwnerSettingChanges::ExtensionText(int seconds) {
    // Dividing by 3600.0 keeps the fraction: 1800 seconds is 0.5 hours and reads as 30 minutes,
    // while 5400 reads as 1.5 hours. Exactly 3600 already counts as hours.
    const double hours = seconds / 3600.0;
    const QString amount = hours < 1 ? _::GeneralNumber(hours * 60, 15) + QStringLiteral("分钟")
                                     : _::GeneralNumber(hours, 15) + QStringLiteral("小时");
    return QStringLiteral("房主将牌局延长了") + amount;
}

} // namespace brivane
