/*
 * Replays one stored hand through PushDispatcher and checks the room state it leaves behind. One
 * test stops at chosen events and compares exact values; another keeps a separate ledger from the
 * same pushes and compares after each of them. Both advance the test scheduler before a delivery,
 * so timed work runs between pushes as it would at a table. The position in the hand only moves
 * forward, so checks must follow the order of the pushes.
 */
#include "StateFixture.h"

#include "net/PushDispatcher.h"

#include <map>

namespace brivane::test {
namespace {

// One whole hand at a full table as the dev server pushes it to the player at seat 0
// (fixtures/hand.json): entry snapshot, seat, buy-in, "gamestart", hole cards, the
// actions, flop, turn and river, an all-in and "gameover".
class HandReplayTest : public StateTest {
protected:
    static constexpr int kPaceMs = 200; // between two pushes

    // The uid is set before the first delivery, because the state tells the local player's pushes
    // from the others' by it.
    HandReplayTest() {
        data.Uid = QStringLiteral("1059852");
        const QJsonDocument doc = QJsonDocument::fromJson(ReadFixture("hand.json"));
        // A document that is not an array gives an empty list here. PlayThrough() would then fail
        // at once, while the ledger test notices it by its count of results at the end.
        pushes_ = doc.array();
    }

    /// Delivers pushes up to and including the `nth` (1-based) of event `e`.
    void PlayThrough(const QString& e, int nth = 1) {
        // next_ moves on before the delivery, so the following call starts after the push that
        // ended this one. nth counts from the current position and not from the start of the hand,
        // and it goes down only on a push of event e.
        while (next_ < pushes_.size()) {
            const QJsonObject push = pushes_.at(next_++).toObject();
            scheduler.Advance(kPaceMs);
            Deliver(push);
            if (push.value("e").toString() == e && --nth == 0)
                return;
        }
        // FAIL leaves only this helper; the calling test goes on with its next check.
        FAIL() << "the hand has no more " << e.toStdString();
    }

    // OnPush takes a batch. Sending one push at a time lets the state be checked between any two.
    void Deliver(const QJsonObject& push) { dispatcher_.OnPush(QJsonArray{push}); }

    int TotalPrChips() {
        int sum = 0;
        for (const auto& [seat, p] : data.Players)
            sum += p->PrChips.Value();
        return sum;
    }

    PushDispatcher dispatcher_;
    QJsonArray pushes_;
    qsizetype next_ = 0;
};

TEST_F(HandReplayTest, StateFollowsTheWholeHand) {
    PlayThrough("look");
    EXPECT_EQ(data.Room.Value(), "demo") << "the entry snapshot names the room";
    EXPECT_EQ(data.Players.Count(), 8u);
    // Eight others are seated and the local player is not, which MySeat() reports as -1.
    EXPECT_EQ(data.MySeat(), -1);
    EXPECT_EQ(data.BB, 10);
    EXPECT_EQ(data.RoomName.Value(), "R1");

    EXPECT_FALSE(data.MyCmd.Takecoin);
    PlayThrough("prompt");
    EXPECT_TRUE(data.MyCmd.Takecoin);
    EXPECT_TRUE(data.MyCmd.Unseat);

    PlayThrough("pass");
    EXPECT_EQ(data.MySeat(), 0);
    EXPECT_EQ(At(0).Bankroll.Value(), 1000);
    EXPECT_EQ(data.Coins, 99900);

    PlayThrough("gamestart");
    EXPECT_EQ(data.Players.Count(), 9u);
    EXPECT_TRUE(data.GameStarted.Value());
    EXPECT_TRUE(data.PublicCardAnimState);
    EXPECT_EQ(data.Pot.Value(), 15);
    EXPECT_EQ(data.DealerSeat.Value(), 7);
    EXPECT_TRUE(At(0).ChipsChange) << "the big blind is shown as placed";
    EXPECT_EQ(At(0).PrChips.Value(), 10);
    EXPECT_TRUE(At(0).Trust.ShouldShow.Value());

    PlayThrough("deal");
    EXPECT_EQ(At(0).Cards.Value(), (QList<int>{43, 38}));
    EXPECT_TRUE(data.PublicCards.Empty());
    // Dealing collects the bets: the 10 in front of seat 0 is gone, while the pot keeps its 15.
    EXPECT_EQ(TotalPrChips(), 0);

    PlayThrough("raise");
    EXPECT_EQ(At(1).ActState.Value(), ActionState::Raise);
    EXPECT_EQ(At(1).PrChips.Value(), 20);
    // The raise adds its 20 to the 15 already in the pot.
    EXPECT_EQ(data.Pot.Value(), 35);
    PlayThrough("fold");
    EXPECT_EQ(At(3).ActState.Value(), ActionState::Fold);
    EXPECT_FALSE(At(3).InGame);

    // The first deal after the fold is the flop, although it is the second deal of the hand.
    PlayThrough("deal", 1);
    EXPECT_EQ(data.PublicCards.Items(), (std::vector<int>{19, 29, 27}));
    EXPECT_EQ(data.DealState, 4);
    EXPECT_EQ(data.Pot.Value(), 140);
    ASSERT_EQ(data.Pots.Count(), 1u);
    EXPECT_EQ(data.Pots.At(0).value("chips").toInt(), 140);
    EXPECT_EQ(TotalPrChips(), 0);
    EXPECT_EQ(data.HighlightIndex.Value(), (QList<int>{36, 49}));
    EXPECT_EQ(data.MaxFiveRank.Value(), 2872880);

    PlayThrough("check");
    EXPECT_EQ(At(8).ActState.Value(), ActionState::Check);
    EXPECT_TRUE(sounds.Played.contains("check"));

    PlayThrough("deal", 1);
    EXPECT_EQ(data.PublicCards.Items(), (std::vector<int>{19, 29, 27, 41}));
    EXPECT_EQ(data.MaxFiveRank.Value(), 2873696);

    // River: two pair, jacks and sixes.
    PlayThrough("deal", 1);
    EXPECT_EQ(data.PublicCards.Items(), (std::vector<int>{19, 29, 27, 41, 22}));
    // The flop's entries 36 and 49 stay in front, and the second pair adds 31 and 44.
    EXPECT_EQ(data.HighlightIndex.Value(), (QList<int>{36, 49, 31, 44}));

    PlayThrough("all_in");
    EXPECT_EQ(At(0).ActState.Value(), ActionState::Allin);
    EXPECT_EQ(At(0).Bankroll.Value(), 0);
    // Seat 0 bought in for 1000 and puts in its last 910 here, so 90 had gone into the pot
    // earlier. That is why its result below is a loss of the full 1000.
    EXPECT_EQ(At(0).PrChips.Value(), 910);
    EXPECT_EQ(data.Pot.Value(), 4060);
    ASSERT_FALSE(sounds.Played.isEmpty());
    EXPECT_EQ(sounds.Played.last(), "allin");

    PlayThrough("gameover");
    EXPECT_FALSE(data.InGame);
    ASSERT_TRUE(At(2).OverData.Value().has_value());
    // The prize is the whole pot of 4060, less the 1455 the winner had put in, which leaves 2605.
    EXPECT_EQ(At(2).OverData.Value()->Gain(), 4060 - 1455);
    EXPECT_EQ(At(2).OverData.Value()->cards, (QList<int>{35, 30}));
    EXPECT_EQ(At(0).OverData.Value()->Gain(), -1000);
    for (const auto& [seat, p] : data.Players)
        EXPECT_TRUE(p->OverData.Value().has_value()) << "seat " << seat;
    EXPECT_EQ(data.Pot.Value(), 4060);
    EXPECT_EQ(data.Pots.Count(), 2u);
    EXPECT_EQ(data.PublicCards.Count(), 5u) << "the board stays until the next hand";
}

// What the server has said so far, read from its pushes alone: each seat's stack, the pot,
// the blinds and the results. The one stack the server leaves to the client is the winner's
// after "gameover": the last one it stated plus the prize.
struct ServerLedger {
    std::map<int, int> bankroll;
    int pot = 0;
    int bigBlind = 0;
    int ante = 0;
    std::map<int, GameOverJson> results;

    // The event's own fields are read first, then the seat, bankroll and pot that stand directly
    // in args. "look" carries the room snapshot as its args and "gamestart" carries it under
    // "room", so both go through ReadSnapshot().
    void Read(const QJsonObject& push) {
        const QString e = push.value("e").toString();
        const QJsonObject args = push.value("args").toObject();
        if (e == "look")
            ReadSnapshot(args);
        else if (e == "gamestart")
            ReadSnapshot(args.value("room").toObject());
        else if (e == "takeseat")
            bankroll[args.value("where").toInt()] = args.value("who").toObject().value("bankroll").toInt();
        else if (e == "pass")
            bankroll[args.value("where").toInt()] = args.value("bankroll").toInt();
        else if (e == "gameover")
            ReadResults(args);
        // Matched by fields and not by event name, so an action that states a seat and its new
        // stack is covered without being listed.
        if (args.contains("seat") && args.contains("bankroll"))
            bankroll[args.value("seat").toInt()] = args.value("bankroll").toInt();
        if (args.contains("pot"))
            pot = args.value("pot").toInt();
    }
    void ReadSnapshot(const QJsonObject& room) {
        // A snapshot replaces what was known: seats missing from it are gone, and the results of
        // the hand before no longer count.
        bankroll.clear();
        const QJsonObject gamers = room.value("gamers").toObject();
        for (auto it = gamers.begin(); it != gamers.end(); ++it)
            bankroll[it.key().toInt()] = it.value().toObject().value("bankroll").toInt();
        pot = room.value("pot").toInt();
        const QJsonObject options = room.value("options").toObject();
        bigBlind = options.value("limit").toInt();
        ante = options.value("ante").toInt();
        results.clear();
    }
    void ReadResults(const QJsonObject& args) {
        const QJsonObject scores = args.value("scorelist").toObject();
        for (auto it = scores.begin(); it != scores.end(); ++it) {
            // Parsed with the program's own GameOverJson, so the comparison shows whether a result
            // lands at the right seat and not whether it is parsed correctly.
            const GameOverJson result = GameOverJson::FromJson(it.value().toObject());
            results[it.key().toInt()] = result;
            // Added to the last stated stack: the winner goes from 3000 - 1455 = 1545 to 5605.
            // Calling this twice for one "gameover" would pay the prize twice.
            bankroll[it.key().toInt()] += result.prize;
        }
        pot = args.value("room").toObject().value("pot").toInt();
    }
};

TEST_F(HandReplayTest, WithNoViewsTheStateEqualsTheServersAtEveryStep) {
    ServerLedger server;
    while (next_ < pushes_.size()) {
        const QJsonObject push = pushes_.at(next_++).toObject();
        const QString step = QString::number(next_) + " " + push.value("e").toString();
        // Names the step in each failure below, as the same checks run for all pushes.
        SCOPED_TRACE(step.toStdString());
        scheduler.Advance(kPaceMs);
        Deliver(push);
        server.Read(push);

        EXPECT_EQ(data.Pot.Value(), server.pot);
        EXPECT_EQ(data.BB, server.bigBlind);
        EXPECT_EQ(data.Ante.Value(), server.ante);
        // Equal counts together with the loop over the ledger's seats rule out an extra player in
        // the state.
        EXPECT_EQ(data.Players.Count(), server.bankroll.size());
        for (const auto& [seat, bankroll] : server.bankroll)
            EXPECT_EQ(At(seat).Bankroll.Value(), bankroll) << "seat " << seat;
        for (const auto& [seat, result] : server.results)
            EXPECT_EQ(At(seat).OverData.Value(), std::optional<GameOverJson>(result)) << "seat " << seat;
    }
    // Without this the test would pass on an empty hand, since the loop above would not run at
    // all.
    EXPECT_EQ(server.results.size(), 9u) << "the hand was played to its end";
    EXPECT_EQ(At(2).Bankroll.Value(), 3000 - 1455 + 4060) << "the winner's stack";
    EXPECT_EQ(data.Bankroll.Value(), server.bankroll.at(data.MySeat())) << "the local player's stack";
    for (const auto& [seat, p] : data.Players) {
        EXPECT_FALSE(p->InGame) << "seat " << seat;
        EXPECT_EQ(p->PrChips.Value(), 0) << "seat " << seat;
    }
}

TEST_F(HandReplayTest, PushesOfAnotherRoomChangeNothing) {
    PlayThrough("gamestart");
    // For the room being played this push would lay three cards and set the pot to 9. Only its
    // roomid differs.
    Deliver(QJsonObject{{"e", "deal"}, {"roomid", "other"}, {"args", Json(R"({"state": 4, "pot": 9,
        "deals": {"-1": [19, 29, 27]}})")}});
    EXPECT_TRUE(data.PublicCards.Empty());
    EXPECT_EQ(data.Pot.Value(), 15);
}

TEST_F(HandReplayTest, RoomClockCountsDownThroughTheHand) {
    PlayThrough("look");
    const int start = data.LeftTime.Value();
    // The scheduler had already moved 200 ms when "look" arrived. The tick therefore falls at 5 x
    // 200 = 1000 ms, counted from the fixture's start and not from the snapshot.
    PlayThrough("pass"); // four more pushes at 200 ms each, on top of the first
    EXPECT_EQ(data.LeftTime.Value(), start - 1);
}

} // namespace
} // namespace brivane::test
