/*
 * Tests the score list in two steps. ScoreRows::Build() turns the JSON of an answer into typed
 * rows, which are compared first by their sequence of types and then by content. The ScoreCtrl
 * page is then spawned from the pool and given the same JSON, to see its labels filled, its call
 * repeated on reopening, and its rows kept when no answer comes.
 */
#include "HistoryWorld.h"

#include "history/ScoreCtrl.h"
#include "history/ScoreRows.h"

#include "ui/pool/PoolMan.h"
#include "ui/toolkit/G.h"
#include <QJsonArray>

namespace brivane::test {
namespace {

using Type = Data::Type;

// Five players of a cash room: "me" seated and up, "ann" seated and down, "bob" bought in and
// stood up (so also a spectator) after cashing out twice, "cid" seated without chips, and
// two spectators, one of them gone from the room.
const char* kCash = R"({"handid":"12","hand_time":31,"avg_pot":"240","avg_buy":"2000","insurance":{"pay":-50},
  "award_27":0,"list":[
    {"uid":"ann","name":"安","bankroll":1500,"takecoin":2000,"seat":1,"in_room":true},
    {"uid":"me","name":"我","bankroll":2600,"takecoin":2000,"seat":0,"in_room":true},
    {"uid":"bob","name":"鲍勃","bankroll":900,"takecoin":1000,"seat":-1,"in_room":true,
     "off_scores":[{"takecoin":1000,"bankroll":1300},{"takecoin":500,"bankroll":200}]},
    {"uid":"cid","name":"希德","bankroll":0,"takecoin":0,"seat":2,"in_room":true},
    {"uid":"eve","name":"伊芙","seat":-1,"in_room":false},
    "not a player",
    {"uid":"fay","name":"菲","seat":-1,"in_room":true}]})";

std::vector<Type> Types(const ScoreRowList& rows) {
    std::vector<Type> out;
    for (const auto& r : rows)
        out.push_back(r->cachedType);
    return out;
}

// Throws if the index is past the end or the row has another type, so a shifted list cannot be
// read as the wrong kind of row.
template <class T> const T& At(const ScoreRowList& rows, std::size_t i) {
    return dynamic_cast<const T&>(*rows.at(i));
}

class ScoreRowsTest : public HistoryWorld {};

TEST_F(ScoreRowsTest, ACashRoomListsPlayersLeaversCashOutsAndSpectators) {
    // The remark is set before Build(), which puts the player's nick into the row.
    data.SetRemarkMap(QStringLiteral("ann"), QStringLiteral("老安"));
    const ScoreRowList rows = ScoreRows::Build(Json(kCash), false, true);
    // After the insurance come me and ann, who are seated, then a label with bob, who left, then a
    // label with his two cash-outs, and last the spectators, all three in a single row. The player
    // without chips gets no row of his own, and the plain string in the list is skipped.
    ASSERT_EQ(Types(rows), (std::vector<Type>{Type::ScoreHeader, Type::InsuranceRow, Type::PlayerRow, Type::PlayerRow,
                                              Type::LeaveIcon, Type::PlayerRow, Type::LeaveIcon, Type::PlayerRow,
                                              Type::PlayerRow, Type::GuestHeader, Type::GuestRow}));
    EXPECT_EQ(At<ScoreHeaderData>(rows, 0).List, (QStringList{"昵称", "带入", "筹码量"}));
    EXPECT_EQ(At<InsuranceRowData>(rows, 1).Number, -50);
    EXPECT_EQ(At<PlayerRowData>(rows, 2).Uid, "me") << "seated first, the best score on top";
    // The score is "bankroll" less "takecoin": 2600 - 2000 = 600. For ann it is 1500 - 2000 =
    // -500, which puts her second.
    EXPECT_EQ(At<PlayerRowData>(rows, 2).Score, 600);
    EXPECT_EQ(At<PlayerRowData>(rows, 3).Nick, "老安") << "the remark stands for the name";
    EXPECT_EQ(At<LeaveIconData>(rows, 4).Label, "已离桌");
    EXPECT_FALSE(At<PlayerRowData>(rows, 5).HasSeat);
    EXPECT_EQ(At<LeaveIconData>(rows, 6).Label, "已下分");
    // The cash-outs use the same sum: 1300 - 1000 = 300, then 200 - 500 = -300. They carry no uid.
    EXPECT_EQ(At<PlayerRowData>(rows, 7).Score, 300) << "cash-outs by score";
    EXPECT_EQ(At<PlayerRowData>(rows, 8).Score, -300);
    EXPECT_TRUE(At<PlayerRowData>(rows, 8).Uid.isEmpty());
    EXPECT_EQ(At<GuestHeadData>(rows, 9).Number, 3) << "bob, eve and fay; cid is seated without chips";
    const auto& guests = At<GuestRowData>(rows, 10).PlayerList;
    ASSERT_EQ(guests.size(), 3u);
    // The one at the back is eve, who comes before fay in the JSON but has left the room.
    EXPECT_FALSE(guests.back().in_room) << "those in the room first";

    const QVariantMap me = rows[2]->Present();
    EXPECT_EQ(me.value("score").toString(), "+600");
    EXPECT_EQ(me.value("nameColor").value<QColor>(), QColor(0xff, 0xd0, 0x28));
    // Row 5 is bob, drawn dim because he has left the table.
    EXPECT_TRUE(rows[5]->Present().value("dim").toBool());
}

TEST_F(ScoreRowsTest, LabelsShowOnlyWhenTheirRowsDo) {
    const ScoreRowList rows = ScoreRows::Build(
        Json(R"({"list":[{"uid":"a","takecoin":100,"bankroll":100,"seat":0}],"award_27":40})"), false, false);
    // Nobody left or cashed out, so neither label appears. The spectators' heading is different:
    // it stays, with a count of 0.
    EXPECT_EQ(Types(rows),
              (std::vector<Type>{Type::ScoreHeader, Type::Award27Row, Type::PlayerRow, Type::GuestHeader}));
    EXPECT_EQ(At<GuestHeadData>(rows, 3).Present().value("name").toString(), "旁观(0)");
}

TEST_F(ScoreRowsTest, ATournamentRanksBySeatAndFillsGuestRowsOfFour) {
    QJsonArray list;
    list.append(QJsonObject{{"uid", "a"}, {"bankroll", 3000}, {"seat", 0}, {"match_rank", 2}});
    list.append(QJsonObject{{"uid", "b"}, {"bankroll", 0}, {"seat", 1}, {"match_rank", 5}});
    list.append(QJsonObject{{"uid", "c"}, {"bankroll", 4000}, {"seat", 2}});
    for (int i = 0; i < 5; ++i)
        list.append(QJsonObject{{"uid", QStringLiteral("g%1").arg(i)}, {"seat", -1}, {"in_room", true}});
    const ScoreRowList rows = ScoreRows::Build(QJsonObject{{"list", list}}, true, false);
    // Ranks 1, 2 and 5 give the order c, a, b. Five spectators fill one row of four and leave one
    // for a second row.
    ASSERT_EQ(Types(rows), (std::vector<Type>{Type::ScoreHeader, Type::RankRow, Type::RankRow, Type::RankRow,
                                              Type::GuestHeader, Type::GuestRow, Type::GuestRow}));
    EXPECT_EQ(At<RankRowData>(rows, 1).Uid, "c") << "no rank reads as first";
    EXPECT_EQ(At<RankRowData>(rows, 1).Rank, 1);
    EXPECT_EQ(At<RankRowData>(rows, 3).Rank, 5);
    EXPECT_TRUE(rows[3]->Present().value("dim").toBool()) << "busted";
    EXPECT_EQ(At<GuestRowData>(rows, 5).PlayerList.size(), 4u);
    EXPECT_EQ(At<GuestRowData>(rows, 6).PlayerList.size(), 1u);
}

TEST_F(ScoreRowsTest, ThePageAsksOnEveryOpeningAndKeepsItsRowsWhenNoAnswerComes) {
    auto* page = ui::PoolMan::Spawn<ScoreCtrl>(ScoreCtrl::Template(), G::DialogCvs());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(socket->LastF(), "gamerlist");
    Answer(Json(kCash));
    EXPECT_EQ(page->Hands.PlainText(), "12");
    EXPECT_EQ(page->Time.PlainText(), "31s");
    EXPECT_EQ(page->PotLabel.PlainText(), "平均底池：");
    EXPECT_EQ(page->Pot.PlainText(), "240");
    EXPECT_EQ(page->Buy.PlainText(), "2000");
    const std::size_t shown = page->rowData().size();
    EXPECT_EQ(page->_Adapter.Count(), int(shown));

    ui::PoolMan::Despawn(page);
    // With the old calls gone, the name read below can come only from the second opening.
    socket->rpcs.clear();
    page = ui::PoolMan::Spawn<ScoreCtrl>(ScoreCtrl::Template(), G::DialogCvs());
    EXPECT_EQ(socket->LastF(), "gamerlist") << "a fresh snapshot each time";
    // Goes past the wait for an answer. The rows counted before the page went back to the pool
    // must still be there.
    scheduler.Advance(5100);
    EXPECT_EQ(page->rowData().size(), shown) << "a lost answer leaves the last rows";
}

} // namespace
} // namespace brivane::test
