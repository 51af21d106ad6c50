/*
 * Checks the owner's settings, first as plain calculations in OwnerSettings and then through the
 * panel and the room card. The panel tests push a room with known options, open the panel, move
 * its controls and read the arguments of the "modify" call that Save sends. The panel compares its
 * controls with the room's values, so only differences are sent and Save stays off without one.
 * The card tests reuse the same room to check how the rules are written out.
 */
#include "table/TableWorld.h"

#include "room/OwnerPanel.h"
#include "room/OwnerSettings.h"
#include "room/RoomMessage.h"
#include "room/RoomPlugin.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/dialogs/PokerUI.h"
#include "ui/toolkit/NameTable.h"

#include <QJsonArray>

using namespace brivane;
using namespace brivane::test;

namespace {

// A list begins with 0 for no ante and ends with the big blind itself. Values stay whole and are
// not repeated: half of 25 becomes 12, and a big blind of 2 leaves just three choices.
TEST(OwnerSettingsTest, AnteChoicesFollowTheBigBlind) {
    const std::pair<int, QList<int>> rows[] = {
        {2, {0, 1, 2}},
        {4, {0, 1, 2, 4}},
        {10, {0, 1, 2, 5, 10}},
        {100, {0, 10, 20, 50, 100}},
        {400, {0, 50, 100, 200, 400}},
        {25, {0, 2, 5, 12, 25}},
    };
    for (const auto& [bb, values] : rows)
        EXPECT_EQ(OwnerSettings::AnteChoices(bb), values) << bb;
}

TEST(OwnerSettingsTest, ExtraTimeStepsPriceTextAndSeconds) {
    // Step 1 is half an hour for 50 coins; from step 2 on, a step is one hour less than its number
    // at 100 coins an hour, so step 3 is 2 hours for 200.
    const std::tuple<int, int, const char*, int> rows[] = {
        {0, 0, "0h", 0}, {1, 50, "0.5h", 1800}, {2, 100, "1h", 3600}, {3, 200, "2h", 7200}};
    for (const auto& [step, price, text, seconds] : rows) {
        EXPECT_EQ(OwnerSettings::ExtraTimePrice(step), price) << step;
        EXPECT_EQ(OwnerSettings::ExtraTimeText(step), QString::fromLatin1(text)) << step;
        EXPECT_EQ(OwnerSettings::ExtraTimeSeconds(step), seconds) << step;
    }
    EXPECT_EQ(OwnerSettings::TurnCountdownStep(20), 3);
    // 17 seconds is not one of the choices, and such a value falls back to step 0.
    EXPECT_EQ(OwnerSettings::TurnCountdownStep(17), 0);
}

/// The owner "me" in a running cash room: big blind 100, buy-in 1-4, ante 10, think time 15,
/// 300 coins.
class OwnerPanelTest : public TableWorld {
protected:
    OwnerPanelTest() {
        Connected();
        RoomPlugin::Fill(plugins);
        // need_audit and off_score are left out, so their switches have to open as off.
        const QJsonObject options{
            {"ownerid", "me"},     {"limit", 100},         {"bankroll_multiple", QJsonArray{1, 4}},
            {"ante", 10},          {"turn_countdown", 15}, {"time_limit", 7200},
            {"need_insurance", 1}, {"straddle", 1}};
        Push("look", Room(6, {{1, Gamer("ann")}},
                          QJsonObject{{"options", options}, {"coins", 300}, {"create_time", 1709427900}}));
    }
    // Must run before Sent and CanSave, which both use the stored pointer.
    OwnerPanel& OpenPanel() {
        panel = OwnerPanel::Open();
        EXPECT_NE(panel, nullptr);
        Frames(20);
        return *panel;
    }
    QJsonObject Sent() {
        // Save has to be enabled at this point, or the last call would not be "modify".
        Tap(panel->SaveButton.Item());
        EXPECT_EQ(socket->LastF(), "modify");
        return socket->rpcs.last().value("args").toObject();
    }
    bool CanSave() const { return panel->SaveButton.Interactable(); }

    OwnerPanel* panel = nullptr;
};

TEST_F(OwnerPanelTest, OpensWithTheRoomsValuesAndNothingToSave) {
    OwnerPanel& p = OpenPanel();
    EXPECT_EQ(p.AnteSuperScriptNums, (QList<int>{0, 10, 20, 50, 100}));
    // The slider holds a place in the list and not the ante: 10 is the second entry, so the value
    // is 1.
    EXPECT_DOUBLE_EQ(p.AnteSlider.Value(), 1);
    EXPECT_EQ(p.ASliderNum.PlainText(), "10");
    EXPECT_EQ(p.MSliderNum2.PlainText(), "1");
    EXPECT_EQ(p.MSliderNum1.PlainText(), "4");
    EXPECT_EQ(p.T_cNum.PlainText(), "15s");
    // Extra time starts at 0 although the room has a time limit of 7200 seconds, because the
    // slider holds only what is to be added.
    EXPECT_EQ(p.ETSliderNum.PlainText(), "0h");
    EXPECT_TRUE(p.StraddleToggle.IsOn());
    EXPECT_FALSE(p.Need_auditToggle.IsOn());
    EXPECT_FALSE(CanSave());
}

TEST_F(OwnerPanelTest, SendsExactlyTheChangedKeysWithTheMultiplesSorted) {
    OwnerPanel& p = OpenPanel();
    p.AnteSlider.SetValue(3);
    p.MultipleSlider.SetValues(6, 4); // given high first: the control sorts them
    p.Need_auditToggle.SetOn(true);
    p.StraddleToggle.SetOn(false);
    p.StraddleToggle.SetOn(true); // back as it was: no key
    p.Turn_countdownSlider.SetValue(3);
    p.ExtendTimeSlider.SetValue(1);
    EXPECT_EQ(p.ETSliderNum.PlainText(), "0.5h");
    EXPECT_EQ(p.CostCoins.PlainText(), "50");
    ASSERT_TRUE(CanSave());
    // The whole object is compared, so a stray key such as "straddle" would fail. The ante 50 is
    // entry 3 of the list, and 1800 is the time added, not the new total.
    EXPECT_EQ(Sent(), Json(R"({"ante": 50, "bankroll_multiple": [4, 6], "need_audit": 1, "turn_countdown": 20,
                              "time_limit": 1800})"));
}

TEST_F(OwnerPanelTest, SaveWaitsForAChangeTheOwnerCanPayFor) {
    OwnerPanel& p = OpenPanel();
    p.OffScoreToggle.SetOn(true);
    EXPECT_TRUE(CanSave());
    p.OffScoreToggle.SetOn(false);
    EXPECT_FALSE(CanSave());
    p.ExtendTimeSlider.SetValue(4); // 3 hours: 300 coins, all the owner has
    EXPECT_TRUE(CanSave());
    // Step 5 is 4 hours for 400 coins, more than the 300 the owner has, so a real change still
    // cannot be saved.
    p.ExtendTimeSlider.SetValue(5);
    EXPECT_FALSE(CanSave());
}

TEST_F(OwnerPanelTest, EachRefusalOfTheServerIsAToastAndThePanelStays) {
    OwnerPanel& p = OpenPanel();
    p.AnteSlider.SetValue(4);
    Sent();
    // The answer gives one message for each refused key; they are shown one by one, and the panel
    // stays open so the owner can correct the values.
    socket->AnswerLast(1000, Json(R"({"err": {"ante": "前注无效", "time_limit": "金币不足"}})"));
    EXPECT_EQ(Toasts(), (QStringList{"前注无效", "金币不足"}));
    EXPECT_TRUE(p.Root().ActiveSelf());
}

class RoomMessageTest : public OwnerPanelTest {};

TEST_F(RoomMessageTest, TheCardShowsTheRoomsRulesAndTheOwnersButtonsToTheOwner) {
    RoomMessage* card = RoomMessage::Open();
    ASSERT_NE(card, nullptr);
    Frames(20);
    EXPECT_EQ(card->SbBb.PlainText(), "50/100");
    EXPECT_EQ(card->AnteMeg.PlainText(), "10");
    // The buy-in multiples count in hundreds of big blinds: 1 and 4 become 100BB and 400BB.
    EXPECT_EQ(card->Small.PlainText(), "100BB");
    EXPECT_EQ(card->Large.PlainText(), "400BB");
    EXPECT_EQ(card->GameTime.PlainText(), QStringLiteral("2小时"));
    // The room has a create_time, but that alone does not start the clock for the time left.
    EXPECT_EQ(card->LeftTime.PlainText(), QStringLiteral("暂未开始"));
    EXPECT_EQ(card->Straddle.PlainText(), QStringLiteral("开启"));
    EXPECT_EQ(card->NeedAudit.PlainText(), QStringLiteral("关闭"));
    EXPECT_TRUE(card->Buttons.ActiveSelf());
    // The row around the value is what gets hidden, label included, so the parent is checked and
    // not the text itself.
    EXPECT_TRUE(card->Insurance.Parent().ActiveSelf());
    EXPECT_FALSE(card->OmahaLimitRule.Parent().ActiveSelf());

    Tap(card->Root().Find("PauseButton").Item());
    ASSERT_EQ(socket->LastF(), "pause");
    // This error code has its own dialog, since pausing makes no sense before the game has begun.
    socket->AnswerLast(RoomMessage::ErrNotStarted);
    EXPECT_EQ(DialogText(), RoomMessage::NotStarted);
}

TEST_F(RoomMessageTest, OmahaRowsFollowTheSeatCountAndTheStartTimeHasTwoDigitMinutes) {
    // Month and day are written without a leading zero, hours and minutes with one: 9:05 becomes
    // 09:05.
    EXPECT_EQ(RoomMessage::StartTimeText(QDateTime(QDate(2024, 3, 3), QTime(9, 5))), QStringLiteral("3月3日   09:05"));
    // Insurance is hidden at nine seats and shown at six, while the limit rule stays visible for
    // both.
    for (const auto& [seats, insurance] : {std::pair{9, false}, std::pair{6, true}}) {
        Push("look", Room(seats, {}, QJsonObject{{"type", "omaha"}}));
        RoomMessage* card = RoomMessage::Open();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->Insurance.Parent().ActiveSelf(), insurance) << seats;
        EXPECT_TRUE(card->OmahaLimitRule.Parent().ActiveSelf());
        EXPECT_FALSE(card->Buttons.ActiveSelf()); // the owner is somebody else now
        card->Popup().Close();
        Frames(30);
    }
}

} // namespace
