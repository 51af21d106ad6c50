#pragma once

#include "cards/GameType.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace brivane {

/// One hand as the local user saw it, from its start to its result: what a hand-history
/// file holds. Seats are the server's (0-based); amounts are chips.
struct HandRecord {
    enum class Street { Preflop, Flop, Turn, River };

    struct Seat {
        int seat = -1;
        QString uid, name;
        int stack = 0; ///< chips in front of the player when the hand began
    };

    struct Action {
        enum class Kind { Ante, SmallBlind, BigBlind, Straddle, Fold, Check, Call, Bet, Raise };
        Street street = Street::Preflop;
        int seat = -1;
        Kind kind = Kind::Fold;
        int amount = 0; ///< chips added (posts, calls, bets) or the raise over the bet before
        int to = 0;     ///< a raise: the bet it raised to
        bool allIn = false;
    };

    /// A player's result from "gameover".
    struct Result {
        int seat = -1;
        QList<int> cards; ///< hole cards as seen at the end (0: face down)
        int rank = 0;     ///< the server's hand rank value, 0 when unknown
        int put = 0;      ///< chips put in, an uncalled bet included
        int prize = 0;    ///< chips that came back, an uncalled bet included
    };

    /// A pot as awarded, main pot first.
    struct Pot {
        int chips = 0;
        QStringList winners; ///< uids
    };

    QString room, tableName, matchId;
    int handId = 0;
    GameType type = GameType::Normal;
    bool potLimit = false;
    int smallBlind = 0, bigBlind = 0, ante = 0;
    int maxSeats = 9;
    int buttonSeat = -1;
    QDateTime start;   ///< UTC
    QList<Seat> seats; ///< in seat order
    QString heroUid;
    QList<int> heroCards;
    /// Public cards by street: the flop's three, the turn's and the river's one each.
    QList<QList<int>> board;
    QList<Action> actions; ///< in the order played, posts first
    QList<Result> results; ///< in seat order
    QList<Pot> pots;

    const Seat* SeatOf(int seat) const {
        for (const Seat& s : seats)
            if (s.seat == seat)
                return &s;
        return nullptr;
    }
    const Seat* SeatOfUid(const QString& uid) const {
        for (const Seat& s : seats)
            if (s.uid == uid)
                return &s;
        return nullptr;
    }
};

} // namespace brivane
