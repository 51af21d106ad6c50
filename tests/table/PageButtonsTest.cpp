/*
 * Checks when the table's page buttons show and what a tap on them opens. A button needs its page
 * plugged in and its own rule met, which depends on the room type, the local user's seat or the
 * talk limit. The tests plug in the pages first, then enter a room, then make the table, and later
 * change the live data to see the buttons follow. Taps are told apart by the names the plugged-in
 * pages add to a shared list.
 */
#include "TableFixture.h"

namespace brivane::test {
namespace {

// The table's buttons that open pages of later parts: hidden while the page is not there,
// and otherwise shown by the button's own rule.
class PageButtonsTest : public TableFixture {
protected:
    /// Plugs in every page, each recording its name.
    void AllPages() {
        plugins.OpenMatchInfo = [this] { opened << "match"; };
        plugins.OpenRoomInfo = [this] { opened << "owner"; };
        // This hook has to return a value, unlike the others. The null gives the table no page to
        // show, and the tap is still recorded.
        plugins.ExpressionPage = [this] {
            opened << "expression";
            return nullptr;
        };
        plugins.StartTalk = [this] { opened << "talk"; };
    }
    /// Enters a 6-seat room of `type`, owned by the local user when `owner`, with the local
    /// user in seat 2 when `seated`.
    void EnterRoom(const char* type, bool owner, bool seated) {
        // Seat 1 is always taken by "ann", who also owns the room when the local user does not.
        // Owning and sitting are thus independent, and an owner without a seat can be tested.
        std::map<int, QJsonObject> gamers{{1, Gamer("ann")}};
        if (seated)
            gamers[2] = Gamer("me");
        QJsonObject options{{"ownerid", owner ? "me" : "ann"}};
        Enter(6, gamers, QJsonObject{{"type", type}, {"name", "3"}, {"options", options}});
    }
    bool Shown(const ui::Button& button) const { return button.ActiveSelf(); }

    QStringList opened;
};

TEST_F(PageButtonsTest, WithoutTheirPagesTheButtonsAreHidden) {
    // The local user is owner and seated here, so the room and seat rules would let these buttons
    // show in the fitting room types. What hides them is the missing page.
    for (const char* type : {"normal", "sng", "mtt"}) {
        EnterRoom(type, true, true);
        // A table that is still there from the last pass is kept, so it has to cope with a new
        // room type being entered under it.
        if (!table)
            MakeTable();
        const auto& v = table->views();
        EXPECT_FALSE(Shown(v.SNGBtn)) << type;
        EXPECT_FALSE(Shown(v.SNGMsgButton)) << type;
        EXPECT_FALSE(Shown(v.OwnerButton)) << type;
        EXPECT_FALSE(Shown(v.ExpressionButton)) << type;
        EXPECT_FALSE(Shown(v.TalkButton)) << type;
        // The chat button's page is the host's chat.
        EXPECT_TRUE(Shown(v.ChatButton)) << type;
    }
}

// With every page there: which buttons each room shows.
struct RoomCase {
    const char* type;
    bool owner, seated;
    // The expected visibility; `match` stands for both SNGBtn and SNGMsgButton, which show
    // together.
    bool match, ownerButton, expression, talk;
};

class PageButtonsByRoom : public PageButtonsTest, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(PageButtonsByRoom, FollowTheRoomAndTheSeat) {
    const RoomCase& c = GetParam();
    AllPages();
    EnterRoom(c.type, c.owner, c.seated);
    MakeTable();
    const auto& v = table->views();
    EXPECT_EQ(Shown(v.SNGBtn), c.match);
    EXPECT_EQ(Shown(v.SNGMsgButton), c.match);
    EXPECT_EQ(Shown(v.OwnerButton), c.ownerButton);
    EXPECT_EQ(Shown(v.ExpressionButton), c.expression);
    EXPECT_EQ(Shown(v.TalkButton), c.talk);
}

// The values follow the field order of RoomCase. The rows show that the room type alone decides
// the match and owner buttons, as a guest in a normal room gets the owner button too, while the
// seat decides expression and talk. The last row is an mtt watcher, who keeps only the match
// buttons.
INSTANTIATE_TEST_SUITE_P(Rooms, PageButtonsByRoom,
                         ::testing::Values(RoomCase{"normal", true, true, false, true, true, true},
                                           RoomCase{"normal", false, true, false, true, true, true},
                                           RoomCase{"normal", true, false, false, true, false, false},
                                           RoomCase{"sng", true, true, true, false, true, true},
                                           RoomCase{"mtt", false, true, true, false, true, true},
                                           RoomCase{"mtt", false, false, true, false, false, false}));

// The local user has no seat, which does not matter to these two rules. The type is changed on a
// table already made, and back again, so both directions are covered.
TEST_F(PageButtonsTest, TheRoomTypeChangingMovesTheMatchAndOwnerButtons) {
    AllPages();
    EnterRoom("normal", true, false);
    MakeTable();
    const auto& v = table->views();
    ASSERT_TRUE(Shown(v.OwnerButton));
    data.Type.Set(GameType::SNG);
    EXPECT_FALSE(Shown(v.OwnerButton));
    EXPECT_TRUE(Shown(v.SNGMsgButton));
    data.Type.Set(GameType::Normal);
    EXPECT_TRUE(Shown(v.OwnerButton));
    EXPECT_FALSE(Shown(v.SNGMsgButton));
}

TEST_F(PageButtonsTest, TheTalkButtonFollowsTheTalkLimit) {
    AllPages();
    EnterRoom("normal", false, true);
    MakeTable();
    const auto& v = table->views();
    data.TalkLimit.Set(true);
    EXPECT_FALSE(Shown(v.TalkButton));
    data.TalkLimit.Set(false);
    EXPECT_TRUE(Shown(v.TalkButton));
    // With the hook gone, the limit is switched on and off again so that the button's rule runs
    // anew. It ends at false, the state in which the button showed before, so only the missing
    // hook can keep it hidden.
    plugins.StartTalk = nullptr;
    data.TalkLimit.Set(true);
    data.TalkLimit.Set(false);
    EXPECT_FALSE(Shown(v.TalkButton));
    EXPECT_TRUE(Shown(v.ChatButton));
}

TEST_F(PageButtonsTest, ATapOpensThePage) {
    AllPages();
    EnterRoom("normal", true, true);
    MakeTable();
    const auto& v = table->views();
    Tap(v.OwnerButton.Item());
    Tap(v.ExpressionButton.Item());
    Tap(v.TalkButton.Item());
    // A normal room hides the match buttons, so the type has to change before they can be tapped.
    data.Type.Set(GameType::SNG);
    table->gameReload();
    Tap(v.SNGBtn.Item());
    Tap(v.SNGMsgButton.Item());
    // "match" appears twice because both match buttons open the same page.
    EXPECT_EQ(opened, (QStringList{"owner", "expression", "talk", "match", "match"}));
}

// The label and the place take turns on one button: rank 12 shows the place with its background
// and hides the label, and rank 0 counts as no place and brings the label back.
TEST_F(PageButtonsTest, TheRankButtonShowsThePlaceOnceThereIsOne) {
    AllPages();
    EnterRoom("mtt", false, true);
    MakeTable();
    const auto& v = table->views();
    EXPECT_TRUE(v.SNGBtnLabel.ActiveSelf());
    EXPECT_FALSE(v.SNGBtnMsg.ActiveSelf());
    EXPECT_FALSE(v.SNGBtnBackground.ActiveSelf());
    Push("current_rank", R"({"rank":12})");
    EXPECT_EQ(v.SNGBtnMsg.PlainText(), QString::fromUtf8("第12名"));
    EXPECT_TRUE(v.SNGBtnMsg.ActiveSelf());
    EXPECT_TRUE(v.SNGBtnBackground.ActiveSelf());
    EXPECT_FALSE(v.SNGBtnLabel.ActiveSelf());
    EXPECT_GE(v.SNGBtn.Item()->width(), v.SNGBtnMsg.Item()->implicitWidth()) << "the place fits on the pill";
    Push("current_rank", R"({"rank":0})");
    EXPECT_FALSE(v.SNGBtnMsg.ActiveSelf());
    EXPECT_TRUE(v.SNGBtnLabel.ActiveSelf());
}

} // namespace
} // namespace brivane::test
