/*
 * Tests the paged list of hold cards: open the page, answer its "holdcards" call with a generated
 * page, read the rows back. Open() stores the page that Visible() reads, so it has to come first.
 * Answer() replies to the last call, so a page turn is answered before its rows are checked.
 */
#include "HistoryWorld.h"

#include "history/HoldCardPage.h"
#include "ui/card/Card.h"

#include <QJsonArray>

namespace brivane::test {
namespace {

// The first row is won by "me" and the rest by "ann". Scores fall by one a row from 40, so row 0
// reads "+40". With `hands` at 0 the "data" array is empty.
QJsonObject PageOf(int total, int current, int hands) {
    QJsonArray data;
    for (int i = 0; i < hands; ++i)
        data.append(QJsonObject{{"winnerid", i == 0 ? "me" : "ann"},
                                {"winner", "安"},
                                {"score", 40 - i},
                                {"pot", 80},
                                {"maxFiveRank", 0},
                                {"cards", QJsonArray{78, 30, 77, 76}}});
    return {{"total_page", total}, {"currentPage", current}, {"data", data}};
}

class HoldCardPageTest : public HistoryWorld {
protected:
    HoldCardPage& Open() {
        page_ = HoldCardPage::Open();
        EXPECT_NE(page_, nullptr);
        StepFrames(2);
        return *page_;
    }
    int Visible() const {
        int n = 0;
        // The size of `users` would not do here, because rows that a short page does not need stay
        // in it, hidden.
        for (const auto& row : page_->users)
            n += row->Root().ActiveSelf() ? 1 : 0;
        return n;
    }
    HoldCardPage* page_ = nullptr;
};

TEST_F(HoldCardPageTest, PagesOfTenThenAShortPageHideTheRowsNotNeeded) {
    HoldCardPage& page = Open();
    EXPECT_EQ(CallsOf("holdcards").value(0), (QJsonObject{{"page", 0}}));
    Answer(PageOf(2, 1, 10));
    EXPECT_EQ(Visible(), 10);
    EXPECT_EQ(page.users[0]->Name.Color(), HoldCardMsg::kOwnName);
    EXPECT_EQ(page.users[0]->Score.PlainText(), "+40");
    EXPECT_EQ(page.users[0]->Pot.PlainText(), "80");
    EXPECT_FALSE(page.users[0]->CardTypeParent.ActiveSelf()) << "no hand name, none shown";
    EXPECT_FALSE(page.users[0]->CardContainers[2]->Place().ActiveSelf()) << "two cards outside omaha";
    page.pager.Right();
    Answer(PageOf(2, 2, 3));
    // The opening asked for page 0 and was told it is on page 1, so one step right asks for 2.
    EXPECT_EQ(CallsOf("holdcards").last(), (QJsonObject{{"page", 2}}));
    EXPECT_EQ(Visible(), 3);
    EXPECT_EQ(page.users.size(), 10u) << "rows are made once and reused";
    EXPECT_EQ(page.pager.Total.PlainText(), "/ 2");
}

TEST_F(HoldCardPageTest, AnEmptyRoomAndReopeningOnTheLastPage) {
    HoldCardPage& page = Open();
    Answer(PageOf(0, 0, 0));
    EXPECT_EQ(page.pager.Slider.Max(), 0);
    EXPECT_EQ(Visible(), 0);
    page.pager.Left2Start();
    // The one call is that of the opening; with no pages, going to the start adds none.
    EXPECT_EQ(CallsOf("holdcards").size(), 1);
    page.pager.Right2End();
    Answer(PageOf(3, 3, 4));
    page.Popup().Close();
    StepFrames(30);
    Open();
    EXPECT_EQ(CallsOf("holdcards").last(), (QJsonObject{{"page", 0}})) << "the last page, grown meanwhile";
    Answer(PageOf(3, 3, 4));
    page.pager.Left();
    Answer(PageOf(3, 2, 10));
    page.Popup().Close();
    StepFrames(30);
    Open();
    // Page 2 of 3 was showing at the close, so it is asked for by its number, unlike the last page
    // above.
    EXPECT_EQ(CallsOf("holdcards").last(), (QJsonObject{{"page", 2}}));
}

TEST_F(HoldCardPageTest, OmahaOverlapsFourCards) {
    data.Type.Set(GameType::Omaha);
    HoldCardPage& page = Open();
    Answer(PageOf(1, 1, 1));
    EXPECT_TRUE(page.users[0]->CardContainers[3]->Place().ActiveSelf());
    EXPECT_EQ(page.users[0]->HandCardsParent.Property("spacing").toInt(), -46);
    // The fourth entry of "cards" in PageOf() is 76, hence container 3.
    EXPECT_EQ(page.users[0]->CardContainers[3]->CardInstance()->Index(), Card::CardIndex(76));
}

} // namespace
} // namespace brivane::test
