/*
 * Tests the hand replay by answering its "playback" call with hands written as JSON, then
 * comparing the rows, the pager and the next call with them. Two numbers must be kept apart:
 * "handid" in a request is a position in the history, with 0 for the newest hand, while "handid"
 * in an answer is the id that saving and sharing send on. Open() sets page_, which OpenWith() and
 * Close() use.
 */
#include "HistoryWorld.h"

#include "core/Format.h"
#include "history/RecallPage.h"
#include "ui/card/Card.h"
#include "ui/toolkit/G.h"

#include <QJsonArray>

namespace brivane::test {
namespace {

// A three-handed hand: "ann" (small blind) folds preflop with hidden cards, "me" (big blind)
// goes all in on the flop and buys insurance, "bob" (dealer) calls to the showdown.
const char* kHand = R"({"total_hand":3,"cur_hand":3,"handid":41,"insurance":{"score":-30},"award_27":0,
  "community":{"cards":[66,71,57,40,23]},
  "list":[
    {"uid":"ann","name":"安","avatar":"","maxFiveRank":0,"coin":0,"chips":5,"cards":[],
     "action":[{"act":"弃牌","num":0,"in_amount":0}]},
    {"uid":"me","name":"我","avatar":"","maxFiveRank":2097152,"coin":0,"chips":200,"cards":[78,30],
     "action":[{"act":"跟注","num":10,"in_amount":0},{"act":"全下","num":190,"in_amount":30}]},
    {"uid":"bob","name":"鲍勃","avatar":"","maxFiveRank":3145728,"coin":405,"chips":200,"cards":[77,76],
     "action":[{"act":"加注","num":10,"in_amount":0},{"act":"跟注","num":190,"in_amount":0}]}]})";

class RecallPageTest : public HistoryWorld {
protected:
    RecallPage& Open() {
        page_ = RecallPage::Open();
        EXPECT_NE(page_, nullptr);
        StepFrames(2);
        return *page_;
    }
    /// Opens the page and answers its first call with `answer`.
    RecallPage& OpenWith(const char* answer) {
        // Opening comes first because it sends the call that Answer() then replies to.
        Open();
        Answer(Json(answer));
        return *page_;
    }
    // A hidden container gives -2, which keeps it apart from -1, the index of a card lying face
    // down.
    static int Shown(const CardContainer& c) { return c.Place().ActiveSelf() ? c.CardInstance()->Index() : -2; }
    static int ComShown(const RecallUser& row) {
        int n = 0;
        for (const auto& c : row.ComCardContainers)
            n += c->Place().ActiveSelf() ? 1 : 0;
        return n;
    }
    void Close() {
        page_->Popup().Close();
        StepFrames(30);
    }
    RecallPage* page_ = nullptr;
};

TEST_F(RecallPageTest, EachRowShowsItsPlayersHandAsTheServerRecordedIt) {
    const RecallPage& page = OpenWith(kHand);
    ASSERT_EQ(CallsOf("playback").value(0), (QJsonObject{{"handid", 0}, {"self", 0}}));
    EXPECT_EQ(page.pager.Current.PlainText(), "3");
    EXPECT_EQ(page.pager.Total.PlainText(), "/ 3");
    EXPECT_EQ(page.handId, 41);
    EXPECT_TRUE(page.InsuranceGo.ActiveSelf());
    EXPECT_EQ(page.InsuranceText.PlainText(), "-30");
    EXPECT_FALSE(page.Win27Go.ActiveSelf()) << "no bonus, no badge";

    const RecallUser& ann = *page.RecallUsers[0];
    const RecallUser& me = *page.RecallUsers[1];
    const RecallUser& bob = *page.RecallUsers[2];
    // Tags follow the order of "list": index 0 is the small blind, 1 the big blind, and the last
    // of the three the dealer.
    EXPECT_EQ(ann.TagText.PlainText(), "小盲");
    EXPECT_EQ(me.TagText.PlainText(), "大盲");
    EXPECT_EQ(bob.TagText.PlainText(), "D");
    EXPECT_TRUE(me.Highlight.ActiveSelf());
    EXPECT_FALSE(bob.Highlight.ActiveSelf());
    for (int i = 3; i < RecallPage::kRows; ++i)
        EXPECT_FALSE(page.RecallUsers[i]->Root().ActiveSelf()) << i;

    // Hidden cards: face down, but the fold still reads; no board for a preflop fold.
    EXPECT_EQ(Shown(*ann.CardContainers[0]), -1);
    EXPECT_EQ(ann.ActionsText[0].PlainText(), "弃牌");
    EXPECT_EQ(ComShown(ann), 0);
    // Her "maxFiveRank" is 0, so the best five are not shown; bob's is not 0 and his are.
    EXPECT_FALSE(ann.MaxFive.ActiveSelf());
    // The score is "coin" less "chips": 0 - 5 = -5 here, and 405 - 200 = +205 for bob below.
    EXPECT_EQ(ann.Score.PlainText(), "-5");
    EXPECT_EQ(ann.Score.Color(), _::GetTextColor(-5));

    // All in on the flop: the whole board ran out for the showdown; the insurance of that round.
    EXPECT_EQ(Shown(*me.CardContainers[0]), Card::CardIndex(78));
    EXPECT_FALSE(me.CardContainers[2]->Place().ActiveSelf()) << "two hole cards outside omaha";
    EXPECT_EQ(me.ActionsText[1].PlainText(), "全下190");
    // The label takes the slot of the action it was bought in. The second action has an
    // "in_amount" of 30, so slot 1 shows it; the first has 0, so slot 0 stays hidden.
    EXPECT_TRUE(me.InsuranceNums[1].ActiveSelf());
    EXPECT_EQ(me.InsuranceNums[1].PlainText(), "投保30");
    EXPECT_FALSE(me.InsuranceNums[0].ActiveSelf());
    // Two rounds of actions would show three board cards, as the next test has it; going all in
    // brings out all five.
    EXPECT_EQ(ComShown(me), 5);
    EXPECT_EQ(bob.Score.PlainText(), "+205");
    EXPECT_EQ(bob.Score.Color(), _::GetTextColor(205));
    EXPECT_TRUE(bob.MaxFive.ActiveSelf());
}

TEST_F(RecallPageTest, CommunityCardsFollowTheRoundsActedIn) {
    struct Case {
        int rounds;
        int shown;
    };
    // The first round has no board, the second shows the three cards of the flop, and the third
    // and fourth add one card each.
    for (const Case c : {Case{1, 0}, Case{2, 3}, Case{3, 4}, Case{4, 5}}) {
        RecallUser row(G::UICvs().Item(), &window);
        QJsonArray actions;
        for (int i = 0; i < c.rounds; ++i)
            actions.append(QJsonObject{{"act", "让牌"}, {"num", 0}});
        row.Show(QJsonObject{{"uid", "x"}, {"cards", QJsonArray{78, 30}}, {"action", actions}}, GameType::Normal);
        // Show() has to run first: it takes the actions, and their number decides how many of
        // these five cards are uncovered.
        row.SetComCard({66, 71, 57, 40, 23}, GameType::Normal);
        EXPECT_EQ(ComShown(row), c.shown) << c.rounds << " rounds";
        // Each case builds its own row on the shared canvas, so the row is removed before the next
        // one is made.
        row.Root().Destroy();
    }
}

TEST_F(RecallPageTest, TwoPlayersAreTheBlindsWithoutADealer) {
    // With two players the last index is the big blind, not the dealer; with six, index 5 is the
    // dealer and index 3 has no tag.
    for (int i = 0; i < 2; ++i)
        EXPECT_NE(RecallUser::findTag(i, 2), RecallUser::UserTag::Dealer);
    EXPECT_EQ(RecallUser::findTag(0, 2), RecallUser::UserTag::SmallBlind);
    EXPECT_EQ(RecallUser::findTag(1, 2), RecallUser::UserTag::BigBlind);
    EXPECT_EQ(RecallUser::findTag(5, 6), RecallUser::UserTag::Dealer);
    EXPECT_EQ(RecallUser::findTag(3, 6), RecallUser::UserTag::None);
}

TEST_F(RecallPageTest, AnEmptyHistoryShowsNoRowAndGoesNowhere) {
    RecallPage& page = OpenWith(R"({"total_hand":0,"cur_hand":0,"handid":0,"list":[]})");
    EXPECT_EQ(page.pager.Slider.Min(), 0);
    EXPECT_EQ(page.pager.Slider.Max(), 0);
    for (const auto& row : page.RecallUsers)
        EXPECT_FALSE(row->Root().ActiveSelf());
    page.pager.Left2Start();
    page.pager.Left();
    page.ShareRecord();
    page.CollectOrCancel();
    // This is the opening's own call. With no hands the slider runs from 0 to 0 and the moves
    // above ask for nothing.
    EXPECT_EQ(CallsOf("playback").size(), 1);
    EXPECT_TRUE(CallsOf("fav").isEmpty()) << "nothing to save";
    EXPECT_FALSE(Commands().join(',').contains("ShareRecord")) << "no hand to share";
}

TEST_F(RecallPageTest, OneCallAtATimeAndATimeOutKeepsTheHandShown) {
    RecallPage& page = OpenWith(kHand);
    page.pager.Left();
    page.pager.Left(); // ignored: the first is in flight
    ASSERT_EQ(CallsOf("playback").size(), 2);
    // Hand 3 is showing, so one step left asks for 2. The second step must not make it 1.
    EXPECT_EQ(CallsOf("playback")[1].value("handid").toInt(), 2);
    // Long enough for the page to give up waiting. That clears `requesting`, so the next move is
    // sent, and it starts from hand 3, which is still shown.
    scheduler.Advance(5100);
    EXPECT_FALSE(page.pager.requesting);
    EXPECT_EQ(page.pager.Current.PlainText(), "3");
    page.pager.Left2Start();
    EXPECT_EQ(CallsOf("playback").last().value("handid").toInt(), 1);
}

TEST_F(RecallPageTest, ReopeningReturnsToTheHandLastViewedOrToTheNewest) {
    OpenWith(kHand); // on the last hand
    Close();
    Open();
    EXPECT_EQ(CallsOf("playback").last().value("handid").toInt(), 0) << "the newest, hands may have been played";
    // Hand 2 of 4 is not the last, so its position is remembered. The id 40 differs from it on
    // purpose: the reopened page has to ask for 2.
    Answer(Json(R"({"total_hand":4,"cur_hand":2,"handid":40,"list":[]})"));
    Close();
    Open();
    EXPECT_EQ(CallsOf("playback").last().value("handid").toInt(), 2) << "the hand viewed";
    Answer(Json(R"({"total_hand":4,"cur_hand":2,"handid":40,"list":[]})"));
    Close();
    // The room changes while the page is closed, so position 2 from "r1" must not be used for the
    // hands of "r2".
    data.Room.Set(QStringLiteral("r2"));
    Open();
    EXPECT_EQ(CallsOf("playback").last().value("handid").toInt(), 0) << "another room starts from the newest";
}

TEST_F(RecallPageTest, EachModeKeepsItsOwnPosition) {
    RecallPage& page = Open();
    // Setting the toggle and calling its handler together stand for a press. The opening call is
    // still unanswered, so the handler refuses and turns the toggle back.
    page.SelfToggle.SetOn(true);
    page.OnSelfToggle(true);
    EXPECT_FALSE(page.self) << "the switch waits for the answer in flight";
    EXPECT_FALSE(page.SelfToggle.IsOn());
    Answer(Json(R"({"total_hand":9,"cur_hand":4,"handid":40,"list":[]})"));
    page.SelfToggle.SetOn(true);
    page.OnSelfToggle(true);
    // The other mode has no position yet, so it begins at 0 although hand 4 was showing.
    EXPECT_EQ(CallsOf("playback").last(), (QJsonObject{{"handid", 0}, {"self", 1}}));
    Answer(Json(R"({"total_hand":2,"cur_hand":2,"handid":38,"list":[]})"));
    page.OnSelfToggle(false);
    // Going back asks for 4, the position this mode was left at, and not for the 2 shown in
    // between.
    EXPECT_EQ(CallsOf("playback").last(), (QJsonObject{{"handid", 4}, {"self", 0}}));
}

TEST_F(RecallPageTest, SavingKeepsTheServersIdAndRemovingSendsIt) {
    RecallPage& page = OpenWith(kHand);
    page.CollectOrCancel();
    ASSERT_EQ(CallsOf("fav").value(0), (QJsonObject{{"roomid", "r1"}, {"handid", 41}}));
    // A nonzero code refuses the save. No id is kept, yet the toggle stays on, which matters for
    // the next press.
    Answer(QJsonObject{}, 7);
    EXPECT_TRUE(page.favhand_id.isEmpty()) << "a refused save keeps nothing";
    EXPECT_TRUE(page.Collect.IsOn());
    // The toggle is on but there is no id, so this press sends no "notfav"; the press after it
    // saves again.
    page.CollectOrCancel();
    EXPECT_TRUE(CallsOf("notfav").isEmpty()) << "no copy to remove";
    page.CollectOrCancel();
    Answer(QJsonObject{{"favhand_id", "fav-1"}});
    EXPECT_EQ(page.favhand_id, "fav-1");
    page.CollectOrCancel();
    EXPECT_EQ(CallsOf("notfav").value(0), (QJsonObject{{"favhand_id", "fav-1"}}));
    // Sharing sends the hand's id 41, not the "fav-1" of the saved copy.
    page.ShareRecord();
    EXPECT_TRUE(Commands().contains("ShareRecord(41)")) << Commands().join(',').toStdString();
}

} // namespace
} // namespace brivane::test
