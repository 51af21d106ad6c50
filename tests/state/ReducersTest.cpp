/*
 * Drives the room state with single server events and checks what each one changes and what it
 * must leave alone. A test usually seats players with Look(), sends an event with Push() and reads
 * the fixture's room data, with sounds.Played and the scheduler standing in for audio and time.
 * The uid "me" is the local player, and many events have a wider effect for that uid than for
 * others. State carries over from one push to the next within a test, so the order of the steps is
 * part of what is checked.
 */
#include "StateFixture.h"

#include "state/HandReducers.h"

namespace brivane::test {
namespace {

using ReducersTest = StateTest;

TEST_F(ReducersTest, DealWithOnlyHoleCardsAddsNoPublicCardsAndShowsTheBestHandAfterHalfASecond) {
    Look({{0, "me"}, {1, "x"}});
    // Gives the deal a bet to collect, so that the 0 checked below is a change.
    At(0).PrChips.Set(20);
    QList<int> delays;
    QList<int> rankWhenAnnounced;
    // Stores the rank as it stands when the delay is announced. A view told after the change would
    // already have shown the new hand and could no longer hold it back.
    auto effect = data.Effects.HighlightDelay.Subscribe([&](const int& ms) {
        delays << ms;
        rankWhenAnnounced << data.MaxFiveRank.Value();
    });
    // The keys of "deals" are seats, and "-1" is the board. This one names only seat 0, so the
    // board stays empty and seat 1 gets no card animation.
    Push("deal", R"({"state": 3, "pot": 15, "deals": {"0": [43, 38]}, "maxFiveRank": 2097152,
                     "maxFive": [43, 27, 29, 38, 19]})");
    EXPECT_TRUE(data.PublicCards.Empty());
    EXPECT_EQ(At(0).Cards.Value(), (QList<int>{43, 38}));
    EXPECT_TRUE(At(0).SeeCardAnim);
    EXPECT_FALSE(At(1).SeeCardAnim);
    EXPECT_EQ(At(0).PrChips.Value(), 0) << "bets are collected";
    EXPECT_EQ(data.Pot.Value(), 15);

    EXPECT_EQ(data.MaxFiveRank.Value(), 2097152) << "the state knows the best hand at once";
    EXPECT_EQ(data.HighlightIndex.Value(), (QList<int>{36, 49}));
    EXPECT_EQ(delays, QList<int>{500});
    EXPECT_EQ(rankWhenAnnounced, QList<int>{0}) << "announced before the best hand changes";
}

TEST_F(ReducersTest, DealWithoutABestHandKeepsTheLastOne) {
    // A deal without maxFiveRank must not be read as a rank of 0, which would wipe the hand
    // already shown.
    data.MaxFiveRank.Set(2097152);
    Push("deal", R"({"state": 5, "deals": {"-1": [41]}})");
    EXPECT_EQ(data.MaxFiveRank.Value(), 2097152);
}

TEST_F(ReducersTest, HighlightWaitsForEveryPublicCardToTurn) {
    // Fewer than three cards wait the plain 500 ms. From three on, each further card adds 300 ms:
    // 1400 for three and 1400 + 2 x 300 = 2000 for five. A huge count stops at 9800, so the
    // product cannot overflow.
    const std::vector<std::pair<qsizetype, int>> rows{{0, 500},  {1, 500},  {2, 500},
                                                      {3, 1400}, {5, 2000}, {1 << 30, 9800}};
    for (const auto& [cards, ms] : rows)
        EXPECT_EQ(HandReducers::HighlightDelay(cards), ms) << cards;
}

TEST_F(ReducersTest, PublicCardsAreGuardedByTheDealStage) {
    struct Step {
        const char* deal;
        std::vector<int> cards;
    };
    // The steps run on one board, and each expects the cards the earlier ones left. A turn is
    // taken only onto three cards and a river only onto four, which makes a repeated push
    // harmless. Stage 3 has no such guard and adds its cards, so the limit of five cuts 1, 2, 3
    // down to 1, 2.
    const std::vector<Step> steps{
        {R"({"state": 4, "deals": {"-1": [19, 29, 27]}})", {19, 29, 27}},
        {R"({"state": 5, "deals": {"-1": [41]}})", {19, 29, 27, 41}},
        {R"({"state": 5, "deals": {"-1": [50]}})", {19, 29, 27, 41}}, // a second turn is dropped
        {R"({"state": 6, "deals": {"-1": [22]}})", {19, 29, 27, 41, 22}},
        {R"({"state": 6, "deals": {"-1": [23]}})", {19, 29, 27, 41, 22}}, // a second river too
        {R"({"state": 4, "deals": {"-1": [60, 61, 62]}})", {60, 61, 62}}, // a flop always replaces
        {R"({"state": 4, "deals": {"-1": []}})", {60, 61, 62}},           // an empty list is nothing
        // Never more cards than the board has places, whatever the stage says.
        {R"({"state": 3, "deals": {"-1": [1, 2, 3]}})", {60, 61, 62, 1, 2}},
        {R"({"state": 4, "deals": {"-1": [9, 10, 11, 12, 13, 14, 15]}})", {9, 10, 11, 12, 13}},
    };
    for (const Step& step : steps) {
        Push("deal", step.deal);
        EXPECT_EQ(data.PublicCards.Items(), step.cards) << step.deal;
    }
    // The stage of the last step, although the steps before it had gone up to 6.
    EXPECT_EQ(data.DealState, 4);
}

TEST_F(ReducersTest, BetActionsMoveChipsAndNameTheAction) {
    struct Row {
        const char* event;
        ActionState action;
        const char* sound;
    };
    // A null sound means that the state plays nothing for that action; only check and all-in are
    // heard here.
    const std::vector<Row> rows{{"call", ActionState::Call, nullptr},
                                {"raise", ActionState::Raise, nullptr},
                                {"check", ActionState::Check, "check"},
                                {"all_in", ActionState::Allin, "allin"}};
    Look({{3, "x"}});
    for (const Row& row : rows) {
        // Cleared for each row, since the comparison below expects the exact list and not just the
        // last sound.
        sounds.Played.clear();
        Push(row.event, R"({"seat": 3, "pot": 90, "pr_chips": 40, "bankroll": 960})");
        EXPECT_EQ(At(3).ActState.Value(), row.action) << row.event;
        EXPECT_EQ(At(3).PrChips.Value(), 40);
        EXPECT_EQ(At(3).Bankroll.Value(), 960);
        EXPECT_TRUE(At(3).ChipsChange);
        EXPECT_EQ(data.Pot.Value(), 90);
        EXPECT_EQ(sounds.Played, row.sound ? QStringList{row.sound} : QStringList{}) << row.event;
    }
}

TEST_F(ReducersTest, AllInArrivesOnRaiseAndStillCountsAsAllIn) {
    Look({{3, "x"}});
    // Sent straight into the Raise stream, past the dispatcher. The action has to come from the
    // event name carried in the data, because the stream alone would make this a raise.
    rx.Raise.OnNext(RxData{Json(R"({"seat": 3, "pot": 10})"), "all_in"});
    EXPECT_EQ(At(3).ActState.Value(), ActionState::Allin);
    EXPECT_EQ(sounds.Played, QStringList{"allin"});
}

TEST_F(ReducersTest, FoldOfAFreeSeatChangesNothingAndIsSilent) {
    Look({{3, "x"}});
    // Set by hand, so that the fold of the free seat 5 has something it could wrongly clear.
    At(3).InGame = true;
    Push("fold", R"({"seat": 5})");
    EXPECT_TRUE(sounds.Played.isEmpty());
    EXPECT_TRUE(At(3).InGame);
    Push("fold", R"({"seat": 3})");
    EXPECT_FALSE(At(3).InGame);
    EXPECT_EQ(At(3).ActState.Value(), ActionState::Fold);
    EXPECT_EQ(sounds.Played, QStringList{"foldpai"});
}

TEST_F(ReducersTest, GamerStateZeroChangesNothing) {
    Look({{2, "me"}});
    data.SelfState.Set(PlayerState::Normal);
    // State 0 drops the whole push, so its countdown of 30 is not taken either. State 5 below is
    // Hanging and brings the same countdown with it.
    Push("gamer_state", R"({"uid": "me", "state": 0, "unseat_countdown": 30})");
    EXPECT_EQ(At(2).ReservedCD.Value(), 0);
    Push("gamer_state", R"({"uid": "me", "state": 5, "unseat_countdown": 30})");
    EXPECT_EQ(data.SelfState.Value(), PlayerState::Hanging);
    EXPECT_EQ(At(2).ReservedCD.Value(), 30);
}

TEST_F(ReducersTest, PassForAnotherUserSetsCoinsAndTheirSeatOnly) {
    Look({{1, "me"}, {4, "x"}});
    data.Bankroll.Set(500);
    // The coins are taken over whatever the uid, but the room's bankroll and the club list stay as
    // they were, because both belong to the local player.
    Push("pass", R"({"uid": "x", "where": 4, "is_ingame": false, "bankroll": 2000, "coins": 77,
                     "allowclubs": [1]})");
    EXPECT_EQ(data.Coins, 77);
    EXPECT_EQ(data.Bankroll.Value(), 500);
    EXPECT_TRUE(data.AllowClubs.isEmpty());
    EXPECT_EQ(At(4).Bankroll.Value(), 2000);

    // The room's bankroll shows the new 3000 at once, while the seat keeps the 1000 from Look()
    // because is_ingame is true. In the push above it was false, and seat 4 took its 2000
    // directly.
    Push("pass", R"({"uid": "me", "where": 1, "is_ingame": true, "bankroll": 3000, "coins": 50,
                     "allowclubs": [1]})");
    EXPECT_EQ(data.Bankroll.Value(), 3000);
    EXPECT_EQ(data.AllowClubs.size(), 1);
    EXPECT_EQ(At(1).Bankroll.Value(), 1000) << "chips bought during a hand wait for the next";
}

TEST_F(ReducersTest, BankrollUpdatesOfTheLocalPlayerClearTheRake) {
    // The rake is 100 in the snapshot and must outlive the update of seat 2, whose uid is not the
    // local one.
    Push("look", R"({"rake": 100, "gamers": {"1": {"uid": "me"}, "2": {"uid": "x"}}})");
    Push("ready", R"({"where": 2, "uid": "x", "bankroll": 500})");
    EXPECT_EQ(At(2).Bankroll.Value(), 500);
    EXPECT_EQ(data.Rake, 100);
    Push("takemore", R"({"where": 1, "uid": "me", "bankroll": 800})");
    EXPECT_EQ(At(1).Bankroll.Value(), 800);
    EXPECT_EQ(data.Rake, 0);

    // Puts the rake back to 100, as the update before had cleared it.
    Push("look", R"({"rake": 100})");
    Push("ready", R"({"where": 2})");
    EXPECT_EQ(data.Rake, 100) << "an update without uid is not the local player's";
}

TEST_F(ReducersTest, SeatsAreTakenAndLeft) {
    Push("takeseat", R"({"where": 6, "who": {"uid": "me", "bankroll": 400}})");
    EXPECT_EQ(data.MySeat(), 6);
    EXPECT_EQ(At(6).Index, 6);
    // 99 is a marker. The first unseat names another uid: it frees the seat but leaves the best
    // hand alone. The second names the local player and clears it, even though seat 6 is already
    // empty.
    data.MaxFiveRank.Set(99);
    Push("unseat", R"({"where": 6, "uid": "x"})");
    EXPECT_FALSE(data.Players.Contains(6));
    EXPECT_EQ(data.MaxFiveRank.Value(), 99);
    Push("unseat", R"({"where": 6, "uid": "me"})");
    EXPECT_EQ(data.MaxFiveRank.Value(), 0);
}

TEST_F(ReducersTest, ATakenSeatIsTakenByTheNewcomerInPlaceOfTheOldRecord) {
    Look({{4, "ann"}});
    // Holding the old record keeps its memory in use, so the newcomer's record cannot get the same
    // address and the comparison of pointers means something.
    const std::shared_ptr<Player> before = data.Players.Get(4);
    Push("takeseat", R"({"where": 4, "who": {"uid": "bob", "name": "鲍勃", "bankroll": 700}})");
    EXPECT_NE(data.Players.Get(4), before);
    EXPECT_EQ(At(4).Uid, QStringLiteral("bob"));
    EXPECT_EQ(At(4).Bankroll.Value(), 700);
    EXPECT_EQ(data.FindPlayerIndex(QStringLiteral("ann")), -1);
}

TEST_F(ReducersTest, SeenCardsGoToTheirSeatWithTheTurnAndAFreeSeatIgnoresThem) {
    Look({{2, "x"}});
    QList<QList<int>> published;
    auto sub = At(2).Cards.Subscribe([&](const QList<int>& cards) { published << cards; });
    // Subscribe() delivers the current cards at once. Without this they would be counted as
    // published by the event.
    published.clear(); // the stream's current value
    Push("seecard", R"({"seat": 5, "cards": [7, 8]})");
    EXPECT_TRUE(published.isEmpty());
    EXPECT_FALSE(At(2).SeeCardAnim);
    Push("seecard", R"({"seat": 2, "cards": [12, 25]})");
    EXPECT_EQ(published, (QList<QList<int>>{{12, 25}}));
    EXPECT_TRUE(At(2).SeeCardAnim) << "the cards turn as they come";
}

TEST_F(ReducersTest, RoomClockStopsWhileAStartedGameIsPaused) {
    // begin_time is not 0, so the game has started and the pause holds the clock: three seconds
    // pass and 3 is still left.
    Push("look", R"({"left_time": 3, "begin_time": 1700000000, "is_pause": 2})");
    scheduler.Advance(3000);
    EXPECT_EQ(data.LeftTime.Value(), 3);
    Push("start", R"({"left_time": 2})");
    EXPECT_EQ(data.Paused.Value(), 0);
    scheduler.Advance(1000);
    EXPECT_EQ(data.LeftTime.Value(), 1);
    // Three more seconds with only 1 left would give -2, but the clock stops at 0.
    scheduler.Advance(3000);
    EXPECT_EQ(data.LeftTime.Value(), 0) << "never below zero";
}

TEST_F(ReducersTest, RoomClockRunsBeforeTheGameStarts) {
    // A begin_time of 0 means the game has not started. The pause flag is then ignored, and two
    // seconds take 10 down to 8.
    Push("look", R"({"left_time": 10, "begin_time": 0, "is_pause": 1})");
    scheduler.Advance(2000);
    EXPECT_EQ(data.LeftTime.Value(), 8);
}

TEST_F(ReducersTest, GameOverSetsEachResultPaysThePrizesAndEndsEverybodysHand) {
    Look({{0, "me"}, {1, "x"}, {2, "y"}});
    data.NeedInsurance.Set(true);
    data.InsuranceState.Set(true);
    data.InGame = true;
    // Both seats get a bet, a running hand and a win rate, so that the resets checked at the end
    // are changes. Seat 1 gets no usable result below, yet its hand must end too.
    for (const int seat : {0, 1}) {
        At(seat).InGame = true;
        At(seat).PrChips.Set(50);
        At(seat).WinPercent.OnNext(40);
    }
    int bankrollSeenWithTheResult = -1;
    // Reads the stack from inside the notification, which fixes the order: the prize is paid
    // before the result is published. The other way round the view would see 1000.
    auto view = At(0).OverData.SubscribeChanges(
        [&](const std::optional<GameOverJson>&) { bankrollSeenWithTheResult = At(0).Bankroll.Value(); });
    // The entry for the free seat 5 and the one that is text instead of an object must be skipped
    // without stopping the others.
    Push("gameover", R"({"scorelist": {"0": {"uid": "me", "prize": 300, "chips": 100, "cards": [43, 38]},
                                       "5": {"uid": "gone", "prize": 1}, "1": "junk",
                                       "2": {"uid": "y", "bury_card": 1}},
                         "room": {"pot": 400, "pots": [{"chips": 400}]}})");
    ASSERT_TRUE(At(0).OverData.Value().has_value());
    EXPECT_EQ(At(0).OverData.Value()->Gain(), 200);
    EXPECT_FALSE(At(1).OverData.Value().has_value());
    // Look() seats a player with 1000, and the full prize is added. The chips of 100 only lower
    // the gain, as they had left the stack before.
    EXPECT_EQ(At(0).Bankroll.Value(), 1000 + 300);
    EXPECT_EQ(bankrollSeenWithTheResult, 1300) << "a view of the result sees the prize paid";
    EXPECT_EQ(data.Bankroll.Value(), 1300) << "the local player's stack is the room's bankroll";
    EXPECT_EQ(At(1).Bankroll.Value(), 1000);
    EXPECT_EQ(At(2).ActState.Value(), ActionState::BuryCard) << "a buried hand";
    EXPECT_NE(At(0).ActState.Value(), ActionState::BuryCard);
    for (const int seat : {0, 1}) {
        EXPECT_FALSE(At(seat).InGame) << seat;
        EXPECT_EQ(At(seat).PrChips.Value(), 0) << seat;
        EXPECT_EQ(At(seat).WinPercent.Value(), -1) << seat;
    }
    EXPECT_FALSE(data.InGame);
    EXPECT_FALSE(data.InsuranceState.Value());
    EXPECT_EQ(data.Pot.Value(), 400);
    EXPECT_EQ(data.Pots.Count(), 1u);
}

TEST_F(ReducersTest, AuditCountdownOnlyForTheLocalUser) {
    Push("unaudit_countdown", R"({"uid": "x", "sec": 40})");
    EXPECT_EQ(data.AuditCD.Value(), 0);
    Push("unaudit_countdown", R"({"uid": "me", "sec": 40})");
    EXPECT_EQ(data.AuditCD.Value(), 40);
    // A countdown of 0 seconds is ignored and does not clear the 40.
    Push("unaudit_countdown", R"({"uid": "me", "sec": 0})");
    EXPECT_EQ(data.AuditCD.Value(), 40);
    // The audit notice is shown exactly while the list of ids has entries, so an empty list takes
    // it away.
    Push("un_audit", R"({"ids": ["a"]})");
    EXPECT_TRUE(data.ShowAudit.Value());
    Push("un_audit", R"({"ids": []})");
    EXPECT_FALSE(data.ShowAudit.Value());
}

TEST_F(ReducersTest, TalkLimitOnlyForTheLocalUser) {
    // Another player's limit must leave the local one untouched. For the local uid, type 1 sets
    // the limit and type 0 lifts it.
    Push("notalking", R"({"uid": "x", "type": 1})");
    EXPECT_FALSE(data.TalkLimit.Value());
    Push("notalking", R"({"uid": "me", "type": 1})");
    EXPECT_TRUE(data.TalkLimit.Value());
    Push("notalking", R"({"uid": "me", "type": 0})");
    EXPECT_FALSE(data.TalkLimit.Value());
}

TEST_F(ReducersTest, TournamentEvents) {
    Push("raise_blind", R"({"blind_lv": 4, "big_blind": 200, "ante": 20, "blind_countdown": 600})");
    EXPECT_EQ(data.BlindLv, 4);
    EXPECT_EQ(data.BB, 200);
    EXPECT_EQ(data.Ante.Value(), 20);
    EXPECT_EQ(data.LeftTime.Value(), 600);
    // Without a big blind the old 200 stays. Reading the missing key as a number would have set
    // the blinds to 0.
    Push("raise_blind", R"({"blind_lv": 5})");
    EXPECT_EQ(data.BB, 200) << "a rise without blinds is dropped";
    // Set by hand, because match_rank is expected to end the match state.
    data.IsMatchState = true;
    Push("match_rank", R"({"rank": 3})");
    EXPECT_FALSE(data.IsMatchState);
    Push("current_rank", R"({"rank": 12})");
    EXPECT_EQ(data.Rank.Value(), 12);
    Push("half_break", R"({"ct": 300})");
    EXPECT_EQ(data.MatchData.MatchRoomStatus.Value(), MatchRoomStat::Rest);
    EXPECT_EQ(data.LeftTime.Value(), 300);
    // A missing, textual or null rank would turn into 0 if it were simply read as a number.
    for (const char* bad : {R"({})", R"({"rank": "x"})", R"({"rank": null})"}) {
        Push("current_rank", bad);
        EXPECT_EQ(data.Rank.Value(), 12) << bad << ": the last place stays on the rank button";
    }
    // Puts the status back first; otherwise Rest would still stand from the earlier break and the
    // next check would prove nothing.
    data.MatchData.MatchRoomStatus.OnNext(MatchRoomStat::Default);
    Push("half_break", R"({"ct": "soon"})");
    EXPECT_EQ(data.MatchData.MatchRoomStatus.Value(), MatchRoomStat::Rest) << "the break shows without its length";
    EXPECT_EQ(data.LeftTime.Value(), 300);
    Push("game_end", "{}");
    EXPECT_TRUE(data.GameEnd);
    Push("paused", R"({"type": 2})");
    EXPECT_EQ(data.Paused.Value(), 2);
}

TEST_F(ReducersTest, OwnerSettingChangesChangeTheRoom) {
    struct Case {
        const char* json;
        std::function<bool(const GameData&)> changed;
    };
    // The cases are applied in order to one room, so later ones lean on earlier ones. The
    // single-valued [4] must leave the 2 and 5 of the first case, and the unknown key must leave
    // the ante of 3. The flags are not read alike: enter_audit 2 counts as off, while straddle 2
    // counts as on.
    const Case cases[] = {
        {R"({"bankroll_multiple":[2,5]})",
         [](const GameData& r) {
             return r.BankrollMul == QList<int>{2, 5};
         }},
        {R"({"ante":3})", [](const GameData& r) { return r.Ante.Value() == 3; }},
        {R"({"need_audit":1})", [](const GameData& r) { return r.NeedAudit; }},
        {R"({"need_audit":0})", [](const GameData& r) { return !r.NeedAudit; }},
        {R"({"enter_audit":1})", [](const GameData& r) { return r.EnterAudit; }},
        {R"({"enter_audit":2})", [](const GameData& r) { return !r.EnterAudit; }},
        {R"({"straddle":2})", [](const GameData& r) { return r.Straddle.Value(); }},
        {R"({"turn_countdown":20})", [](const GameData& r) { return r.SettingThinkTime == 20; }},
        {R"({"off_score":1})", [](const GameData& r) { return r.OffScore; }},
        {R"({"bankroll_multiple":[4]})",
         [](const GameData& r) {
             return r.BankrollMul == QList<int>{2, 5};
         }},
        {R"({"colour":"red"})", [](const GameData& r) { return r.Ante.Value() == 3; }},
    };
    for (const auto& c : cases) {
        Push("modify", c.json);
        EXPECT_TRUE(c.changed(data)) << c.json;
    }
}

TEST_F(ReducersTest, ExtensionAddsToTheDurationAndTheTimeLeft) {
    data.Duration = 7200;
    data.LeftTime.OnNext(600);
    // time_limit is the extra time and not a new total: 7200 + 1800 = 9000 for the duration and
    // 600 + 1800 = 2400 for the time left.
    Push("modify", R"({"time_limit":1800})");
    EXPECT_EQ(data.Duration, 9000);
    EXPECT_EQ(data.LeftTime.Value(), 2400);
}

TEST_F(ReducersTest, EarlyCashOutAndBuyInRequests) {
    data.Bankroll.Set(800);
    Push("offscore", R"({"type": 0})");
    EXPECT_EQ(data.Bankroll.Value(), 800) << "announced only";
    // Type 1 carries the cash-out itself. The room's bankroll drops to 0, although the data still
    // names the 800 held before it.
    Push("offscore", R"({"type": 1, "data": {"takecoin": 500, "bankroll": 800}})");
    EXPECT_EQ(data.Bankroll.Value(), 0);
    data.Coins = 70;
    // A reply without coins keeps the 70; a missing key must not be read as a balance of 0.
    Push("takecoin", "{}");
    EXPECT_EQ(data.Coins, 70);
    Push("takecoin", R"({"coins": 9000})");
    EXPECT_EQ(data.Coins, 9000);
}

TEST_F(ReducersTest, TheTurnIsASeatedPlayersFromMoveTurnOrTheSnapshot) {
    Look({{1, "x"}, {2, "me"}});
    Push("moveturn", R"({"uid": "x", "seat": 1})");
    EXPECT_EQ(data.TurnUid, "x");
    // Seat 5 is free, so the turn stays with x.
    Push("moveturn", R"({"uid": "nobody", "seat": 5})");
    EXPECT_EQ(data.TurnUid, "x") << "only a seated player takes the turn";
    // A turn_countdown above 0 marks the player whose turn is running in the snapshot, so no
    // moveturn is needed after entering the room.
    QJsonObject me = Gamer("me");
    me.insert("turn_countdown", 9);
    Push("look", QJsonObject{{"gamers", QJsonObject{{"2", me}}}});
    EXPECT_EQ(data.TurnUid, "me") << "the snapshot's running turn";
}

TEST_F(ReducersTest, StateSeesAnEventBeforeLaterSubscribers) {
    Look({{3, "x"}});
    int seenPot = -1;
    // The fixture's state subscribed to the stream before this view did, so the view already finds
    // the new pot of 70. A view placed ahead of the state would draw the old one.
    auto view = rx.Call.Subscribe([&](const RxData&) { seenPot = data.Pot.Value(); });
    Push("call", R"({"seat": 3, "pot": 70})");
    EXPECT_EQ(seenPot, 70);
}

} // namespace
} // namespace brivane::test
