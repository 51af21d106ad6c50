/*
 * Feeds server messages in as JSON and checks the room state they leave in `data`. Most tests push
 * a "look" snapshot, which replaces the state as a whole: fields absent from it fall back to
 * defaults instead of keeping old values. Others cover later messages, values derived from several
 * sources, lookups of players, and the local user's remarks on others. Malformed or oversized
 * input must be cut down or skipped with a log line, while the valid part still counts.
 */
#include "StateFixture.h"

#include "core/CShapeExtensions.h"
#include "support/LogCapture.h"

namespace brivane::test {
namespace {

using GameDataTest = StateTest;

// Names are matched with their case, so "SNG" is as unknown as an empty name, and both fall back
// to Normal.
TEST_F(GameDataTest, SnapshotTypeNamesMapToGameTypes) {
    const std::vector<std::pair<const char*, GameType>> rows{
        {"sng", GameType::SNG},          {"mtt", GameType::MTT},
        {"six_plus", GameType::SixPlus}, {"king_three", GameType::KingThree},
        {"omaha", GameType::Omaha},      {"normal", GameType::Normal},
        {"SNG", GameType::Normal},       {"", GameType::Normal},
    };
    for (const auto& [name, type] : rows) {
        Push("look", QJsonObject{{"type", name}});
        EXPECT_EQ(data.Type.Value(), type) << name;
    }
    // Comes after rows with other types, and still has to yield Normal.
    Push("look", "{}");
    EXPECT_EQ(data.Type.Value(), GameType::Normal) << "missing type";
}

TEST_F(GameDataTest, SnapshotReadsRoomSettings) {
    Push("look", R"({"options": {"limit": 5, "ante": 1, "straddle": 1, "max_seats": 9, "gps_limit": 2,
        "ip_limit": 2, "need_insurance": 1, "turn_countdown": 20, "ownerid": "me", "code": "X1",
        "bankroll_multiple": [1, 5]}, "owner": {"name": "boss"}, "rake": 7, "pot": 30,
        "pots": [{"chips": 30}], "dealer_seat": 4, "talk_limit": 1, "un_audit": ["a"], "left_time": 99})");
    EXPECT_EQ(data.BB, 5);
    // The small blind is half the big one in whole chips: 5 / 2 gives 2.
    EXPECT_EQ(data.SB(), 2);
    EXPECT_EQ(data.Ante.Value(), 1);
    EXPECT_TRUE(data.Straddle.Value());
    EXPECT_EQ(data.PlayerCount.Value(), 9);
    EXPECT_TRUE(data.GPSLimit.Value()) << "gps_limit 2 counts as on";
    EXPECT_FALSE(data.IPLimit.Value()) << "only ip_limit 1 counts";
    EXPECT_TRUE(data.NeedInsurance.Value());
    EXPECT_EQ(data.ThinkTime, 20);
    EXPECT_EQ(data.SettingThinkTime, 20);
    // True because the snapshot's ownerid is the local user's uid.
    EXPECT_TRUE(data.Owner);
    EXPECT_EQ(data.OwnerName, "boss");
    EXPECT_EQ(data.GameCode.Value(), "X1");
    EXPECT_EQ(data.BankrollMul, (QList<int>{1, 5}));
    EXPECT_EQ(data.Rake, 7);
    EXPECT_EQ(data.Pot.Value(), 30);
    EXPECT_EQ(data.Pots.Count(), 1u);
    EXPECT_EQ(data.DealerSeat.Value(), 4);
    EXPECT_TRUE(data.TalkLimit.Value());
    // One waiting name in un_audit is enough to turn the audit display on.
    EXPECT_TRUE(data.ShowAudit.Value());
    EXPECT_EQ(data.LeftTime.Value(), 99);
    // Only a tournament room of type mtt has a table number; -1 stands for none.
    EXPECT_EQ(data.TableNumber.Value(), -1);
}

TEST_F(GameDataTest, SnapshotWithoutGamersLeavesNobodySeated) {
    Look({{2, "me"}});
    // Set by hand first, so the zero below shows that the snapshot cleared it.
    data.AuditCD.OnNext(30);
    Push("look", "{}");
    EXPECT_TRUE(data.Players.Empty());
    EXPECT_EQ(data.MySeat(), -1);
    EXPECT_EQ(data.AuditCD.Value(), 0);
    EXPECT_EQ(data.Rank.Value(), 0);
}

// Even a player who stays put is removed and added again: "b" in seat 2 appears in both lists.
// Observers see each change one by one, and a record held from before the snapshot is no longer
// the one in the seat.
TEST_F(GameDataTest, SnapshotReplacesEverySeatOneByOne) {
    Look({{1, "a"}, {2, "b"}});
    std::vector<int> removed, added;
    // The returned subscriptions are kept in variables for the whole test, so both observers are
    // in place when the second snapshot arrives.
    auto r = data.Players.ObserveRemove([&](const int& seat, const auto&) { removed.push_back(seat); });
    auto a = data.Players.ObserveAdd([&](const int& seat, const auto&) { added.push_back(seat); });
    const auto oldRecord = data.Players.Get(2);
    Look({{2, "b"}, {5, "me"}});
    EXPECT_EQ(removed, (std::vector<int>{1, 2}));
    EXPECT_EQ(added, (std::vector<int>{2, 5}));
    EXPECT_NE(data.Players.Get(2), oldRecord) << "the seat gets a new record";
    EXPECT_EQ(data.MySeat(), 5);
}

// The other player's countdown of 9 must not reach AuditCD, although that record comes in the same
// message.
TEST_F(GameDataTest, LocalPlayerRecordFeedsAuditCountdownAndRank) {
    Push("look", R"({"gamers": {"3": {"uid": "me", "unaudit_countdown": 40, "match_rank": 6},
                                 "4": {"uid": "x", "unaudit_countdown": 9}}})");
    EXPECT_EQ(data.AuditCD.Value(), 40);
    EXPECT_EQ(data.Rank.Value(), 6);
}

// Two kinds of bad entry stand beside a good one: a key that is no number, and a value that is no
// object. Neither may keep seat 3 from being read.
TEST_F(GameDataTest, MalformedGamersAreSkippedWithALogLine) {
    LogCapture log;
    Push("look", R"({"gamers": {"x": {"uid": "a"}, "2": 17, "3": {"uid": "b"}}})");
    EXPECT_EQ(data.Players.Count(), 1u);
    EXPECT_TRUE(data.Players.Contains(3));
    EXPECT_TRUE(log.Contains("seat key is not a number: x"));
}

TEST_F(GameDataTest, TheServerCannotMakeTheRoomHoldMoreThanItsSeats) {
    LogCapture log;
    QJsonObject gamers;
    // Seats -1 to 19999 make 20001 entries. A table of six keeps 0 to 5, which leaves the 19995
    // named in the log.
    for (int seat = -1; seat < 20000; ++seat)
        gamers.insert(QString::number(seat), Gamer(QString::number(seat)));
    QJsonArray pots;
    for (int i = 0; i < 50000; ++i)
        pots.append(QJsonObject{{"pot", i}});
    Push("look", QJsonObject{{"options", QJsonObject{{"max_seats", 6}}}, {"gamers", gamers}, {"pots", pots}});
    EXPECT_EQ(data.Players.Count(), 6u);
    EXPECT_TRUE(data.Players.Contains(0) && data.Players.Contains(5));
    // Pots are limited by the number of seats as well, so 50000 shrink to 6.
    EXPECT_EQ(data.Pots.Count(), 6u);
    EXPECT_TRUE(log.Contains("19995个座位不在6人桌内，已忽略"));
    EXPECT_TRUE(log.Contains("底池数50000超过6，多余的已丢弃"));

    // Seats count from 0, so 6 is the first one outside the table.
    Push("takeseat", R"({"where": 6, "who": {"uid": "late"}})");
    EXPECT_TRUE(log.Contains("座位6不在6人桌内，已忽略"));
    // The limit also holds for pots that come with a deal, not just for those in a snapshot.
    Push("deal", QJsonObject{{"pots", pots}, {"state", 4}});
    EXPECT_EQ(data.Players.Count(), 6u);
    EXPECT_EQ(data.Pots.Count(), 6u);

    // 15 << 20 is about 15.7 million characters; the stored name is cut to the maximum length
    // instead of being refused. Seat 2 was taken, and the newcomer replaces the record there.
    Push("takeseat",
         QJsonObject{{"where", 2}, {"who", QJsonObject{{"uid", "long"}, {"name", QString(15 << 20, u'名')}}}});
    EXPECT_EQ(data.Players.Get(2)->Name, QString(CShapeExtensions::kMaxNameLength, u'名'));
}

TEST_F(GameDataTest, LookupsOfFreeSeatsGiveEmptyPlayersAndStoreNothing) {
    Look({{1, "a"}});
    // A free seat yields an empty player instead of null, so callers can read it without a check.
    // Index -1 and the empty uid mark it, and the count below shows that the lookup did not insert
    // it.
    auto free = data.GetPlayer(4);
    ASSERT_TRUE(free);
    EXPECT_TRUE(free->Uid.isEmpty());
    EXPECT_EQ(free->Index, -1);
    EXPECT_FALSE(data.FindPlayer("zz")->IsValid());
    EXPECT_EQ(data.FindPlayerIndex("a"), 1);
    EXPECT_EQ(data.FindPlayerIndex("zz"), -1);
    EXPECT_EQ(data.Players.Count(), 1u);
    EXPECT_FALSE(data.GetMyPlayer()->IsValid());
}

// An empty local uid would equal the empty uid of this gamer, so a plain comparison would seat the
// local user on a stranger's chair.
TEST_F(GameDataTest, EmptyLocalUidIsNeverSeated) {
    data.Uid.clear();
    Push("look", R"({"gamers": {"1": {"name": "no uid"}}})");
    EXPECT_EQ(data.MySeat(), -1);
    EXPECT_FALSE(data.GetMyPlayer()->IsValid());
}

TEST_F(GameDataTest, MttRoomTakesTableNumberFromNameAndRoomNameFromMatchName) {
    Push("look", R"({"type": "mtt", "name": "7", "match_name": "周赛"})");
    EXPECT_EQ(data.TableNumber.Value(), 7);
    EXPECT_EQ(data.RoomName.Value(), "周赛");
    // The same names under another type: the room name now comes from "name", and the 7 left by
    // the first snapshot must be cleared.
    Push("look", R"({"type": "normal", "name": "7", "match_name": "周赛"})");
    EXPECT_EQ(data.TableNumber.Value(), -1);
    EXPECT_EQ(data.RoomName.Value(), "7");
}

TEST_F(GameDataTest, TournamentLeftTimeDependsOnRoomStatus) {
    struct Row {
        int status;
        int leftTime;
    };
    // Only status 10 takes the break countdown of 120; the other two take the blind countdown of
    // 300. The plain left_time of 9 loses in all three, as it counts for rooms that are not
    // tournaments.
    for (const Row& row : {Row{10, 120}, Row{5, 300}, Row{0, 300}}) {
        Push("look", QJsonObject{{"type", "sng"},
                                 {"match_room_status", row.status},
                                 {"half_break_countdown", 120},
                                 {"blind_countdown", 300},
                                 {"left_time", 9}});
        EXPECT_EQ(data.LeftTime.Value(), row.leftTime) << row.status;
        EXPECT_EQ(static_cast<int>(data.MatchData.MatchRoomStatus.Value()), row.status);
    }
}

// Covers the fields read into MatchData only for tournaments, together with values worked out from
// them: the reward ratio of 10 makes it a hunter match, and the server fee of 20 is a tenth of the
// join fee.
TEST_F(GameDataTest, TournamentSnapshotFillsMatchData) {
    Push("look", R"({"type": "mtt", "blind_lv": 3, "options": {"limit_level": 6, "rebuy_count": 2,
        "add_on": 1, "start_bankroll": 5000, "reward_ratio": 10, "blind_type": 1, "raise_time": 300}})");
    EXPECT_EQ(data.BlindLv, 3);
    EXPECT_EQ(data.MatchData.Type, 1);
    EXPECT_EQ(data.MatchData.LimitLv, 6);
    EXPECT_EQ(data.MatchData.BankrollNum, 5000);
    EXPECT_TRUE(data.MatchData.IsHunter);
    EXPECT_EQ(data.MatchData.MTTType, MTTType::Fast);
    EXPECT_EQ(data.MatchData.MatchString(), "快速赛");
    EXPECT_EQ(data.MatchData.SNGJoinFee(), 200);
    EXPECT_EQ(data.MatchData.SNGServerFee(), 20);
}

TEST_F(GameDataTest, SnapshotHighlightsTheBestHandAtOnce) {
    // A pair of jacks (43, 27) with kickers: only the pair lights.
    Push("look", R"({"shared_cards": [19, 29, 27], "maxFiveRank": 2872880,
                     "maxFive": [43, 27, 29, 38, 19]})");
    EXPECT_EQ(data.PublicCards.Items(), (std::vector<int>{19, 29, 27}));
    // Highlights use a different numbering from the cards themselves, so the pair 43 and 27
    // appears as 36 and 49. The three kickers in maxFive must add nothing.
    EXPECT_EQ(data.HighlightIndex.Value(), (QList<int>{36, 49}));
}

// TalkLimit is the logical or of the two sources and must be recomputed when either is set. Going
// from the second row to the third swaps which source is on, and the result has to stay true.
TEST_F(GameDataTest, TalkLimitFollowsEitherSource) {
    struct Row {
        bool talk, insurance, expected;
    };
    for (const Row& row :
         {Row{false, false, false}, Row{true, false, true}, Row{false, true, true}, Row{true, true, true}}) {
        data._talkLimit.Set(row.talk);
        data.InsuranceState.Set(row.insurance);
        EXPECT_EQ(data.TalkLimit.Value(), row.expected) << row.talk << row.insurance;
    }
}

TEST_F(GameDataTest, SnapshotEndsTheInsurancePhase) {
    data.InsuranceState.Set(true);
    // The snapshot says nothing about insurance, and that alone must end the phase.
    Push("look", "{}");
    EXPECT_FALSE(data.InsuranceState.Value());
}

TEST_F(GameDataTest, RemovingARemarkRestoresTheNameAndNotifies) {
    int published = 0;
    auto sub = data.UserRemarkMap.SubscribeChanges([&](const QJsonObject&) { ++published; });
    data.SetRemarkMap("u1", "老朋友");
    EXPECT_EQ(data.GetRemarkOrName("u1", "name1"), "老朋友");
    // An empty remark removes the entry, so the lookup falls back to the given name instead of
    // showing a blank. Setting and removing publish once each, which gives the 2 below.
    data.SetRemarkMap("u1", "");
    EXPECT_EQ(data.GetRemarkOrName("u1", "name1"), "name1");
    EXPECT_EQ(published, 2);
    // Without a uid there is nothing to look up, so the name comes back as it is.
    EXPECT_EQ(data.GetRemarkOrName("", "anon"), "anon");
}

TEST_F(GameDataTest, RemarkAnswerIsReadOnlyWhenItIsAnObject) {
    LogCapture log;
    data.ApplyRemarkMapAnswer(R"({"remark": {"u1": "A", "u2": 5}})");
    EXPECT_EQ(data.GetRemarkOrName("u1", "n"), "A");
    // The entry exists but its value is a number, so the result is empty text and not the fallback
    // name.
    EXPECT_EQ(data.GetRemarkOrName("u2", "n"), "") << "a remark that is not text shows no text";
    data.ApplyRemarkMapAnswer("<html>502</html>");
    EXPECT_EQ(data.GetRemarkOrName("u1", "n"), "A") << "a bad answer keeps the map";
    EXPECT_TRUE(log.Contains("remark map answer is not a JSON object"));
    // Unlike the HTML page, this is a valid object. Having no "remark" field, it empties the map,
    // so the name shows again.
    data.ApplyRemarkMapAnswer("{}");
    EXPECT_EQ(data.GetRemarkOrName("u1", "n"), "n");
}

} // namespace
} // namespace brivane::test
