/*
 * Builds the table's wording from the arguments alone: no method here reads or keeps state, so
 * callers pass in all that a text depends on.
 */
#include "table/TableTexts.h"

namespace brivane {

QString TableTexts::Blinds(int bigBlind, bool straddle, int ante) {
    // The small blind is an integer half of the big blind, so an odd one rounds down: 25 gives
    // "12/25".
    QString text = QStringLiteral("%1/%2").arg(bigBlind / 2).arg(bigBlind);
    if (straddle)
        text += QStringLiteral("/%1").arg(bigBlind * 2);
    if (ante > 0)
        text += QStringLiteral(" (%1)").arg(ante);
    return text;
}

TableTexts::LimitLines TableTexts::Limits(bool ipLimit, bool gpsLimit, bool insurance) {
    LimitLines lines;
    if (ipLimit && gpsLimit)
        lines.Line1 = QStringLiteral("IP 及 GPS 限制");
    else if (gpsLimit)
        lines.Line1 = QStringLiteral("GPS 限制");
    else if (ipLimit)
        lines.Line1 = QStringLiteral("IP 限制");
    else if (insurance)
        lines.Line1 = QStringLiteral("保险模式");
    if (insurance && (ipLimit || gpsLimit))
        lines.Line2 = QStringLiteral("保险模式");
    return lines;
}

QString TableTexts::RoomName(const QString& name) {
    return QStringLiteral("[ %1 ]").arg(name);
}

QString TableTexts::TableNumber(int table) {
    return table == 0 ? QStringLiteral("决赛桌") : QStringLiteral("牌桌") + QString::number(table);
}

std::optional<QString> TableTexts::MatchRoomBanner(MatchRoomStat status) {
    switch (status) {
    case MatchRoomStat::WaitingStart:
        return QStringLiteral("等待全场同步发牌");
    case MatchRoomStat::Rest:
        return QStringLiteral("中场休息5分钟");
    case MatchRoomStat::WaitingFinal:
        return QStringLiteral("决赛等待中");
    // A status without a case of its own hides the banner.
    default:
        return std::nullopt;
    }
}

QString TableTexts::PassToast(GameType type, bool inHand, int incBankroll) {
    if (type == GameType::MTT)
        return QStringLiteral("成功购买%1筹码量（下一手生效）").arg(incBankroll);
    if (type == GameType::SNG)
        return QStringLiteral("报名成功");
    QString text = QStringLiteral("筹码量带入成功");
    if (inHand)
        text += QStringLiteral("（下一手生效）");
    return text;
}

QStringList TableTexts::BlindRiseToasts(int bigBlind, bool mtt, int limitLevel, int blindLevel) {
    QStringList toasts{QStringLiteral("盲注已升至%1/%2").arg(bigBlind / 2).arg(bigBlind)};
    // At blind level 4 a limit level of 6 adds the rebuy notice and 5 the add-on notice, so at
    // most one of them follows the blinds.
    if (mtt && limitLevel == blindLevel + 2)
        toasts << QStringLiteral("本级别过后将无法再重购");
    if (mtt && limitLevel == blindLevel + 1)
        toasts << QStringLiteral("本级别过后将无法再增购");
    return toasts;
}

QString TableTexts::SeeCardNotice(const QString& name) {
    return QStringLiteral("<color=#4FC3F7FF>%1</color>看了剩余公共牌").arg(name);
}

QString TableTexts::NoTalking(const QString& name, bool muted) {
    return name + (muted ? QStringLiteral("被房主禁言") : QStringLiteral("被解除禁言"));
}

} // namespace brivane
