#pragma once

#include "history/hands/HandRecord.h"

#include <QString>

namespace brivane {

/// A hand as the plain-text hand history that tracking and review tools read: the header
/// with the hand number, game, stakes and time; the table and the button; the seats and
/// stacks; the posts; the own hole cards; every street's actions with amounts and its board;
/// the showdown; what each player collected; the summary with the pot and each seat's end.
/// Seats are written 1-based, cards as rank and suit letters ("Ah", "Td").
class HandHistoryText {
public:
    /// The first words of every hand, which a reader looks for.
    static inline const QString HandPrefix = QStringLiteral("Brivane Hand #");

    /// The hand's text, ending in a newline.
    static QString Write(const HandRecord& hand);
    /// "Ah", "Td", "2c"; "??" for a card that is not a face.
    static QString CardText(int code);
    /// The game and its limit: "Hold'em No Limit", "6+ Hold'em No Limit", "Omaha Pot Limit".
    static QString GameName(const HandRecord& hand);
    /// The hand's category in words ("a flush"), empty when the rank value names none.
    static QString HandName(int rank, GameType type);
};

} // namespace brivane
