/*
 * Checks how chat lines and voice messages appear over a speaker's seat and on the table's own
 * line. Tests publish JSON on the bus and step a clock by hand, so showing, replacing and fading
 * can be checked at chosen moments. The views are read through small helpers that look a bubble up
 * afresh by its place.
 */
#include "social/SocialPlugin.h"
#include "state/GameSetting.h"
#include "table/TableFixture.h"
#include "ui/toolkit/Text.h"

using namespace brivane;
using namespace brivane::test;

namespace {

// A table of six with "ann" in seat 1 and the local user "me" in seat 3, bubbles plugged in.
class ChatBubbleTest : public TableFixture {
protected:
    // The plugins are filled in before MakeTable, so the table is made with the bubbles available
    // to it.
    ChatBubbleTest() {
        Enter(6, {{1, Gamer("ann")}, {3, Gamer("me")}});
        SocialPlugin::Fill(plugins);
        MakeTable();
    }

    /// The bubble under `place` (a seat's chat place or the table's root).
    static ui::View BubbleIn(const ui::View& place) { return place.Find("SpkTextGo"); }
    ui::View SeatBubble(int seat) { return BubbleIn(BaseAt(seat)->SpkText); }
    ui::View TableLine() { return BubbleIn(table->Root()); }
    static QString TextOf(const ui::View& bubble) { return ui::Text(bubble.Find("Text").Item()).PlainText(); }
    // Being active is not enough, because a fading bubble is active too; the alpha must have all
    // but reached 1.
    static bool Shown(const ui::View& bubble) { return bubble.ActiveSelf() && bubble.Alpha() > 0.99; }
};

TEST_F(ChatBubbleTest, AChatLineShowsOnTheSpeakersSeatAndTheTableLineThenFades) {
    bus.SendChat.OnNext(R"({"uid":"ann","name":"安","text":"你好"})");
    // 200 ms is enough for the fade-in to end, which Shown depends on.
    clock.Advance(200);
    EXPECT_TRUE(Shown(SeatBubble(1)));
    EXPECT_EQ(TextOf(SeatBubble(1)), QStringLiteral("你好"));
    EXPECT_FALSE(SeatBubble(3).ActiveSelf());
    EXPECT_TRUE(Shown(TableLine()));
    // The seat shows the bare text, while the table line puts the speaker's name in front, since
    // it belongs to no seat.
    EXPECT_EQ(TextOf(TableLine()), QStringLiteral("安: 你好"));

    clock.Advance(2500 + 200); // one line: read, then faded away
    EXPECT_FALSE(SeatBubble(1).ActiveSelf());
    EXPECT_FALSE(TableLine().ActiveSelf());
}

// The first line would be gone by about 2700 ms. The second comes at 2000, so at 4000 it is 2000
// old and still up, and at 5000 it is 3000 old and gone. A timer left over from the first line
// would hide it too early.
TEST_F(ChatBubbleTest, ANewLineReplacesTheOneShowingAndRestartsItsTime) {
    bus.SendChat.OnNext(R"({"uid":"ann","name":"安","text":"第一句"})");
    clock.Advance(2000);
    bus.SendChat.OnNext(R"({"uid":"ann","name":"安","text":"第二句"})");
    clock.Advance(2000); // the first line's time is up; the second stays
    EXPECT_TRUE(Shown(SeatBubble(1)));
    EXPECT_EQ(TextOf(SeatBubble(1)), QStringLiteral("第二句"));
    clock.Advance(1000);
    EXPECT_FALSE(SeatBubble(1).ActiveSelf());
}

TEST_F(ChatBubbleTest, AVoiceMessageIsNamedOnTheTableLineAndAResetHidesIt) {
    bus.ShowAudio.OnNext(R"({"uid":"ann","name":"安"})");
    clock.Advance(200);
    EXPECT_EQ(TextOf(TableLine()), QStringLiteral("安发送了一段语音"));
    bus.ShowAudio.OnNext(R"(not json)"); // logged, the line stays
    EXPECT_EQ(TextOf(TableLine()), QStringLiteral("安发送了一段语音"));
    // The clock is not moved after the reset, so the line has to vanish at once, without a fade.
    bus.GameReset.OnNext(true);
    EXPECT_FALSE(TableLine().ActiveSelf());
}

TEST_F(ChatBubbleTest, TheTalkingBarTakesTheChipCountsPlaceOnTheSpeakersSeatOnly) {
    // Checks on every call that exactly one of the talking bar and the chip count is active, then
    // tells whether it is the bar.
    const auto talking = [this](int seat) {
        const PlayerBase* base = BaseAt(seat);
        EXPECT_NE(base->Volume.ActiveSelf(), base->ScoreLabel.ActiveSelf()) << seat;
        return base->Volume.ActiveSelf();
    };
    bus.ShowAudio.OnNext(R"({"uid":"ann","name":"安"})");
    EXPECT_TRUE(talking(1));
    EXPECT_FALSE(talking(3));
    bus.HideAudio.OnNext(R"({"uid":"me"})"); // someone else's end changes nothing here
    EXPECT_TRUE(talking(1));
    // The end of a voice message is matched by uid, and the swap back happens within the event
    // itself.
    bus.HideAudio.OnNext(R"({"uid":"ann"})");
    EXPECT_FALSE(talking(1));
    EXPECT_EQ(BaseAt(1)->ScoreLabel.PlainText(), QStringLiteral("1000")) << "the count is back as it was";
}

TEST_F(ChatBubbleTest, SwitchedOffInTheSettingsNoBubbleShows) {
    // Set after the table was made, so the setting must still count when a message arrives.
    GameSetting::setChatBubbleClose(true);
    bus.SendChat.OnNext(R"({"uid":"ann","name":"安","text":"你好"})");
    clock.Advance(200);
    // Switched back before the expectations, as the setting is static and would carry over into
    // other tests.
    GameSetting::setChatBubbleClose(false);
    EXPECT_FALSE(SeatBubble(1).ActiveSelf());
    EXPECT_FALSE(TableLine().ActiveSelf());
}

TEST_F(ChatBubbleTest, TheBubbleFollowsItsSeatAroundTheTable) {
    // Every seat's text leans towards the middle; the local user's bubble stands higher without a pointer.
    for (int seat : {1, 3}) {
        SCOPED_TRACE(seat);
        const ui::View bubble = SeatBubble(seat);
        const SeatPosition pos = SeatAt(seat).SeatPos.Value();
        const bool mine = seat == 3;
        EXPECT_EQ(bubble.AnchoredPosition(), QPointF(0, mine ? -210 : 68));
        EXPECT_EQ(bubble.Find("Arrow").ActiveSelf(), !mine);
        // The local user's text stays centred whatever the seat's position.
        EXPECT_EQ(bubble.Find("TextCont").AnchoredPosition().x(), mine ? 0 : PlayerBase::BubbleTextShift(pos));
    }
    // Tests the shift without a table, for more positions than the two seats above cover. The sign
    // does not simply follow the side: TopLeft gives -120 but Left gives 120.
    const std::pair<SeatPosition, double> shifts[] = {
        {SeatPosition::Top, 0},      {SeatPosition::Bottom, 0},     {SeatPosition::TopLeft, -120},
        {SeatPosition::Right, -120}, {SeatPosition::TopRight, 120}, {SeatPosition::Left, 120},
    };
    for (const auto& [pos, shift] : shifts)
        EXPECT_EQ(PlayerBase::BubbleTextShift(pos), shift) << static_cast<int>(pos);
}

} // namespace
