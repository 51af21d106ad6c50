/*
 * Turns a finished hand's record into a plain-text hand history, from the header line to the
 * summary. A Writer first condenses seats, actions and results into one SeatEnd per seat, takes
 * the uncalled bet out of the figures and counts the players who did not fold. Text then appends
 * the sections in order, each reading those settled figures, so nothing may be written before the
 * constructor is done. The card, game and hand names come from the static functions at the end,
 * which the sections share.
 */
#include "history/hands/HandHistoryText.h"

#include "cards/CardCodes.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace brivane {

namespace {

using Action = HandRecord::Action;
using Kind = HandRecord::Action::Kind;
using Street = HandRecord::Street;

// Indexed by the street's number, 0 to 3. The first entry stays empty because the play before the
// flop has no heading of its own.
constexpr std::array<const char*, 4> kStreetNames{"", "FLOP", "TURN", "RIVER"};
constexpr std::array<const char*, 4> kFoldedOn{"before Flop", "on the Flop", "on the Turn", "on the River"};

/// A name on one line: a line break in it would start a line of its own.
QString Clean(const QString& name) {
    QString out = name;
    for (QChar& c : out)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    // A name made only of spaces and control characters becomes "?", so a seat's line still names
    // somebody.
    return out.trimmed().isEmpty() ? QStringLiteral("?") : out.trimmed();
}

QString Cards(const QList<int>& cards) {
    QStringList parts;
    for (int c : cards)
        parts.append(HandHistoryText::CardText(c));
    return QLatin1Char('[') + parts.join(QLatin1Char(' ')) + QLatin1Char(']');
}

// An empty list does not count as faces, so callers can take true to mean there are cards to
// print.
bool AllFaces(const QList<int>& cards) {
    return !cards.isEmpty() && std::all_of(cards.begin(), cards.end(), [](int c) { return CardCodes::IsFaceCode(c); });
}

/// What the text needs to know of each seat once the hand is over.
struct SeatEnd {
    QString name;
    std::optional<Street> foldedOn;
    // Both are reduced by the uncalled bet once ReturnUncalled has run.
    int put = 0, collected = 0;
    QList<int> shown; ///< face cards only
    int rank = 0;
};

// Keeps a reference to the record, which must outlive the writer. Text appends to `lines_` without
// clearing it, so each writer is good for one call.
class Writer {
public:
    // The order matters: the sums from the actions come first, the results then replace them where
    // a seat has one, and ReturnUncalled needs the final figures of all seats.
    explicit Writer(const HandRecord& hand) : hand_(hand) {
        for (const HandRecord::Seat& s : hand.seats) {
            ends_[s.seat].name = Clean(s.name);
            // A player who left during the hand has no result; what they put in stays in the pot.
            ends_[s.seat].put = PutByActions(s.seat);
        }
        for (const Action& a : hand.actions)
            if (a.kind == Kind::Fold)
                ends_[a.seat].foldedOn = a.street;
        for (const HandRecord::Result& r : hand.results) {
            SeatEnd& end = ends_[r.seat];
            end.put = r.put;
            end.collected = r.prize;
            end.rank = r.rank;
            // Cards that are not all known faces leave `shown` empty, and the player is then
            // written as mucking at a showdown.
            if (AllFaces(r.cards))
                end.shown = r.cards;
        }
        ReturnUncalled();
        for (const auto& [seat, end] : ends_)
            if (!end.foldedOn)
                ++live_;
    }

    QString Text() {
        Header();
        Posts();
        Line(QStringLiteral("*** HOLE CARDS ***"));
        if (const HandRecord::Seat* hero = hand_.SeatOfUid(hand_.heroUid)) {
            // The hero's own cards are preferred; if they are missing or not all faces, those from
            // the hero's result stand in. With neither, the line is left out.
            const QList<int> cards = AllFaces(hand_.heroCards) ? hand_.heroCards : ends_[hero->seat].shown;
            if (!cards.isEmpty())
                Line(QStringLiteral("Dealt to %1 %2").arg(ends_[hero->seat].name, Cards(cards)));
        }
        Streets();
        // Written after the betting and before the winnings, because the amounts collected below
        // no longer include it.
        if (uncalledSeat_ >= 0)
            Line(QStringLiteral("Uncalled bet (%1) returned to %2").arg(uncalled_).arg(ends_[uncalledSeat_].name));
        // With a single player left nobody has to show, so the section is skipped.
        if (live_ > 1)
            Showdown();
        Collected();
        Summary();
        // The last line is ended too, so the two line breaks HandHistoryFiles::Append adds give
        // two empty lines between hands.
        return lines_.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }

private:
    void Line(const QString& line) { lines_.append(line); }

    /// The chips `seat` put in by its posts and actions: a raise makes its street's bet the
    /// raise's total.
    int PutByActions(int seat) const {
        // `bet` is what the seat has in on the current street and `put` what is settled from
        // earlier ones. Small blind 1, raise to 6, call of 4 more, then a flop bet of 10: `bet`
        // goes 1, 6, 10, moves into `put` when the street changes, and the result is 10 + 10 = 20.
        int put = 0, street = -1, bet = 0;
        for (const Action& a : hand_.actions) {
            if (a.seat != seat)
                continue;
            if (int(a.street) != street) {
                put += bet;
                bet = 0;
                street = int(a.street);
            }
            // An ante goes straight to `put`, so a later raise, which overwrites `bet` with its
            // total, does not wipe it out.
            if (a.kind == Kind::Ante)
                put += a.amount;
            else if (a.kind == Kind::Raise)
                bet = a.to;
            else
                bet += a.amount;
        }
        return put + bet;
    }

    /// The chips a top bettor put in that nobody matched come back before the pots.
    void ReturnUncalled() {
        // Finds the two largest amounts put in. If the small blind folds 1 to a big blind of 2 who
        // collected 3, then 1 comes back: the big blind ends with 1 put in and 2 collected, and
        // the pot is 2. Equal top amounts make `first` and `second` the same, so nothing is
        // returned.
        int top = -1, first = 0, second = 0;
        for (const auto& [seat, end] : ends_) {
            if (end.put > first) {
                second = first;
                first = end.put;
                top = seat;
            } else if (end.put > second) {
                second = end.put;
            }
        }
        // A top bettor who collected less than the difference did not get it back, for instance
        // one who left without a result, so those chips stay in the pot.
        if (top < 0 || first <= second || ends_[top].collected < first - second)
            return;
        uncalledSeat_ = top;
        uncalled_ = first - second;
        ends_[top].put -= uncalled_;
        ends_[top].collected -= uncalled_;
    }

    void Header() {
        const QString stakes = QStringLiteral("(%1/%2)").arg(hand_.smallBlind).arg(hand_.bigBlind);
        const QString game =
            hand_.matchId.isEmpty()
                ? QStringLiteral("%1 %2").arg(HandHistoryText::GameName(hand_), stakes)
                : QStringLiteral("Tournament #%1, %2 %3").arg(hand_.matchId, HandHistoryText::GameName(hand_), stakes);
        // HandHistoryFiles::Written finds the hands of a file by this prefix, the digits and the
        // colon. Change them only together with its pattern, or hands already written are not
        // recognised after a restart.
        Line(QStringLiteral("%1%2: %3 - %4 UTC")
                 .arg(HandHistoryText::HandPrefix)
                 .arg(hand_.handId)
                 .arg(game, hand_.start.toUTC().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"))));
        // Seats are counted from 0 in the record and from 1 in the text, here and in every other
        // seat line.
        Line(QStringLiteral("Table '%1' %2-max Seat #%3 is the button")
                 .arg(Clean(hand_.tableName))
                 .arg(hand_.maxSeats)
                 .arg(hand_.buttonSeat + 1));
        for (const HandRecord::Seat& s : hand_.seats)
            Line(QStringLiteral("Seat %1: %2 (%3 in chips)").arg(s.seat + 1).arg(ends_[s.seat].name).arg(s.stack));
    }

    // Takes only the forced bets from the actions, so that they stand above the hole cards; Play
    // passes over the same kinds.
    void Posts() {
        for (const Action& a : hand_.actions) {
            const QString& name = ends_[a.seat].name;
            switch (a.kind) {
            case Kind::Ante:
                Line(QStringLiteral("%1: posts the ante %2").arg(name).arg(a.amount));
                break;
            case Kind::SmallBlind:
                Line(QStringLiteral("%1: posts small blind %2").arg(name).arg(a.amount));
                break;
            case Kind::BigBlind:
                Line(QStringLiteral("%1: posts big blind %2").arg(name).arg(a.amount));
                break;
            case Kind::Straddle:
                Line(QStringLiteral("%1: posts straddle %2").arg(name).arg(a.amount));
                break;
            default:
                break;
            }
        }
    }

    void Streets() {
        QList<int> board;
        for (int street = 0; street < 4; ++street) {
            if (street > 0) {
                // `board` has one entry per dealt street, the flop at 0. After a hand that ended
                // on the flop its size is 1, so street 2 stops the loop and no turn heading
                // appears.
                if (street > hand_.board.size())
                    return;
                const QList<int>& dealt = hand_.board[street - 1];
                // From the turn on, the earlier cards and the new one get separate brackets, as in
                // "*** TURN *** [As Kd 7c] [2h]".
                Line(board.isEmpty()
                         ? QStringLiteral("*** %1 *** %2").arg(QLatin1String(kStreetNames[street]), Cards(dealt))
                         : QStringLiteral("*** %1 *** %2 %3")
                               .arg(QLatin1String(kStreetNames[street]), Cards(board), Cards(dealt)));
                board.append(dealt);
            }
            for (const Action& a : hand_.actions)
                if (int(a.street) == street)
                    Play(a);
        }
    }

    void Play(const Action& a) {
        const QString& name = ends_[a.seat].name;
        const QString allIn = a.allIn ? QStringLiteral(" and is all-in") : QString();
        switch (a.kind) {
        case Kind::Fold:
            Line(name + QStringLiteral(": folds"));
            break;
        case Kind::Check:
            Line(name + QStringLiteral(": checks"));
            break;
        case Kind::Call:
            Line(QStringLiteral("%1: calls %2").arg(name).arg(a.amount) + allIn);
            break;
        case Kind::Bet:
            Line(QStringLiteral("%1: bets %2").arg(name).arg(a.amount) + allIn);
            break;
        case Kind::Raise:
            Line(QStringLiteral("%1: raises %2 to %3").arg(name).arg(a.amount).arg(a.to) + allIn);
            break;
        default:
            break; // posts are written before the cards
        }
    }

    // Gives an empty text when the hand has no name, so the line at the showdown simply ends after
    // the cards.
    QString Described(const SeatEnd& end) const {
        const QString name = HandHistoryText::HandName(end.rank, hand_.type);
        return name.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(name);
    }

    void Showdown() {
        Line(QStringLiteral("*** SHOW DOWN ***"));
        for (const auto& [seat, end] : ends_) {
            if (end.foldedOn)
                continue;
            if (end.shown.isEmpty())
                Line(end.name + QStringLiteral(": mucks hand"));
            else
                Line(QStringLiteral("%1: shows %2").arg(end.name, Cards(end.shown)) + Described(end));
        }
    }

    /// One line a winner and pot: the pots as the server awarded them when it named them,
    /// else what each player collected.
    void Collected() {
        // The pots are used only if there are several and each one names a winner, which also
        // keeps the division below from dividing by zero. A single pot, or one without winners,
        // falls back to the sums per player.
        const bool split =
            hand_.pots.size() > 1 && std::all_of(hand_.pots.begin(), hand_.pots.end(),
                                                 [](const HandRecord::Pot& p) { return !p.winners.isEmpty(); });
        if (!split) {
            for (const auto& [seat, end] : ends_)
                if (end.collected > 0)
                    Line(QStringLiteral("%1 collected %2 from pot").arg(end.name).arg(end.collected));
            return;
        }
        // Side pots come first, from the last one down, and the main pot at the end.
        for (int i = int(hand_.pots.size()) - 1; i >= 0; --i) {
            const HandRecord::Pot& pot = hand_.pots[i];
            const QString which = i == 0 ? QStringLiteral("main pot") : QStringLiteral("side pot-%1").arg(i);
            // A pot of 101 with two winners gives a share of 50; the first named gets 50 + 1 = 51
            // and the second 50, so the lines add up to the pot.
            const int share = pot.chips / int(pot.winners.size());
            for (int w = 0; w < pot.winners.size(); ++w) {
                const HandRecord::Seat* s = hand_.SeatOfUid(pot.winners[w]);
                // A winner who has no seat in the record gets no line, and that share is not given
                // to the others.
                if (!s)
                    continue;
                // An odd chip goes to the first winner named.
                const int chips = share + (w == 0 ? pot.chips - share * int(pot.winners.size()) : 0);
                Line(QStringLiteral("%1 collected %2 from %3").arg(ends_[s->seat].name).arg(chips).arg(which));
            }
        }
    }

    QString PotLine() const {
        // Summed from what the seats put in, after the uncalled bet was taken out, not from the
        // recorded pots. Those only fill the breakdown that follows, numbered as in Collected.
        int total = 0;
        for (const auto& [seat, end] : ends_)
            total += end.put;
        QString line = QStringLiteral("Total pot %1").arg(total);
        if (hand_.pots.size() > 1) {
            line += QStringLiteral(" Main pot %1.").arg(hand_.pots[0].chips);
            for (int i = 1; i < hand_.pots.size(); ++i)
                line += QStringLiteral(" Side pot-%1 %2.").arg(i).arg(hand_.pots[i].chips);
        }
        return line + QStringLiteral(" | Rake 0");
    }

    QString Roles(int seat) const {
        QString roles;
        // Roles add up: a button who also posts the small blind gets "(button) (small blind)".
        if (seat == hand_.buttonSeat)
            roles += QStringLiteral(" (button)");
        for (const Action& a : hand_.actions) {
            if (a.seat != seat)
                continue;
            if (a.kind == Kind::SmallBlind)
                roles += QStringLiteral(" (small blind)");
            else if (a.kind == Kind::BigBlind)
                roles += QStringLiteral(" (big blind)");
        }
        return roles;
    }

    // The tests run from the strongest fact down: a fold decides first, then cards shown, then
    // chips won. What remains neither showed nor collected.
    QString EndOf(const SeatEnd& end) const {
        if (end.foldedOn) {
            // Antes and blinds count as chips put in, so a small blind who folds at once is not
            // marked "(didn't bet)".
            const bool bet = end.put > 0;
            return QStringLiteral(" folded %1").arg(QLatin1String(kFoldedOn[int(*end.foldedOn)])) +
                   (bet ? QString() : QStringLiteral(" (didn't bet)"));
        }
        const QString with = HandHistoryText::HandName(end.rank, hand_.type);
        const QString withText = with.isEmpty() ? QString() : QStringLiteral(" with ") + with;
        // A result may hold the cards of a winner everybody folded to. With one player left they
        // are not printed, and the line gives only the amount collected.
        if (live_ > 1 && !end.shown.isEmpty())
            return end.collected > 0
                       ? QStringLiteral(" showed %1 and won (%2)").arg(Cards(end.shown)).arg(end.collected) + withText
                       : QStringLiteral(" showed %1 and lost").arg(Cards(end.shown)) + withText;
        if (end.collected > 0)
            return QStringLiteral(" collected (%1)").arg(end.collected);
        return QStringLiteral(" mucked");
    }

    void Summary() {
        Line(QStringLiteral("*** SUMMARY ***"));
        Line(PotLine());
        QList<int> board;
        for (const QList<int>& street : hand_.board)
            board.append(street);
        if (!board.isEmpty())
            Line(QStringLiteral("Board ") + Cards(board));
        for (const auto& [seat, end] : ends_)
            Line(QStringLiteral("Seat %1: %2").arg(seat + 1).arg(end.name) + Roles(seat) + EndOf(end));
    }

    const HandRecord& hand_;
    std::map<int, SeatEnd> ends_; ///< by seat, in seat order
    int live_ = 0;                ///< players who did not fold
    // A seat of -1 means that no bet was returned.
    int uncalledSeat_ = -1, uncalled_ = 0;
    QStringList lines_;
};

} // namespace

QString HandHistoryText::Write(const HandRecord& hand) {
    return Writer(hand).Text();
}

// The check on the code comes first because the values index the two strings directly. Suit 2 with
// rank 10 reads 'T' at index 9 and 'c' at index 2, giving "Tc".
QString HandHistoryText::CardText(int code) {
    if (!CardCodes::IsFaceCode(code))
        return QStringLiteral("??");
    const auto [suit, rank] = CardCodes::CardValues(code);
    static constexpr char kRanks[] = "A23456789TJQKA"; // rank 1 and 14 are both the ace
    static constexpr char kSuits[] = "?dchs";
    return QString(QLatin1Char(kRanks[rank - 1])) + QLatin1Char(kSuits[suit]);
}

QString HandHistoryText::GameName(const HandRecord& hand) {
    const QString limit = hand.potLimit ? QStringLiteral("Pot Limit") : QStringLiteral("No Limit");
    switch (hand.type) {
    case GameType::SixPlus:
        return QStringLiteral("6+ Hold'em ") + limit;
    case GameType::Omaha:
        return QStringLiteral("Omaha ") + limit;
    case GameType::KingThree:
        return QStringLiteral("King Three ") + limit;
    default:
        return QStringLiteral("Hold'em ") + limit;
    }
}

// An empty name means there is nothing to describe, either because the rank is 0 or less, as for a
// seat without a result, or because the category is not in the table. Callers then leave the
// description out.
QString HandHistoryText::HandName(int rank, GameType type) {
    if (rank <= 0)
        return {};
    const int category = CardCodes::cardType(type)->Category(rank);
    // King Three numbers its categories differently, so it needs a table of its own: 3 is a flush
    // here but three of a kind in the table below, and 6 is the other way round.
    if (type == GameType::KingThree) {
        static const std::map<int, QString> kKingThree{
            {1, QStringLiteral("high card")},        {2, QStringLiteral("a pair")},
            {3, QStringLiteral("a flush")},          {4, QStringLiteral("a straight")},
            {5, QStringLiteral("a straight flush")}, {6, QStringLiteral("three of a kind")}};
        const auto it = kKingThree.find(category);
        return it == kKingThree.end() ? QString() : it->second;
    }
    static const std::map<int, QString> kNormal{
        {1, QStringLiteral("high card")},        {2, QStringLiteral("a pair")},
        {3, QStringLiteral("two pair")},         {4, QStringLiteral("three of a kind")},
        {5, QStringLiteral("a straight")},       {6, QStringLiteral("a flush")},
        {7, QStringLiteral("a full house")},     {8, QStringLiteral("four of a kind")},
        {9, QStringLiteral("a straight flush")}, {10, QStringLiteral("a royal flush")}};
    const auto it = kNormal.find(category);
    return it == kNormal.end() ? QString() : it->second;
}

} // namespace brivane
