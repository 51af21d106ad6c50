/*
 * Drives the ranking page of a multi-table tournament with canned server answers and a clock the
 * test moves. Opening the page or changing its tab sends one request, "gamerlist" for this table
 * or "gamerrank" for the top 20, and the answer is turned into one flat list of rows that the
 * tests read through rowData(). Spectators come only with "gamerlist" and are kept for the other
 * tab. AnswerLast replies to the newest request, so each test has to trigger the request it means
 * to answer first. The geometry checks also need the Qt event loop to run after a scroll or an
 * answer.
 */
#include "match/MTTScore.h"
#include "match/MTTScoreRows.h"
#include "match/MatchPlugin.h"
#include "table/TableFixture.h"
#include "ui/dialogs/DOPopup.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/NameTable.h"

#include <QCoreApplication>

using namespace brivane;
using namespace brivane::test;

namespace {

using Type = Data::Type;

// This table: "ann" ranked 2nd, "me" 1st, "cid" not ranked yet, two spectators in the room,
// one who has left, and an entry that is no player.
const char* kTable = R"({"list":[
    {"uid":"ann","name":"安","bankroll":1500,"seat":1,"match_rank":2,"in_room":true,"head_count":1,"award_value":300},
    {"uid":"me","name":"我","bankroll":2600,"seat":0,"match_rank":1,"in_room":true},
    {"uid":"cid","name":"希德","bankroll":900,"seat":2,"in_room":true},
    {"uid":"eve","name":"伊芙","seat":-1,"in_room":false},
    7,
    {"uid":"fay","name":"菲","seat":-1,"in_room":true},
    {"uid":"gus","name":"格斯","seat":-1,"in_room":true}]})";

// Unlike kTable, the names sit inside "profile" and the place is under "rank". The trailing string
// is no object and must yield no row, so this answer makes two ranking rows.
const char* kTop20 = R"({"list":[
    {"uid":"zed","rank":1,"bankroll":30500,"profile":{"name":"泽德"},"head_count":4,"award_value":1200},
    {"uid":"me","rank":2,"bankroll":2600,"profile":{"name":"我"}},
    "junk"]})";

// Reducing the rows to their types lets one assertion check both the number of rows and their
// order.
std::vector<Type> Types(const ScoreRowList& rows) {
    std::vector<Type> out;
    for (const auto& r : rows)
        out.push_back(r->cachedType);
    return out;
}

// The cast to a reference throws std::bad_cast when row i is of another kind, and at() throws when
// i is past the end, so a changed layout fails the test instead of reading a wrong row.
const MTTRankRowData& RankAt(const ScoreRowList& rows, std::size_t i) {
    return dynamic_cast<const MTTRankRowData&>(*rows.at(i));
}

// The ranking page as the right swipe opens it at a multi-table tournament's table.
class MTTScoreTest : public TableFixture {
protected:
    MTTScoreTest() {
        MatchPlugin::Fill(plugins);
        Connected();
        Enter(9, {{0, Gamer("me")}}, QJsonObject{{"type", "mtt"}, {"name", "1"}});
        MakeTable();
        // Drops what was sent while entering the table, so that Calls() starts with the page's own
        // first request.
        socket->rpcs.clear();
    }
    // Goes through the plugin slot as the program does, then searches the dialog canvas by pool
    // name. IsSpawned passes over an instance that was closed and only waits for reuse. Returns
    // null when no page is open.
    MTTScore* Open() {
        TablePlugins::OpenPage(plugins.MatchRanking, "MatchRanking");
        for (QQuickItem* item : ui::NameTable::FindAll(G::DialogCvs().Item(), MTTScore::PoolName))
            if (auto* p = dynamic_cast<MTTScore*>(pool.Find(ui::View(item))); p && p->IsSpawned())
                return p;
        return nullptr;
    }
    /// Taps the tab `name` ("Room", "Top20") of the tab row shown in the list.
    void TapTab(MTTScore& page, const char* name) {
        // FindAll only sees items that exist, so the list is scrolled to its last row and events
        // are processed before the search for the tab.
        clock.Advance(500);
        QCoreApplication::processEvents();
        page._Adapter.ScrollTo(int(page.rowData().size()) - 1);
        QCoreApplication::processEvents();
        const auto tabs = ui::NameTable::FindAll(page._Adapter.Item(), QString::fromLatin1(name));
        // ASSERT in a helper leaves only the helper: on a wrong count the tap is skipped and the
        // calling test goes on.
        ASSERT_EQ(tabs.size(), 1u) << name;
        Tap(tabs[0]);
    }
};

TEST_F(MTTScoreTest, ThisTableRanksTheSeatedAndListsTheSpectatorsInTheRoom) {
    MTTScore* opened = Open();
    ASSERT_NE(opened, nullptr);
    MTTScore& page = *opened;
    ASSERT_EQ(Calls(), QStringList{"gamerlist"});
    socket->AnswerLast(0, Json(kTable));
    const ScoreRowList& rows = page.rowData();
    // Of the seven entries, ann, me and cid make a ranking row each. eve has left and the bare 7
    // is no player, so neither appears, while fay and gus share a single guest row.
    EXPECT_EQ(Types(rows), (std::vector<Type>{Type::ScoreHeader, Type::MTTRankRow, Type::MTTRankRow, Type::MTTRankRow,
                                              Type::MTTTabRow, Type::GuestHeader, Type::GuestRow}));
    // cid has no "match_rank", which reads as 0. Ascending order then gives 0, 1, 2: cid, me, ann,
    // although the answer lists ann first.
    EXPECT_EQ(RankAt(rows, 1).RankData.Rank, 0) << "not ranked yet: no badge, and first";
    EXPECT_EQ(RankAt(rows, 1).RankData.Nick, QString::fromUtf8("希德"));
    EXPECT_EQ(RankAt(rows, 2).RankData.Uid, "me");
    EXPECT_EQ(RankAt(rows, 3).RankData.Uid, "ann");
    EXPECT_EQ(RankAt(rows, 3).HeadCount, 1);
    EXPECT_EQ(RankAt(rows, 3).HeadAward, 300);
    EXPECT_EQ(page.guestList().size(), 2u) << "the spectator who left is not listed";
    // The heading counts spectators, not rows: 2 people stand in the one guest row.
    EXPECT_EQ(rows[5]->Present().value("name").toString(), QString::fromUtf8("旁观(2)"));
    EXPECT_EQ(rows[4]->Present().value("tabColors").toList().at(2).value<QColor>(), QColor(0x18, 0xFF, 0xFF));
    EXPECT_EQ(rows[2]->Present().value("nameColor").value<QColor>(), QColor(0xff, 0xd0, 0x28)) << "my own row";
    EXPECT_EQ(rows[2]->Present().value("hunter").toString(), "") << "no bounties in this tournament";
}

TEST_F(MTTScoreTest, TheTop20TabShowsTheServersOrderWithTheLastSpectators) {
    MTTScore* opened = Open();
    ASSERT_NE(opened, nullptr);
    MTTScore& page = *opened;
    // Before any answer of this table there are no spectators to show.
    RxSubjects::Shared().MTTChangeTabIndex.OnNext(1);
    // The first "gamerlist" is still open when the tab changes. AnswerLast below therefore answers
    // "gamerrank", and the page has no spectators from either.
    ASSERT_EQ(Calls(), (QStringList{"gamerlist", "gamerrank"}));
    EXPECT_EQ(socket->rpcs.last().value("for_match").toInt(), 1);
    EXPECT_FALSE(socket->rpcs.last().contains("args"));
    socket->AnswerLast(0, Json(kTop20));
    // The guest heading stays even with nobody to list; only the guest row is missing.
    EXPECT_EQ(Types(page.rowData()), (std::vector<Type>{Type::ScoreHeader, Type::MTTRankRow, Type::MTTRankRow,
                                                        Type::MTTTabRow, Type::GuestHeader}));
    EXPECT_EQ(page.rowData()[4]->Present().value("name").toString(), QString::fromUtf8("旁观(0)"));

    // Coming back to tab 0 asks for this table again, and its answer brings fay and gus, whom the
    // next top 20 has to show.
    RxSubjects::Shared().MTTChangeTabIndex.OnNext(0);
    socket->AnswerLast(0, Json(kTable));
    TapTab(page, "Top20");
    // The four are gamerlist, gamerrank, gamerlist and the gamerrank sent by the tap.
    ASSERT_EQ(Calls().size(), 4);
    EXPECT_EQ(Calls().last(), "gamerrank");
    socket->AnswerLast(0, Json(kTop20));
    const ScoreRowList& rows = page.rowData();
    EXPECT_EQ(RankAt(rows, 1).RankData.Nick, QString::fromUtf8("泽德"));
    EXPECT_EQ(RankAt(rows, 1).RankData.Score, 30500);
    EXPECT_EQ(RankAt(rows, 2).RankData.Rank, 2);
    // kTop20 carries no spectators, so this 2 can only come from the earlier "gamerlist" answer.
    EXPECT_EQ(rows[4]->Present().value("name").toString(), QString::fromUtf8("旁观(2)"));
    EXPECT_EQ(rows[3]->Present().value("tabColors").toList().at(1).value<QColor>(), QColor(0x4a, 0x61, 0x7e));

    // The tab already on sends nothing; an opening starts on this table again.
    TapTab(page, "Top20");
    EXPECT_EQ(Calls().size(), 4);
    page.Popup().Close();
    // Lets the closing run out, so that Open finds a newly spawned page and not the one going
    // away.
    clock.Advance(1000);
    MTTScore* again = Open();
    ASSERT_NE(again, nullptr);
    // The page was closed with tab 1 on, so the index has to be reset when it opens, or the pooled
    // page would come back on the top 20.
    EXPECT_EQ(again->currentIndex, 0);
    EXPECT_EQ(Calls().last(), "gamerlist");
}

TEST_F(MTTScoreTest, ABountyTournamentShowsTheBountiesOnTallerRows) {
    // Set before the page opens, so it holds when the answer is turned into rows.
    data.MatchData.IsHunter = true;
    MTTScore* opened = Open();
    ASSERT_NE(opened, nullptr);
    MTTScore& page = *opened;
    socket->AnswerLast(0, Json(kTable));
    // Row 3 is ann, the one player in kTable with a "head_count" and an "award_value".
    const QVariantMap ann = page.rowData()[3]->Present();
    EXPECT_EQ(ann.value("rowHeight").toInt(), 128);
    EXPECT_EQ(ann.value("hunter").toString(), "300");
    EXPECT_EQ(ann.value("headCount").toString(), "1");
}

// Twenty leaders, or twenty spectators, take more than the page's height: the tab row before
// or after them goes out of sight, and a copy of it stands under the list, which ends above it.
TEST_F(MTTScoreTest, TheTabsStayAtHandWhenTheirRowIsScrolledOutOfSight) {
    MTTScore* opened = Open();
    ASSERT_NE(opened, nullptr);
    MTTScore& page = *opened;
    const QQuickItem* list = page._Adapter.Item();
    // Scrolling and new rows change the layout through the event loop, so positions and the copy's
    // visibility are read only after this.
    const auto settle = [] { QCoreApplication::processEvents(); };
    socket->AnswerLast(0, Json(kTable));
    clock.Advance(500);
    settle();
    EXPECT_FALSE(page.PinnedTabs.ActiveSelf()) << "a short ranking shows its own tab row";

    // One seated player and twenty spectators: the tab row comes right after the single ranking
    // row, so scrolling to the end moves it off the top.
    QJsonArray crowd{QJsonObject{{"uid", "me"}, {"seat", 0}, {"match_rank", 1}, {"bankroll", 900}}};
    for (int i = 0; i < 20; ++i)
        crowd.append(QJsonObject{{"uid", QString("g%1").arg(i)}, {"seat", -1}, {"in_room", true}});
    // Choosing the tab already on sends nothing. Going to the top 20 and back forces a new
    // "gamerlist" for the crowd to answer; the "gamerrank" in between stays unanswered.
    RxSubjects::Shared().MTTChangeTabIndex.OnNext(1);
    RxSubjects::Shared().MTTChangeTabIndex.OnNext(0);
    socket->AnswerLast(0, QJsonObject{{"list", crowd}});
    page._Adapter.ScrollTo(int(page.rowData().size()) - 1);
    settle();
    // Two edges must meet: the list ends exactly where the copy begins, and the copy ends 24 above
    // the foot of their parent. A gap or an overlap breaks the first, a wrong margin the second.
    const auto underTheList = [&] {
        const double foot = page.PinnedTabs.Property("y").toDouble();
        EXPECT_DOUBLE_EQ(list->y() + list->height(), foot);
        EXPECT_DOUBLE_EQ(foot + page.PinnedTabs.Height(), list->parentItem()->height() - 24);
    };
    ASSERT_TRUE(page.PinnedTabs.ActiveSelf()) << "scrolled down to the last spectators";
    underTheList();

    QJsonArray leaders;
    for (int rank = 1; rank <= 20; ++rank)
        leaders.append(QJsonObject{{"uid", QString::number(rank)}, {"rank", rank}, {"bankroll", 40000 - rank}});
    RxSubjects::Shared().MTTChangeTabIndex.OnNext(1);
    socket->AnswerLast(0, QJsonObject{{"list", leaders}});
    // With twenty leaders the tab row has index 21, after the heading and the ranking rows, so at
    // the top of the list it lies below the visible part.
    page._Adapter.ScrollToTop();
    settle();
    ASSERT_TRUE(page.PinnedTabs.ActiveSelf()) << "the top 20 before its tab row";
    underTheList();
    EXPECT_EQ(page.PinnedTabs.Property("tabColors").toList().at(1).value<QColor>(), QColor(0x4a, 0x61, 0x7e))
        << "the top 20 on";

    // Searched inside the copy only, as the list may hold a "Room" tab of its own.
    const auto room = ui::NameTable::FindAll(page.PinnedTabs.Item(), QStringLiteral("Room"));
    ASSERT_EQ(room.size(), 1u);
    // A tap on the copy has to work like one on the real row: it changes the index and sends the
    // request.
    Tap(room[0]);
    EXPECT_EQ(page.currentIndex, 0);
    EXPECT_EQ(Calls().last(), "gamerlist");

    RxSubjects::Shared().MTTChangeTabIndex.OnNext(1);
    socket->AnswerLast(0, QJsonObject{{"list", leaders}});
    // Index 21 is the tab row itself: heading 0, leaders 1 to 20, then the tabs.
    page._Adapter.ScrollTo(21);
    settle();
    EXPECT_FALSE(page.PinnedTabs.ActiveSelf()) << "its own row in sight";
    // Once the copy is hidden the list takes its height back and reaches down to the same 24
    // margin.
    EXPECT_DOUBLE_EQ(list->y() + list->height(), list->parentItem()->height() - 24) << "the list whole again";
}

// The tab change sends a request that is left unanswered for six seconds. The old rows must not be
// cleared when the request goes out, or the page would stand empty.
TEST_F(MTTScoreTest, NoAnswerKeepsTheRowsShown) {
    MTTScore* opened = Open();
    ASSERT_NE(opened, nullptr);
    MTTScore& page = *opened;
    socket->AnswerLast(0, Json(kTable));
    const std::size_t shown = page.rowData().size();
    RxSubjects::Shared().MTTChangeTabIndex.OnNext(1);
    clock.Advance(6000);
    EXPECT_EQ(page.rowData().size(), shown);
}

} // namespace
