/*
 * Pushes a "match_rank" message to the table and examines the result dialog it opens: the place in
 * digit pictures, the prize or elimination look, and the ways out. The dialog is pooled, so what
 * one result showed must not leak into the next, and each test closes or despawns a dialog before
 * asking for another. Staying keeps the table while the tournament runs; after its end, leaving
 * sends the host a command with the record page to open.
 */
#include "match/MatchWinner.h"
#include "match/MatchPlugin.h"
#include "table/TableFixture.h"
#include "ui/assets/Assets.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/NameTable.h"

using namespace brivane;
using namespace brivane::test;

namespace {

// The result dialog, opened by the table's "match_rank" as the program opens it.
class MatchWinnerTest : public TableFixture {
protected:
    // The match plugins are filled in first, so that they are in place when the tests push their
    // messages.
    MatchWinnerTest() {
        MatchPlugin::Fill(plugins);
        Connected();
    }
    void EnterTournament(const char* type) {
        // The match id "m9" differs from the room's id "r1", so the exit commands show which of
        // the two was used.
        Enter(6, {{0, Gamer("me")}},
              QJsonObject{{"type", type}, {"name", "1"}, {"options", QJsonObject{{"matchid", "m9"}}}});
        MakeTable();
    }
    // Sends the message, lets the dialog finish appearing and returns the spawned instance, or
    // null if none opened. An earlier dialog still open could be found instead, so it has to be
    // closed first.
    MatchWinner* Result(const char* args) {
        Push("match_rank", args);
        clock.Advance(500); // shown
        for (QQuickItem* item : ui::NameTable::FindAll(G::DialogCvs().Item(), MatchWinner::PoolName))
            if (auto* p = dynamic_cast<MatchWinner*>(pool.Find(ui::View(item))); p && p->IsSpawned())
                return p;
        return nullptr;
    }
    // Slots that are not needed are hidden and may keep an old picture, so only the active ones
    // count.
    static QList<QUrl> ShownDigits(const MatchWinner& w) {
        QList<QUrl> urls;
        for (const ui::Image& slot : w.RankNumGo)
            if (slot.ActiveSelf())
                urls << slot.Source();
        return urls;
    }
};

TEST_F(MatchWinnerTest, PlacesInDigitPictures) {
    // Digits run from the highest to the lowest and inner zeros are kept, as in 203. Place 0 has
    // no digits at all, not a single zero.
    const std::pair<int, std::vector<int>> cases[] = {{0, {}}, {1, {1}}, {10, {1, 0}}, {203, {2, 0, 3}}};
    for (const auto& [place, digits] : cases)
        EXPECT_EQ(MatchWinner::Digits(place), digits) << place;
    EnterTournament("sng");
    MatchWinner* w = Result(R"({"rank":10})");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(ShownDigits(*w), (QList<QUrl>{Assets::DigitUrl(1), Assets::DigitUrl(0)}));
    w->Stay();
    clock.Advance(500);
    w = Result(R"({"rank":0})");
    ASSERT_NE(w, nullptr);
    // The dialog showed 10 just before, so both of its slots have to be switched off again for
    // place 0.
    EXPECT_TRUE(ShownDigits(*w).isEmpty());
}

TEST_F(MatchWinnerTest, PrizeOrEliminationText) {
    EnterTournament("sng");
    struct Case {
        const char* args;
        const char* text;
        bool prizeLook;
    };
    // A score makes the coin text and an award its own text. The last case has a score of 0 and an
    // empty award, so it gets the elimination text and background.
    const Case cases[] = {
        {R"({"rank":1,"score":780,"win":1,"is_end":1})", "恭喜您获得\n780金币", true},
        {R"({"rank":3,"award":{"award":"门票一张"},"win":1})", "恭喜您获得\n门票一张", true},
        {R"({"rank":5,"score":0,"award":{"award":""}})", "您被淘汰了\n调整好状态再来一局吧！", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        MatchWinner* w = Result(c.args);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->AwardText.PlainText(), QString::fromUtf8(c.text));
        EXPECT_EQ(w->TitleMsg.ActiveSelf(), c.prizeLook);
        EXPECT_EQ(w->Background.Source(), Assets::Url(c.prizeLook ? QStringLiteral("match/result_bg_prize.png")
                                                                  : QStringLiteral("match/result_bg_out.png")));
        // Returned to the pool at once, so the next Result cannot pick up this one.
        ui::PoolMan::Despawn(w);
    }
}

TEST_F(MatchWinnerTest, StayIsOfferedFromThirdPlaceUntilTheTournamentEnds) {
    EnterTournament("sng");
    // First and second place get no offer to stay, third does. Fourth place would, but "is_end"
    // says there is nothing left to watch.
    for (const auto& [args, stay] : {std::pair{R"({"rank":1})", false}, std::pair{R"({"rank":2})", false},
                                     std::pair{R"({"rank":3})", true}, std::pair{R"({"rank":4,"is_end":1})", false}}) {
        MatchWinner* w = Result(args);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->StayInRoom.ActiveSelf(), stay) << args;
        ui::PoolMan::Despawn(w);
    }
    // Staying keeps the table; once the tournament has ended it leaves to the record page.
    MatchWinner* w = Result(R"({"rank":4})");
    w->Stay();
    clock.Advance(500);
    EXPECT_FALSE(w->IsSpawned());
    EXPECT_FALSE(commands.join(' ').contains("exit"));
    w = Result(R"({"rank":4})");
    EXPECT_TRUE(w->StayInRoom.ActiveSelf());
    // The end arrives while the result is open: the dialog has to take back its offer on the spot,
    // without being opened again.
    Push("game_end", R"({})");
    EXPECT_TRUE(w->GameEnded());
    EXPECT_FALSE(w->StayInRoom.ActiveSelf()) << "nothing left to watch";
    clock.Advance(500);
    EXPECT_TRUE(w->IsSpawned()) << "the open result keeps the table until the user leaves";
    // The same call that kept the table before now leaves it, since the tournament is over. The
    // command carries the room id.
    w->Stay();
    clock.Advance(500);
    EXPECT_TRUE(commands.contains("gameEnd[\"r1\",\"record_sng.html\"]")) << commands.join(' ').toStdString();
}

TEST_F(MatchWinnerTest, LeavingAMultiTableTournamentOpensItsRecordAndSharingHandsTheHostAPicture) {
    EnterTournament("mtt");
    MatchWinner* w = Result(R"({"rank":1,"score":5000,"is_end":1})");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->TitleMsgMTT.ActiveSelf());
    // The picture goes to the host as a command that names the file.
    w->CaptureByBrivane();
    EXPECT_TRUE(commands.join(' ').contains("pokerScreen.png")) << commands.join(' ').toStdString();
    w->LeftRoom();
    clock.Advance(500);
    // A multi-table record is opened by match id "m9", where the sit-and-go used the room id.
    EXPECT_TRUE(commands.contains("gameEnd[\"m9\",\"record_mtt.html\"]")) << commands.join(' ').toStdString();
}

} // namespace
