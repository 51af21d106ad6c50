/*
 * Checks the information pages of a running tournament: the tabbed page for multi-table ones and
 * the single page for sit-and-go. Entering the table fills the shared match data from a snapshot,
 * and OpenMatchInfo picks the page that shows it. Server figures are handed to the tabs as JSON
 * text, without going through the socket. Tabs with long lists make the popup taller first and
 * fill in their rows when the resize is over, so the tests move the clock between filling and
 * reading.
 */
#include "match/MTTMsg.h"
#include "match/MatchPlugin.h"
#include "match/SNGMsgPage.h"
#include "table/TableFixture.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/NameTable.h"

using namespace brivane;
using namespace brivane::test;

namespace {

// Finds the open page of the wanted kind by its pool name; pooled pages that are not spawned are
// passed over, and null means none is open.
template <class Page> Page* Opened(ui::ObjectsPool& pool) {
    for (QQuickItem* item : ui::NameTable::FindAll(G::DialogCvs().Item(), Page::PoolName))
        if (auto* p = dynamic_cast<Page*>(pool.Find(ui::View(item))); p && p->IsSpawned())
            return p;
    return nullptr;
}

// Reads one cell from each row as the view would get it, with booleans coming out as "true" or
// "false".
QStringList Column(const MTTPageRowList& rows, const char* key) {
    QStringList out;
    for (const auto& row : rows)
        out << row->Present().value(key).toString();
    return out;
}

// The tournament information pages as the rank button opens them.
class MatchInfoTest : public TableFixture {
protected:
    void EnterMatch(const char* type, int seats) {
        MatchPlugin::Fill(plugins);
        Connected();
        data.MatchID = "m1";
        Enter(
            seats, {{0, Gamer("me")}},
            QJsonObject{{"type", type},
                        {"name", "1"},
                        {"blind_lv", 2},
                        {"options", QJsonObject{{"raise_time", 300}, {"join_fee", 12050}, {"start_bankroll", 3000}}}});
        // Assigned after Enter, so it stands whatever name the snapshot brought, and before the
        // page opens and reads it.
        data.RoomName = QString::fromUtf8("周末锦标赛");
        MakeTable();
    }
    MTTMsg& OpenMTT() {
        EnterMatch("mtt", 9);
        plugins.OpenMatchInfo();
        MTTMsg* page = Opened<MTTMsg>(pool);
        EXPECT_NE(page, nullptr);
        return *page;
    }
    // The extra text goes in just before the closing brace, so it has to begin with a comma. It
    // may repeat a key: the later value wins, which lets a test override "blind_lv" or "state"
    // without another template.
    static QString Overview(const char* extra) {
        return QStringLiteral(R"({"valid_gamers":37,"ready_gamers":40,"blind_lv":5,"limit_level":5,"state":3,)"
                              R"("spent":3725,"table_num":4,"max_seats":9,"table_count":5,"rebuy_count":2,)"
                              R"("add_on":1,"half_break":1,"gps_limit":0,"ip_limit":1%1})")
            .arg(QString::fromUtf8(extra));
    }
    // Award names use integer division, so place 1 gets 1000, place 2 gets 500 and place 3 gets
    // 333. A total of -1 stands for a fixed prize pool.
    static QString Awards(int places, int total = 500000) {
        QJsonArray list;
        for (int i = 1; i <= places; ++i)
            list.append(QJsonObject{{"rank", i}, {"award_name", QStringLiteral("%1金币").arg(1000 / i)}});
        return QString::fromUtf8(
            QJsonDocument(QJsonObject{{"award_total", total}, {"award_count", places}, {"list", list}}).toJson());
    }
};

TEST_F(MatchInfoTest, TheOverviewShowsTheServersFiguresAndKeepsItsClock) {
    MTTMsg& page = OpenMTT();
    EXPECT_EQ(page.MatchName.PlainText(), QString::fromUtf8("周末锦标赛"));
    EXPECT_EQ(page.PlayerNum.PlainText(), "-/-") << "until the answer";
    // Fees are held in hundredths: 12050 shows as 120.5. The level time is in seconds, so 300
    // becomes 5 minutes.
    EXPECT_EQ(page.EntryFee.PlainText(), "120.5");
    EXPECT_EQ(page.LvUpTime.PlainText(), QString::fromUtf8("5分钟"));
    EXPECT_EQ(page.InitalScore.PlainText(), "3000");
    EXPECT_TRUE(page.P1GoParent.ActiveSelf());
    EXPECT_FALSE(page.P2GoParent.ActiveSelf());

    page.OnOverview(Overview(""));
    EXPECT_EQ(page.PlayerNum.PlainText(), "37/40");
    // The level limit is inclusive: at level 5 of 5 registration is still open, and the second
    // answer closes it with level 6.
    EXPECT_EQ(page.ButtomText.PlainText(), QString::fromUtf8("延时报名至第5级别"));
    // 3725 seconds are 1 h, 2 min and 5 s; from here the page counts on by itself.
    EXPECT_EQ(page.TimePassed.PlainText(), QString::fromUtf8("已进行：01:02:05，"));
    EXPECT_EQ(page.TableNum.PlainText(), "4");
    EXPECT_EQ(page.RoomPlayerNum.PlainText(), "9");
    EXPECT_EQ(page.RoomNum.PlainText(), "5");
    EXPECT_EQ(page.Rebuy.PlainText(), "2");
    EXPECT_EQ(page.AddOn.PlainText(), "1");
    EXPECT_EQ(page.BlindLv.PlainText(), "5");
    EXPECT_EQ(page.LimitLevel.PlainText(), "5");
    EXPECT_EQ(page.HalfBreak.PlainText(), QString::fromUtf8("开启"));
    EXPECT_EQ(page.GPSLimit.PlainText(), QString::fromUtf8("关闭"));
    EXPECT_EQ(page.IPLimit.PlainText(), QString::fromUtf8("开启"));
    clock.Advance(2000);
    EXPECT_EQ(page.TimePassed.PlainText(), QString::fromUtf8("已进行：01:02:07，"));

    // A second answer restarts the clock rather than running two.
    page.OnOverview(Overview(R"(,"blind_lv":6,"table_num":0)"));
    EXPECT_EQ(page.ButtomText.PlainText(), QString::fromUtf8("已截止报名"));
    // Table number 0 is shown as the final table.
    EXPECT_EQ(page.TableNum.PlainText(), QString::fromUtf8("决赛桌"));
    clock.Advance(1000);
    // The count begins again at 3725, so one second gives 3726. With the first clock still running
    // it would be a second further.
    EXPECT_EQ(page.TimePassed.PlainText(), QString::fromUtf8("已进行：01:02:06，"));

    // Back in its pool the page's clock stops.
    page.Popup().Close();
    clock.Advance(1000);
    // The value reached before closing has to stand: a pooled page that went on counting would be
    // at 3727.
    EXPECT_EQ(page.timer, 3726);
}

TEST_F(MatchInfoTest, AnEndedTournamentShowsSoWithoutAClock) {
    MTTMsg& page = OpenMTT();
    // The repeated "state" replaces the template's 3 with 15. An ended tournament drops the
    // registration line and shows a fixed text in place of the running time.
    page.OnOverview(Overview(R"(,"state":15)"));
    EXPECT_EQ(page.TimePassed.PlainText(), QString::fromUtf8("比赛已结束"));
    EXPECT_EQ(page.ButtomText.PlainText(), "");
    clock.Advance(3000);
    EXPECT_EQ(page.TimePassed.PlainText(), QString::fromUtf8("比赛已结束"));
}

TEST_F(MatchInfoTest, ABadOverviewShowsWhatItCan) {
    MTTMsg& page = OpenMTT();
    page.OnOverview("<html>502</html>");
    // Text that is no JSON leaves the placeholders set at opening untouched.
    EXPECT_EQ(page.PlayerNum.PlainText(), "-/-");
    // Missing or wrong-typed keys read as 0.
    page.OnOverview(R"({"valid_gamers":"many","ready_gamers":12})");
    EXPECT_EQ(page.PlayerNum.PlainText(), "0/12");
    // The missing "table_num" also reads as 0, and 0 means the final table.
    EXPECT_EQ(page.TableNum.PlainText(), QString::fromUtf8("决赛桌"));
}

TEST_F(MatchInfoTest, ThePrizeTabGrowsThePopupOnlyForMoreThanFivePlaces) {
    MTTMsg& page = OpenMTT();
    page.SelectTab(1);
    EXPECT_TRUE(page.P2GoParent.ActiveSelf());
    EXPECT_FALSE(page.P1GoParent.ActiveSelf());
    page.P2().Fill(Awards(5));
    EXPECT_EQ(page.P2().Rows().size(), 5u) << "at the normal height the rows come at once";
    EXPECT_EQ(page.Root().Height(), MTTMsg::kNormalHeight);
    // The total is in hundredths too: 500000 gives 5000.
    EXPECT_EQ(page.P2().JackpotTotal.PlainText(), "5000");
    EXPECT_EQ(page.P2().Count.PlainText(), "5");
    EXPECT_EQ(Column(page.P2().Rows(), "t0"), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Column(page.P2().Rows(), "t1").first(), QString::fromUtf8("1000金币"));
    // The shading alternates, starting with a shaded first row.
    EXPECT_EQ(Column(page.P2().Rows(), "needbg"), (QStringList{"true", "false", "true", "false", "true"}));

    page.P2().Fill(Awards(6, -1));
    EXPECT_EQ(page.P2().JackpotTotal.PlainText(), QString::fromUtf8("固定奖池"));
    // Six places need the tall popup. Until it has grown, the five rows of the previous answer
    // stay in place.
    EXPECT_EQ(page.P2().Rows().size(), 5u) << "the popup grows first";
    clock.Advance(MTTListTab::kResizeMs);
    EXPECT_EQ(page.P2().Rows().size(), 6u);
    EXPECT_EQ(page.Root().Height(), MTTMsg::kTallHeight);

    // Back on the overview the popup has its normal height again, and only the overview shows.
    page.SelectTab(0);
    // Shrinking takes the same resize time, so the height is read only after it.
    clock.Advance(MTTListTab::kResizeMs);
    EXPECT_EQ(page.Root().Height(), MTTMsg::kNormalHeight);
    EXPECT_TRUE(page.P1GoParent.ActiveSelf());
    EXPECT_FALSE(page.P2GoParent.ActiveSelf());
    EXPECT_FALSE(page.Toggles[1].IsOn());
}

TEST_F(MatchInfoTest, TheBlindTabListsTheStructureWithTheCurrentLevelInCyan) {
    MTTMsg& page = OpenMTT();
    // Each tournament type has a blind structure of its own, with 56 or 30 levels.
    for (const auto& [type, levels] : {std::pair{MTTType::Normal, 56u}, std::pair{MTTType::Fast, 30u}}) {
        data.MatchData.MTTType = type;
        // Leaving the blind tab and waiting for the popup to shrink makes each pass enter it
        // afresh, so the list is built for the type just set.
        page.SelectTab(0);
        clock.Advance(MTTListTab::kResizeMs);
        page.SelectTab(2);
        clock.Advance(MTTListTab::kResizeMs);
        ASSERT_EQ(page.P3().Rows().size(), levels);
        EXPECT_EQ(page.Root().Height(), MTTMsg::kTallHeight);
    }
    // The loop ended with the fast type, so these are its 30 rows and index 29 is the last level.
    const auto& rows = page.P3().Rows();
    const QVariantMap level3 = rows[2]->Present();
    EXPECT_EQ(level3.value("t1").toString(), "40/80");
    // The snapshot's "blind_lv" counts from 0, so it serves directly as the row index: 2 marks the
    // third row.
    EXPECT_EQ(level3.value("t1Color").value<QColor>(), QColor(0, 255, 255)) << "blind level 2 plays level 3";
    EXPECT_EQ(rows[3]->Present().value("t1Color").value<QColor>().alphaF(), 0.4f);
    EXPECT_EQ(rows[29]->Present().value("t1").toString(), QString::fromUtf8("40万/80万"));
    // This column keeps its plain digits, where SetNumber would have given 12万.
    EXPECT_EQ(rows[29]->Present().value("t2").toString(), "120000");
}

TEST_F(MatchInfoTest, BlindFigures) {
    // Shortening starts at 100000, so 99999 is written out. Above that the value is divided by
    // 10000 and a fraction is kept: 125000 gives 12.5.
    const struct {
        int value;
        const char* text;
    } cases[] = {{99999, "99999"}, {100000, "10万"}, {120000, "12万"}, {125000, "12.5万"}, {2000000, "200万"}};
    for (const auto& c : cases)
        EXPECT_EQ(BBLevelListGoData::SetNumber(c.value), QString::fromUtf8(c.text)) << c.value;
}

TEST_F(MatchInfoTest, TheTablesTabShowsEachTableAndTheFinalTable) {
    MTTMsg& page = OpenMTT();
    page.SelectTab(3);
    page.P4().Fill(
        R"({"list":[{"num":0,"gamers_count":9,"min":1200,"max":30500},{"num":2,"gamers_count":7,"min":3000,"max":9000}]})");
    const auto& rows = page.P4().Rows();
    ASSERT_EQ(rows.size(), 2u);
    // The server's table 0 becomes the final table's name, while other numbers are shown as they
    // are.
    EXPECT_EQ(Column(rows, "t0"), (QStringList{QString::fromUtf8("决赛桌"), "2"}));
    EXPECT_EQ(Column(rows, "t1"), (QStringList{"9", "7"}));
    EXPECT_EQ(Column(rows, "t2"), (QStringList{"1200/30500", "3000/9000"}));
    // A "list" that is no array clears the tab; the two rows from before must not remain.
    page.P4().Fill(R"({"list":"none"})");
    EXPECT_TRUE(page.P4().Rows().empty());
}

TEST_F(MatchInfoTest, TheSitAndGoPagePaysThePlacesOfItsSize) {
    // The pool is players times fee, split by size. Two players: 400 to the winner. Six: 1200
    // split 60/40 into 720 and 480. Nine: 1800 split 50/30/20 into 900, 540 and 360. Sizes 7 and 8
    // have no split and give an empty list.
    const struct {
        int players;
        std::vector<int> prizes;
    } cases[] = {{2, {400}}, {6, {720, 480}}, {9, {900, 540, 360}}, {7, {}}, {8, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(SNGMsgPage::Prizes(c.players, 200), c.prizes) << c.players;

    EnterMatch("sng", 6);
    plugins.OpenMatchInfo();
    SNGMsgPage* page = Opened<SNGMsgPage>(pool);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->PlayerNum.PlainText(), "6");
    EXPECT_EQ(page->Time.PlainText(), QString::fromUtf8("5分钟"));
    // Six players pay two places, so the second cup shows and the third does not.
    EXPECT_TRUE(page->Cups[1].ActiveSelf());
    EXPECT_FALSE(page->Cups[2].ActiveSelf());
    // The highlighted level follows the snapshot's "blind_lv" of 2, again as an index from 0.
    EXPECT_EQ(page->highLight, 2);
    EXPECT_EQ(page->Levels()[2]->Present().value("t1Color").value<QColor>(), QColor(0, 255, 255));
}

// A tournament snapshot whose match fields are missing or of the wrong kind: the table and
// its pages show what can be read, the rest reads as neutral values, and each is logged.
TEST_F(MatchInfoTest, ABadTournamentSnapshotShowsWhatItCanAndLogsTheRest) {
    MatchPlugin::Fill(plugins);
    Connected();
    data.MatchID = "m1";
    // Broken fields are mixed with good ones on purpose: one bad value must not stop the seating
    // or the reading of its neighbours.
    Enter(9, {{0, Gamer("me")}, {3, Gamer("ann")}},
          QJsonObject{{"type", "mtt"},
                      {"name", QJsonArray{1}},
                      {"match_name", "周赛"},
                      {"blind_lv", "high"},
                      {"match_room_status", QJsonObject{}},
                      {"options", QJsonObject{{"limit_level", "five"},
                                              {"raise_time", QJsonArray{}},
                                              {"join_fee", QJsonObject{}},
                                              {"start_bankroll", 2000}}}});
    MakeTable();
    EXPECT_EQ(data.Players.Count(), 2u) << "the players are seated all the same";
    // "name" is an array and cannot be used, so the room takes "match_name".
    EXPECT_EQ(data.RoomName.Value(), QString::fromUtf8("周赛"));
    EXPECT_EQ(data.BlindLv, 0);
    EXPECT_EQ(data.MatchData.LimitLv, 0);
    // A good value between broken ones in "options" is still read.
    EXPECT_EQ(data.MatchData.BankrollNum, 2000);
    for (const char* key : {"blind_lv", "limit_level", "raise_time"})
        EXPECT_TRUE(log.Contains(QString::fromLatin1(key))) << key << " is logged";
    plugins.OpenMatchInfo();
    MTTMsg* page = Opened<MTTMsg>(pool);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->InitalScore.PlainText(), "2000");
    // An unreadable "raise_time" counts as 0 seconds and so shows as 0 minutes.
    EXPECT_EQ(page->LvUpTime.PlainText(), QString::fromUtf8("0分钟"));
}

} // namespace
