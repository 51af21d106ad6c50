/*
 * Turns the bus's pushes into one HandRecord at a time. A game start opens the record and reads
 * the seats and forced bets from the snapshot; hole cards, deals and actions then fill it in, and
 * the game's end adds results and pots and passes it to the sink. The handlers share hand_,
 * street_ and currentBet_: while hand_ is empty, pushes other than a start change nothing. A new
 * start, re-entering the room or leaving the table discards an unfinished hand.
 */
#include "history/hands/HandRecorder.h"

#include "core/CShapeExtensions.h"
#include "core/Log.h"
#include "net/bus/RxSubjects.h"
#include "state/GameData.h"

#include <QJsonArray>

#include <algorithm>

using namespace brivane::CShapeExtensions;

namespace brivane {

namespace {

using Action = HandRecord::Action;
using Street = HandRecord::Street;

/// What the server can make one hand hold: a longer hand is bad data.
constexpr int kMaxActions = 1000;
constexpr int kMaxSeats = 10;

int IntOr(const QJsonObject& o, QStringView key, int fallback) {
    return o.contains(key) ? Int(o, key) : fallback;
}

QDateTime SystemClock() {
    return QDateTime::currentDateTimeUtc();
}

/// Seats taking part in the hand, in seat order, read from the snapshot's "gamers".
QList<int> SeatsInHand(const QJsonObject& gamers) {
    QList<int> seats;
    for (auto it = gamers.begin(); it != gamers.end(); ++it) {
        const QJsonObject g = it.value().toObject();
        if (Bool(g, u"is_ingame") && !String(g, u"uid").isEmpty())
            seats.append(it.key().toInt());
    }
    // Object keys are ordered as text, which puts "10" before "2"; NextOf needs the seats in
    // rising numeric order.
    std::sort(seats.begin(), seats.end());
    return seats.mid(0, kMaxSeats);
}

/// The seat after `seat` among `seats` (clockwise, wrapping).
int NextOf(const QList<int>& seats, int seat) {
    // The first larger seat wins, so the list must be sorted: in 1, 4, 7 the seat after 4 is 7,
    // and after 7 it wraps to 1. The given seat need not be in the list; -1 yields the first.
    for (int s : seats)
        if (s > seat)
            return s;
    return seats.isEmpty() ? -1 : seats.first();
}

} // namespace

HandRecorder::HandRecorder(RxSubjects& bus, const GameData& room, Sink sink, Clock clock)
    : room_(room), sink_(std::move(sink)), clock_(clock ? std::move(clock) : Clock(&SystemClock)) {
    subscriptions_ += bus.GameStart.Subscribe([this](const RxData& e) { OnGameStart(Dict(e.Data, u"room")); });
    subscriptions_ += bus.SeeCard.Subscribe([this](const RxData& e) { OnHoleCards(e.Data); });
    subscriptions_ += bus.Deal.Subscribe([this](const RxData& e) { OnDeal(e.Data); });
    for (Subject<RxData>* action : {&bus.Fold, &bus.Check, &bus.Call, &bus.Raise})
        subscriptions_ += action->Subscribe([this](const RxData& e) { OnAction(e); });
    subscriptions_ += bus.GameOver.Subscribe([this](const RxData& e) { OnGameOver(e.Data); });
    subscriptions_ += bus.Look.Subscribe([this](const RxData&) { Drop("the room was entered again during it"); });
    subscriptions_ += bus.GameReset.Subscribe([this](bool) { Drop("the table was left during it"); });
}

HandRecorder::~HandRecorder() = default;

void HandRecorder::Drop(const char* why) {
    if (!hand_)
        return;
    _::Log(QStringLiteral("Brivane: 牌谱 hand %1 not written: %2").arg(hand_->handId).arg(QLatin1String(why)));
    hand_.reset();
}

void HandRecorder::OnGameStart(const QJsonObject& snapshot) {
    Drop("a new hand began before its result");
    const QJsonObject gamers = Dict(snapshot, u"gamers");
    const QJsonObject options = Dict(snapshot, u"options");
    HandRecord hand;
    hand.room = room_.Room.Value();
    hand.matchId = room_.MatchID;
    hand.tableName = BoundedString(snapshot, u"name");
    hand.handId = Int(snapshot, u"handid");
    hand.type = GameData::string2GameType(String(snapshot, u"type"));
    hand.potLimit = Int(options, u"limit_rule") == 1;
    hand.bigBlind = Int(options, u"limit");
    hand.smallBlind = hand.bigBlind / 2;
    hand.ante = Int(options, u"ante");
    hand.maxSeats = std::max(2, IntOr(options, u"max_seats", 9));
    hand.buttonSeat = IntOr(snapshot, u"dealer_seat", -1);
    hand.start = clock_();
    hand.heroUid = room_.Uid;
    for (int seat : SeatsInHand(gamers)) {
        const QJsonObject g = Dict(gamers, QString::number(seat));
        // The snapshot comes with the blinds and antes already in.
        const int putIn = std::max(Int(g, u"chips"), Int(g, u"pr_chips"));
        hand.seats.append({seat, BoundedString(g, u"uid"), BoundedString(g, u"name"), Int(g, u"bankroll") + putIn});
    }
    // The record stays local until the own seat is confirmed; OnDeal relies on this when it uses
    // the hero's seat without a null check.
    if (!hand.SeatOfUid(hand.heroUid))
        return; // not dealt in: nothing of ours to record
    hand_ = std::move(hand);
    street_ = Street::Preflop;
    ReadPosts(gamers);
}

void HandRecorder::ReadPosts(const QJsonObject& gamers) {
    QList<int> seats;
    for (const HandRecord::Seat& s : hand_->seats)
        seats.append(s.seat);
    const auto bet = [&](int seat) { return Int(Dict(gamers, QString::number(seat)), u"pr_chips"); };
    if (hand_->ante > 0)
        for (int seat : seats)
            AddAction(seat, Action::Kind::Ante, hand_->ante);
    // Heads-up the button posts the small blind; otherwise the seat after it.
    const int small = seats.size() == 2 ? hand_->buttonSeat : NextOf(seats, hand_->buttonSeat);
    // With seats 1, 4, 7 and the button on 4, the small blind is 7 and the big blind wraps to 1.
    // Heads-up on 2 and 5 with the button on 2, they are 2 and 5.
    const int big = NextOf(seats, small);
    currentBet_ = 0;
    if (bet(small) > 0)
        AddAction(small, Action::Kind::SmallBlind, bet(small));
    if (bet(big) > 0)
        AddAction(big, Action::Kind::BigBlind, bet(big));
    // Goes round from the seat after the big blind until it is back at a blind; heads-up that is
    // at once, so no straddle is looked for.
    for (int seat = NextOf(seats, big); seat != small && seat != big && seat >= 0; seat = NextOf(seats, seat))
        if (bet(seat) > 0)
            AddAction(seat, Action::Kind::Straddle, bet(seat));
    // A straddle can exceed the big blind, so the bet to call is the highest one posted.
    for (int seat : seats)
        currentBet_ = std::max(currentBet_, bet(seat));
}

// Can discard the whole hand when the limit is reached, so hand_ may be empty after this returns.
void HandRecorder::AddAction(int seat, Action::Kind kind, int amount, int to, bool allIn) {
    if (!hand_)
        return;
    if (hand_->actions.size() >= kMaxActions) {
        Drop("it has more actions than a hand can");
        return;
    }
    hand_->actions.append({street_, seat, kind, amount, to, allIn});
}

void HandRecorder::OnHoleCards(const QJsonObject& args) {
    const HandRecord::Seat* hero = hand_ ? hand_->SeatOfUid(hand_->heroUid) : nullptr;
    if (hero && IntOr(args, u"seat", -1) == hero->seat)
        hand_->heroCards = IL(args, u"cards").mid(0, 5);
}

void HandRecorder::OnDeal(const QJsonObject& args) {
    if (!hand_)
        return;
    const QJsonObject deals = Dict(args, u"deals");
    const HandRecord::Seat* hero = hand_->SeatOfUid(hand_->heroUid);
    if (const QList<int> own = IL(deals, QString::number(hero->seat)); !own.isEmpty())
        hand_->heroCards = own.mid(0, 5);
    const QList<int> cards = IL(deals, u"-1");
    // A push with just the own cards ends here, and so does a fourth street, which keeps street_
    // within the enum.
    if (cards.isEmpty() || hand_->board.size() >= 3)
        return;
    hand_->board.append(cards.mid(0, 3));
    // Counts on the enum's order: one board entry means Flop, two Turn, three River.
    street_ = static_cast<Street>(hand_->board.size());
    currentBet_ = 0;
}

void HandRecorder::OnAction(const RxData& e) {
    if (!hand_)
        return;
    const int seat = IntOr(e.Data, u"seat", -1);
    if (!hand_->SeatOf(seat)) {
        _::Log(QStringLiteral("Brivane: 牌谱 an action of seat %1, not in hand %2, left out")
                   .arg(seat)
                   .arg(hand_->handId));
        return;
    }
    // pr_chips is the seat's whole bet on the street and is compared with currentBet_; call is
    // what this action added.
    const int bet = Int(e.Data, u"pr_chips");
    const int added = Int(e.Data, u"call");
    const bool allIn = e.E == QLatin1String("all_in");
    if (e.E == QLatin1String("fold")) {
        AddAction(seat, Action::Kind::Fold, 0);
    } else if (e.E == QLatin1String("check")) {
        AddAction(seat, Action::Kind::Check, 0);
    } else if (bet > currentBet_ && (e.E == QLatin1String("raise") || allIn)) {
        // With currentBet_ at 20, going to 60 is stored as a Raise with amount 40 and to 60; with
        // no bet yet it is a Bet of 60.
        if (currentBet_ == 0)
            AddAction(seat, Action::Kind::Bet, bet, bet, allIn);
        else
            AddAction(seat, Action::Kind::Raise, bet - currentBet_, bet, allIn);
        currentBet_ = bet;
    } else {
        // An all-in that does not top the bet lands here too: reaching 70 against 100 is a Call
        // marked all-in, and currentBet_ stays 100.
        AddAction(seat, Action::Kind::Call, added, 0, allIn);
    }
}

void HandRecorder::OnGameOver(const QJsonObject& args) {
    if (!hand_)
        return;
    const QJsonObject scores = Dict(args, u"scorelist");
    for (const HandRecord::Seat& s : hand_->seats) {
        const QJsonObject r = Dict(scores, QString::number(s.seat));
        if (String(r, u"uid") != s.uid)
            continue; // left during the hand: no result of theirs
        hand_->results.append(
            {s.seat, IL(r, u"cards").mid(0, 5), Int(r, u"maxFiveRank"), Int(r, u"chips"), Int(r, u"prize")});
    }
    // The whole board, for streets run out while nobody could act.
    const QList<int> board = IL(args, u"shared_cards");
    int dealt = 0;
    for (const QList<int>& street : hand_->board)
        dealt += int(street.size());
    // With the flop recorded and five cards here, this adds the turn and the river; with no board
    // yet, it splits five cards into 3, 1 and 1.
    while (dealt < board.size() && hand_->board.size() < 3) {
        const int n = hand_->board.isEmpty() ? std::min<int>(3, int(board.size())) : 1;
        hand_->board.append(board.mid(dealt, n));
        dealt += n;
    }
    for (const QJsonObject& pot : DL(Dict(args, u"room"), u"pots")) {
        if (hand_->pots.size() < kMaxSeats)
            hand_->pots.append({Int(pot, u"chips"), SL(pot, u"win_uids").mid(0, kMaxSeats)});
    }
    // Moved out and reset before the sink runs, so Recording() is already false there; moving
    // alone would leave the optional engaged.
    const HandRecord hand = std::move(*hand_);
    hand_.reset();
    sink_(hand);
}

} // namespace brivane
