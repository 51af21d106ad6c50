#pragma once

#include "cards/GameType.h"
#include "state/MatchRoomStat.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace brivane {

/// The fixed texts of the table's header, banner and notices, built from plain values so
/// that every wording lives in one place.
class TableTexts {
public:
    /// "SB/BB", then "/2BB" with straddle, then " (ante)" with an ante above 0: "5/10/20 (2)".
    static QString Blinds(int bigBlind, bool straddle, int ante);

    /// Header lines 1 and 2 for the room's limits and insurance.
    struct LimitLines {
        QString Line1;
        QString Line2;
    };
    static LimitLines Limits(bool ipLimit, bool gpsLimit, bool insurance);

    /// "[ name ]".
    static QString RoomName(const QString& name);
    /// "决赛桌" for table 0, else "牌桌" and the number.
    static QString TableNumber(int table);
    /// The banner of a tournament room's status, or nothing when the banner hides.
    static std::optional<QString> MatchRoomBanner(MatchRoomStat status);

    /// The toast of an approved buy-in or entry.
    static QString PassToast(GameType type, bool inHand, int incBankroll);
    /// The toasts of a blind rise: the new blinds, then in a tournament the last-chance
    /// notices for rebuy (limit level = level + 2) and add-on (limit level = level + 1).
    static QStringList BlindRiseToasts(int bigBlind, bool mtt, int limitLevel, int blindLevel);

    /// The notice that somebody looked at the remaining cards, the name in light blue.
    static QString SeeCardNotice(const QString& name);
    static QString KickOut(const QString& name) { return name + QStringLiteral("被房主请出房间"); }
    static QString StandUp(const QString& name) { return name + QStringLiteral("被房主强制站起"); }
    static QString NoTalking(const QString& name, bool muted);
    static QString VoiceNotice(const QString& name) { return name + QStringLiteral("发送了一段语音"); }
    static QString ChatLine(const QString& name, const QString& text) { return name + QStringLiteral(": ") + text; }
};

} // namespace brivane
