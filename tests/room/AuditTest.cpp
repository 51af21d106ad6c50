/*
 * Checks what a player sees while the owner decides on a request, and what the owner sees. The
 * tests enter a room of a given type, push server messages, move the test clock and then look
 * views up by name in the stage. The room type matters throughout, because it picks the wording of
 * the refusal and of the notice.
 */
#include "table/TableFixture.h"

#include "room/RoomPlugin.h"
#include "room/WaitForAudit.h"
#include "ui/dialogs/DOPopup.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Text.h"

using namespace brivane;
using namespace brivane::test;

namespace {

/// The table with room management, "me" seated in seat 0 of a cash room.
class AuditTest : public TableFixture {
protected:
    AuditTest() {
        Connected();
        RoomPlugin::Fill(plugins);
    }
    void EnterAs(const char* type, const char* owner = "ann") {
        Enter(6, {{0, Gamer("me")}, {1, Gamer("ann")}},
              QJsonObject{{"type", type}, {"options", QJsonObject{{"ownerid", owner}}}});
        MakeTable();
    }
    // Gives an empty View when nothing on the stage has the name, so a view that was not made yet
    // tests as false.
    ui::View Find(const char* name) const {
        const auto found = ui::NameTable::FindAll(stage->Root().Item(), QString::fromLatin1(name));
        return found.empty() ? ui::View() : ui::View(found.front());
    }
    bool CountdownShown() const { return Find("WaitForAudit").ActiveSelf(); }
    QString Countdown() const { return ui::Text(Find("WaitForAudit").Find("CountDown").Item()).PlainText(); }
};

TEST_F(AuditTest, TheCountdownRunsToZeroAndThePassHidesIt) {
    EnterAs("normal");
    EXPECT_FALSE(Find("WaitForAudit")); // made when it first shows
    Push("unaudit_countdown", R"({"uid":"me","sec":30})");
    EXPECT_TRUE(CountdownShown());
    EXPECT_EQ(Countdown(), "30");
    clock.Advance(3000);
    EXPECT_EQ(Countdown(), "27");
    // 27 seconds are left and 40 pass, so the count must stop at 0 and not go negative.
    clock.Advance(40000);
    EXPECT_EQ(Countdown(), "0");
    Push("unaudit_countdown", R"({"uid":"ann","sec":30})"); // somebody else's
    // Still 0 and not 30: a countdown is taken up only when its uid is ours.
    EXPECT_EQ(Countdown(), "0");
    Push("pass", R"({"uid":"me","where":0,"bankroll":1000,"inc_bankroll":1000})");
    EXPECT_FALSE(CountdownShown());
}

TEST_F(AuditTest, ARefusalHidesTheCountdownAndSaysWhatWasRefused) {
    const std::pair<const char*, const char*> rows[] = {
        {"normal", "房主拒绝您的带入申请"}, {"sng", "房主拒绝您的报名申请"}, {"mtt", "房主拒绝您的购买申请"}};
    for (const auto& [type, text] : rows) {
        SCOPED_TRACE(type);
        EnterAs(type);
        Push("unaudit_countdown", R"({"uid":"me","sec":30})");
        Push("un_pass", R"({"uid":"me"})");
        EXPECT_FALSE(CountdownShown());
        EXPECT_TRUE(Toasts().contains(QString::fromUtf8(text)));
        clock.Advance(3000);
    }
}

TEST_F(AuditTest, TheOwnersNoticeNamesTheRequestAndItsPressRunsTheClick) {
    // "me" is the owner here, unlike in the other tests, where EnterAs leaves the room to ann.
    for (const auto& [type, text] : {std::pair{"normal", "带入审核"}, std::pair{"sng", "报名审核"}}) {
        EnterAs(type, "me");
        int clicks = 0;
        DOPopup* notice = plugins.AuditNotice([&] { ++clicks; });
        ASSERT_NE(notice, nullptr);
        notice->Show({}, false, false, false);
        Frames(20);
        EXPECT_EQ(ui::Text(notice->Panel().Find("Text").Item()).PlainText(), QString::fromUtf8(text));
        Tap(notice->Panel().Item());
        EXPECT_EQ(clicks, 1);
        // The notice is closed and given frames to go before the next room type is entered.
        notice->Close();
        Frames(30);
    }
}

} // namespace
