/*
 * Feeds the waiting screen a tournament description and watches its texts while the test clock
 * moves. Init fills the screen and the shared table data and starts a count of one step a second,
 * held in ts and shown in cdText. A "mtt_match" push can end the wait early with a toast and the
 * closing of the game.
 */
#include "match/MTTWaiting.h"
#include "table/TableWorld.h"
#include "ui/toolkit/G.h"

#include "host/External.h"

using namespace brivane;
using namespace brivane::test;

namespace {

// The waiting screen of a tournament that has not started, as the loading screen shows it
// on "match_look".
class MTTWaitingTest : public TableWorld {
protected:
    // The screen has to be shown for its count to run; a hidden one stands still.
    MTTWaitingTest() : waiting(G::UICvs()) { waiting.Root().Show(); }
    void Look(int leftTime) {
        waiting.Init(QJsonObject{{"code", "G-77"},
                                 {"name", "周末锦标赛"},
                                 {"myself", QJsonObject{{"bankroll", 25000}}},
                                 {"left_time", leftTime},
                                 {"match_state", 2}});
    }

    MTTWaiting waiting;
};

TEST_F(MTTWaitingTest, ShowsTheTournamentAndCountsDownToTheStart) {
    Look(65);
    EXPECT_EQ(waiting.RoomName.PlainText(), QString::fromUtf8("周末锦标赛"));
    EXPECT_EQ(data.RoomName.Value(), QString::fromUtf8("周末锦标赛"));
    EXPECT_EQ(data.GameCode.Value(), "G-77");
    // Amounts are shortened in units of 10000: 25000 / 10000 gives 2.5.
    EXPECT_EQ(waiting.coins.PlainText(), QString::fromUtf8("2.5万"));
    EXPECT_FALSE(waiting.inviteCode.Parent().ActiveSelf());
    EXPECT_EQ(waiting.cdText.PlainText(), "01:05");
    clock.Advance(1000);
    EXPECT_EQ(waiting.cdText.PlainText(), "01:04");
    // One second is already gone, so 64 more bring the count from 64 to exactly 0.
    clock.Advance(64000);
    EXPECT_EQ(waiting.cdText.PlainText(), "00:00");
    clock.Advance(5000);
    EXPECT_EQ(waiting.ts, 0) << "the count stops at the start";
    // A new look starts the count over instead of running two.
    Look(10);
    Look(10);
    // Two counts running side by side would already show 00:08 here.
    clock.Advance(1000);
    EXPECT_EQ(waiting.cdText.PlainText(), "00:09");
}

TEST_F(MTTWaitingTest, CountdownTexts) {
    const struct {
        // The hours appear only from 3600 seconds on: 3725 is 1 h, 2 min and 5 s, while 3599 stays
        // at 59:59. Negative values show as zero.
        int seconds;
        const char* text;
    } cases[] = {{0, "00:00"}, {-3, "00:00"}, {9, "00:09"}, {600, "10:00"}, {3599, "59:59"}, {3725, "01:02:05"}};
    for (const auto& c : cases)
        EXPECT_EQ(MTTWaiting::CountdownText(c.seconds), c.text) << c.seconds;
}

TEST_F(MTTWaitingTest, AHiddenScreenStopsCounting) {
    Look(30);
    waiting.Root().Hide();
    clock.Advance(3000);
    EXPECT_EQ(waiting.ts, 30);
}

TEST_F(MTTWaitingTest, ACancelledTournamentIsToldAndTheViewCloses) {
    // Types 5 and 2 both close the game but give different reasons.
    for (const auto& [type, text] : {std::pair{5, "比赛已取消"}, std::pair{2, "报名人数不足，比赛已取消"}}) {
        commands.clear();
        Look(30);
        Push("mtt_match", QJsonObject{{"type", type}});
        EXPECT_TRUE(Toasts().contains(QString::fromUtf8(text))) << type;
        // The toast stays up for two seconds before the close sequence starts, so both spans have
        // to pass before the command is sent.
        clock.Advance(2000 + External::kCloseSequenceMs);
        EXPECT_TRUE(commands.contains("closeGame[]")) << commands.join(' ').toStdString();
    }
    // Type 6 gets the same waiting time, so the missing command is not just a late one.
    commands.clear();
    Push("mtt_match", QJsonObject{{"type", 6}});
    clock.Advance(2000 + External::kCloseSequenceMs);
    EXPECT_FALSE(commands.contains("closeGame[]"));
}

} // namespace
