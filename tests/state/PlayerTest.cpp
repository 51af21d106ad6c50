/*
 * Checks how a Player is built from the server's JSON and how the small records beside it are
 * read. Most tests construct a Player straight from a JSON object and the fixture's room data,
 * then read its published values. The room matters on both sides: its type decides which keys are
 * read, and the local player's record writes its state back into it.
 */
#include "StateFixture.h"

#include "state/ActionStateExt.h"
#include "state/MoreTimeModel.h"
#include "state/UserActionModel.h"

namespace brivane::test {
namespace {

using PlayerTest = StateTest;

TEST_F(PlayerTest, ActStateFromTheFlagsAndTheLastAction) {
    // The rows fix the precedence: all-in wins over the blinds, the tonic blind over the straddle,
    // and both over last_act. An action name that is not known gives None.
    const std::vector<std::pair<const char*, ActionState>> rows{
        {"{}", ActionState::None},
        {R"({"is_allin": true, "straddle": 1})", ActionState::Allin},
        {R"({"tonic_blind": 1, "straddle": 1, "last_act": "call"})", ActionState::TonicBlind},
        {R"({"straddle": 1, "last_act": "call"})", ActionState::Straddle},
        {R"({"last_act": "raise"})", ActionState::Raise},
        {R"({"last_act": "bury_card"})", ActionState::BuryCard},
        {R"({"last_act": "dance"})", ActionState::None},
    };
    for (const auto& [json, expected] : rows) {
        Player p(Json(json), 1, data);
        EXPECT_EQ(p.ActState.Value(), expected) << json;
    }
}

TEST_F(PlayerTest, ShowCardIsWrittenInBase2) {
    // The digits carry no leading zeros: 5 is 4 + 1 and gives "101", while 0 still gives one
    // digit.
    const std::vector<std::pair<int, const char*>> rows{{5, "101"}, {0, "0"}, {3, "11"}, {2, "10"}};
    for (const auto& [value, text] : rows) {
        Player p(QJsonObject{{"showcard", value}}, 1, data);
        EXPECT_EQ(p.ShowCard.Value(), text) << value;
    }
}

TEST_F(PlayerTest, GamerStateOfAnOpponentOnlyMovesItsReserveCountdown) {
    // gamer_state 4 is Reserve. For an opponent only the 60 seconds are taken over; the same JSON
    // with the local uid also sets the state of the player and of the room.
    Player opponent(Json(R"({"uid": "x", "gamer_state": 4, "unseat_countdown": 60})"), 2, data);
    EXPECT_EQ(opponent.PlayerStat.Value(), PlayerState::Normal);
    EXPECT_EQ(opponent.ReservedCD.Value(), 60);
    EXPECT_EQ(static_cast<int>(data.SelfState.Value()), 0);

    Player me(Json(R"({"uid": "me", "gamer_state": 4, "unseat_countdown": 60})"), 3, data);
    EXPECT_EQ(me.PlayerStat.Value(), PlayerState::Reserve);
    EXPECT_EQ(data.SelfState.Value(), PlayerState::Reserve);
}

TEST_F(PlayerTest, RankKeyDependsOnTheRoomType) {
    const QJsonObject json{{"rank", 3}, {"match_rank", 8}};
    EXPECT_EQ(Player(json, 0, data).Rank.Value(), 8) << "cash room";
    // The room type must be set before the Player is built, because the key is chosen while the
    // JSON is read.
    data.Type.Set(GameType::MTT);
    EXPECT_EQ(Player(json, 0, data).Rank.Value(), 3) << "MTT room";
}

TEST_F(PlayerTest, RebuyAndAddonCountsOnlyInTournaments) {
    const QJsonObject json{{"add_on", 1}, {"rebuy_count", 2}};
    Player cash(json, 0, data);
    EXPECT_EQ(cash.RebuyCount, 0);
    data.Type.Set(GameType::SNG);
    data.MatchData.Rebuy = 3;
    data.MatchData.Addon = 1;
    Player match(json, 0, data);
    // One of three rebuys is left, 3 - 2, and none of the add-ons, 1 - 1. The cash player above
    // ignored the same two counts.
    EXPECT_EQ(match.LeftRebuy(), 1);
    EXPECT_TRUE(match.CanRebuy());
    EXPECT_FALSE(match.CanAddon());
}

TEST_F(PlayerTest, TurnCountdownRestoresOnlyWhenRunning) {
    // A countdown of 0 means that no turn is running, so the commands are not kept. The 10 is the
    // cost used when show_moretime is absent.
    Player idle(Json(R"({"turn_countdown": 0, "cmds": {"fold": true}})"), 0, data);
    EXPECT_EQ(idle.Countdown.Value().seconds, 0);
    EXPECT_EQ(idle.Countdown.Value().BuyTimeCost, 10);
    EXPECT_TRUE(idle.Countdown.Value().data.isEmpty());

    Player acting(Json(R"({"turn_countdown": 12, "cmds": {"fold": true}, "show_moretime": 20})"), 0, data);
    EXPECT_EQ(acting.Countdown.Value().seconds, 12);
    EXPECT_EQ(acting.Countdown.Value().BuyTimeCost, 20);
    // Only the commands are kept for the turn, not the whole player object.
    EXPECT_EQ(acting.Countdown.Value().data, Json(R"({"cmds": {"fold": true}})"));
}

TEST_F(PlayerTest, WinRateIsPublishedOnlyWhenPresent) {
    // -1 stands for no rate, which keeps it apart from a real rate of 0.
    EXPECT_EQ(Player(QJsonObject{}, 0, data).WinPercent.Value(), -1);
    EXPECT_EQ(Player(QJsonObject{{"win_rate", 0}}, 0, data).WinPercent.Value(), 0);
}

TEST_F(PlayerTest, TrustOfferShowsTheButtonsAndHideClearsThem) {
    Player p(Json(R"({"trust": {"chooseid": 1, "call": 200}})"), 0, data);
    EXPECT_TRUE(p.Trust.ShouldShow.Value());
    EXPECT_EQ(p.Trust.CallNumber.Value(), 200);
    EXPECT_EQ(p.Trust.FlagString(), "00") << "a restored choice is not selected";
    EXPECT_EQ(p.Trust.SetDeposit("1", -1), "01");

    // Selects a button first, so that Hide() has a choice to clear as well as the offer.
    p.Trust.SelectedFlag.Set("10");
    p.Trust.Hide();
    EXPECT_EQ(p.Trust.FlagString(), "00");
    EXPECT_EQ(p.Trust.CallNumber.Value(), AutoDeposit::Cleared);
    EXPECT_FALSE(p.Trust.ShouldShow.Value());

    p.SetTrust(Json(R"({"call": 5})"));
    EXPECT_FALSE(p.Trust.ShouldShow.Value()) << "an offer without chooseid hides the area";
}

TEST_F(PlayerTest, GameOverGainIsPrizeLessChips) {
    // bury_card arrives as the number 1 and is read as true.
    const auto r = GameOverJson::FromJson(Json(R"({"prize": 300, "chips": 100, "bury_card": 1, "seat": 2})"));
    EXPECT_EQ(r.Gain(), 200);
    EXPECT_TRUE(r.bury_card);
    EXPECT_EQ(r.seat, 2);
}

TEST(ActionStateExtTest, NamesOfTheWire) {
    // The wire spells it "all_in"; "allin" without the underscore is not an action and gives None.
    const std::vector<std::pair<const char*, ActionState>> rows{
        {"call", ActionState::Call},
        {"check", ActionState::Check},
        {"all_in", ActionState::Allin},
        {"raise", ActionState::Raise},
        {"fold", ActionState::Fold},
        {"straddle", ActionState::Straddle},
        {"tonic_blind", ActionState::TonicBlind},
        {"bury_card", ActionState::BuryCard},
        {"allin", ActionState::None},
        {"", ActionState::None},
    };
    for (const auto& [name, state] : rows)
        EXPECT_EQ(ActionStateExt::ToActionEnum(name), state) << name;
}

TEST(SmallRecordsTest, ReadThroughTheirFieldTables) {
    // The table converts as it reads: the text "40" becomes the number 40, and a key without a
    // field, such as "extra", is ignored.
    const auto act = CShapeExtensions::ToObject<UserActionModel>(
        Json(R"({"seat": 3, "pot": 90, "pr_chips": "40", "bankroll": 960, "uid": "u", "extra": 1})"));
    EXPECT_EQ(act.seat, 3);
    EXPECT_EQ(act.pot, 90);
    EXPECT_EQ(act.pr_chips, 40);
    EXPECT_EQ(act.uid, "u");
    const auto more = CShapeExtensions::ToObject<MoreTimeModel>(Json(R"({"type": 112, "total": 30})"));
    EXPECT_TRUE(more.IsRound());
    EXPECT_EQ(more.total, 30);
    EXPECT_FALSE(CShapeExtensions::ToObject<MoreTimeModel>(Json(R"({"type": 111})")).IsRound());
}

} // namespace
} // namespace brivane::test
