/*
 * Checks what an opponent's view shows: badge, countdown ring, name, cards and result. A test
 * first calls Table, which loads a room with "me" at seat 0 and takes a view for the opponents
 * given. It then pushes server messages or changes the room and player state directly, and reads
 * the view's parts, which follow that state. Time passes through clock.Advance, so an effect that
 * takes time is checked after the clock has moved past it.
 */
#include "table/players/PlayerOppo.h"
#include "PlayersWorld.h"
#include "betting/CurrentTurn.h"
#include "cards/CardCodes.h"
#include "table/TableGeometry.h"
#include "ui/widgets/CircleMask.h"

#include <QJsonArray>
#include <QQuickItem>

#include <cmath>
#include <numbers>
#include <vector>

using namespace brivane;
using namespace brivane::test;

namespace {

class PlayerOppoTest : public PlayersWorld {
protected:
    /// Seats "me" at 0 and these opponents, and makes the opponents' views.
    void Table(const std::map<int, QJsonObject>& others, QJsonObject extra = {}) {
        // Copied so that "me" can be added without joining the loop below, which makes opponent
        // views for `others` alone.
        std::map<int, QJsonObject> gamers = others;
        gamers[0] = Gamer("me");
        Look(gamers, std::move(extra));
        // Runs after Look, because PlayerAt reads the players that the room message has loaded.
        for (const auto& [seat, gamer] : others)
            views[seat] = PlayerOppo::Init(PlayerAt(seat), SeatAt(seat));
    }
    PlayerOppo& At(int seat) { return *views.at(seat); }
    bool BadgeUp(int seat) { return At(seat).Base().PlayerAct->IsActive(); }

    // Plain pointers that own nothing. An entry stays after its view is returned, so a test can
    // still look at that view; a second Table overwrites it.
    std::map<int, PlayerOppo*> views;
};

TEST_F(PlayerOppoTest, ChipCountWaitsOutsideTheHandInCashGamesOnly) {
    QJsonObject idle = Gamer("p1", 0);
    idle.insert("is_ingame", false);
    Table({{1, idle}});
    EXPECT_EQ(At(1).Base().ScoreLabel.PlainText(), QString::fromUtf8("等待"));
    EXPECT_FALSE(At(1).Cardfaces.ActiveSelf()); // not in the hand: no face-down stack
    At(1).Despawn();
    Table({{1, idle}}, QJsonObject{{"type", "sng"}});
    EXPECT_EQ(At(1).Base().ScoreLabel.PlainText(), "0");
}

TEST_F(PlayerOppoTest, TheNameIsTheLocalUsersRemarkWhenThereIsOne) {
    Table({{1, Gamer("p1")}});
    EXPECT_EQ(At(1).NameLabel.PlainText(), "p1");
    data.SetRemarkMap("p1", QString::fromUtf8("老王"));
    EXPECT_EQ(At(1).NameLabel.PlainText(), QString::fromUtf8("老王"));
    EXPECT_TRUE(At(1).Cardfaces.ActiveSelf());
}

TEST_F(PlayerOppoTest, AFoldBadgeOutlastsTheTurnMovesAndTheStackFlies) {
    Table({{1, Gamer("p1")}, {2, Gamer("p2")}});
    Push("fold", R"({"seat":1})");
    EXPECT_EQ(At(1).Base().PlayerAct->ActText().PlainText(), QString::fromUtf8("弃牌"));
    // A turn move with "deal_card" 1 takes down a call badge, as the next test shows; a fold badge
    // has to survive it.
    Push("moveturn", R"({"uid":"p2","deal_card":1})");
    Push("moveturn", R"({"uid":"me","deal_card":0})");
    EXPECT_TRUE(BadgeUp(1));
    EXPECT_DOUBLE_EQ(At(1).Base().Avt.Alpha(), PlayerBase::FoldedAlpha);
    clock.Advance(600);
    EXPECT_FALSE(At(1).Cardfaces.ActiveSelf());
}

TEST_F(PlayerOppoTest, ACallBadgeStaysOnItsStreetOnly) {
    Table({{1, Gamer("p1")}, {2, Gamer("p2")}});
    Push("call", R"({"seat":1,"pr_chips":20,"bankroll":980,"pot":60})");
    EXPECT_TRUE(BadgeUp(1));
    // With "deal_card" 0 the turn goes on within the street, so the badge stays; the same message
    // with 1 starts the next street.
    Push("moveturn", R"({"uid":"p2","deal_card":0})");
    EXPECT_TRUE(BadgeUp(1));
    Push("moveturn", R"({"uid":"p2","deal_card":1})");
    clock.Advance(200);
    EXPECT_FALSE(BadgeUp(1));
}

TEST_F(PlayerOppoTest, TheRingIsMeasuredAgainstTheRoomsThinkTime) {
    Table({{1, Gamer("p1")}});
    data.ThinkTime = 15;
    // The ring is measured against ThinkTime and not the seconds given: 20 of 15 is more than a
    // whole ring and shows as full.
    At(1).TurnTo({}, 20);
    Frames(1);
    EXPECT_TRUE(At(1).Activated());
    EXPECT_NEAR(At(1).Countdown.FillAmount(), 1.0, 0.01);

    // A restored turn comes in through the player's Countdown: 5 s left of 15 fill a third of the
    // ring.
    Player::RestoreData restore;
    restore.seconds = 5;
    PlayerAt(1)->Countdown.OnNext(restore);
    Frames(1);
    EXPECT_NEAR(At(1).Countdown.FillAmount(), 1.0 / 3, 0.01);
    // Just past the 5 s left: the view ends its turn display by itself, without a message.
    clock.Advance(5100);
    EXPECT_FALSE(At(1).Activated());
    EXPECT_FALSE(At(1).Countdown.ActiveSelf());
}

// The countdown wakes when the picture changes: the ring a whole step at a time, the number
// on the second, not some frames after it.
TEST_F(PlayerOppoTest, TheRingMovesAStepAtATimeAndTheNumberTurnsOnTheSecond) {
    Table({{1, Gamer("p1")}});
    data.ThinkTime = 15;
    At(1).TurnTo({}, 15);
    const ui::Text& number = At(1).Base().Ring->Number();
    // Starts with the fill before time moves, so the list holds one entry more than the steps
    // taken. With 17.6 steps in 1.1 s a step lasts 62.5 ms: the seventeenth falls at 1062.5 ms and
    // the eighteenth would come at 1125, after the loop. That gives 18 entries.
    std::vector<double> fills{At(1).Countdown.FillAmount()};
    int turnedAtMs = -1;
    // One millisecond at a time, so that two steps cannot fold into one entry and the number's
    // turn is timed to the millisecond.
    for (int ms = 1; ms <= 1100; ++ms) {
        clock.Advance(1);
        if (At(1).Countdown.FillAmount() != fills.back())
            fills.push_back(At(1).Countdown.FillAmount());
        if (turnedAtMs < 0 && number.PlainText() == "14")
            turnedAtMs = ms;
    }
    EXPECT_GE(turnedAtMs, 1000);
    EXPECT_LE(turnedAtMs, 1001);
    // 1.1 s of 15 is 17.6 steps of the ring.
    ASSERT_EQ(fills.size(), 18u);
    for (std::size_t i = 1; i < fills.size(); ++i)
        EXPECT_NEAR(fills[i - 1] - fills[i], 1.0 / CircleMask::RingSteps, 1e-9) << "step " << i;
}

// The sparks glow at the ring's end as it empties clockwise, not mirrored on the other side.
TEST_F(PlayerOppoTest, TheSparksRideOnTheRingsEnd) {
    Table({{1, Gamer("p1")}});
    // With 12 s to a ring, a second is an hour on a clock face: 8 s left is 8/12 of 360, or 240
    // degrees, at eight o'clock.
    data.ThinkTime = 12;
    At(1).TurnTo({}, 12);
    const QQuickItem* ring = At(1).Countdown.Item();
    const QQuickItem* sparks = At(1).countdownParticle.Item().Item();
    ASSERT_TRUE(ring && sparks);
    const auto sparksAngle = [&] { // clockwise from twelve o'clock, in degrees
        const QPointF centre = ring->mapToScene(QPointF(ring->width() / 2, ring->height() / 2));
        const QPointF middle = sparks->mapToScene(QPointF(sparks->width() / 2, sparks->height() / 2));
        // x comes first and y is turned over, since scene y grows downwards: straight up gives 0,
        // to the right 90, and to the left -90, which the next line turns into 270.
        const double degrees = std::atan2(middle.x() - centre.x(), centre.y() - middle.y()) * 180 / std::numbers::pi;
        return degrees < 0 ? degrees + 360 : degrees;
    };
    for (const double left : {8.0, 3.0}) { // the end at eight and at three o'clock
        // Advances by what the ring still has beyond the wanted time: from a full ring (12 - 8) *
        // 1000 = 4000 ms, then about 5000 more. Reading the present fill keeps its stepwise
        // rounding from adding up.
        clock.Advance(static_cast<std::int64_t>((At(1).Countdown.FillAmount() * 12 - left) * 1000));
        // Compared with the fill itself and not with `left`, as the ring moves in steps; 2 degrees
        // is a little more than one step of 1.5.
        EXPECT_NEAR(sparksAngle(), At(1).Countdown.FillAmount() * 360, 2) << left << " s left";
    }
}

TEST_F(PlayerOppoTest, TheTurnMovingOnEndsTheRing) {
    Table({{1, Gamer("p1")}});
    Push("moveturn", R"({"uid":"p1"})");
    ASSERT_TRUE(At(1).Activated());
    Push("moveturn", R"({"uid":"me"})");
    EXPECT_FALSE(At(1).Activated());
    EXPECT_FALSE(At(1).Countdown.ActiveSelf());
}

TEST_F(PlayerOppoTest, ShowdownCardsAndTheirHandName) {
    Table({{1, Gamer("p1")}, {2, Gamer("p2")}});
    Push("gameover", R"({"scorelist":{"1":{"uid":"p1","seat":1,"prize":0,"chips":100,"cards":[0,0],"maxFiveRank":0},
                         "2":{"uid":"p2","seat":2,"prize":0,"chips":100,"cards":[61]}}})");
    // Two face-down codes: the stack and the badge go, no cards show.
    EXPECT_FALSE(At(1).Cardfaces.ActiveSelf());
    EXPECT_FALSE(At(1).cardParent.ActiveSelf());
    EXPECT_TRUE(At(1).NameLabel.ActiveSelf()); // a rank without a name leaves the name
    // A single code changes nothing.
    EXPECT_TRUE(At(2).Cardfaces.ActiveSelf());
    EXPECT_FALSE(At(2).cardParent.ActiveSelf());
}

TEST_F(PlayerOppoTest, ShownCardsAtShowdownWithTheHandName) {
    Table({{1, Gamer("p1")}});
    // The kind of hand sits above the low 20 bits, which are zero here. The expected text is asked
    // of CardCodes, so the test does not depend on its wording.
    const int pairRank = 2 << 20;
    Push("gameover", QJsonObject{{"scorelist", QJsonObject{{"1", QJsonObject{{"uid", "p1"},
                                                                             {"seat", 1},
                                                                             {"prize", 0},
                                                                             {"chips", 100},
                                                                             {"cards", QJsonArray{50, 61}},
                                                                             {"maxFiveRank", pairRank}}}}}});
    EXPECT_TRUE(At(1).cardParent.ActiveSelf());
    EXPECT_TRUE(At(1).cardPlaces[0].ActiveSelf());
    EXPECT_TRUE(At(1).cardPlaces[1].ActiveSelf());
    EXPECT_FALSE(At(1).cardPlaces[2].ActiveSelf());
    EXPECT_EQ(At(1).CardDesc.PlainText(), CardCodes::GetCardDesc(pairRank, GameType::Normal));
    // With default avatars only the name tells who holds the hand: it stays beside the hand's name.
    EXPECT_TRUE(At(1).NameLabel.ActiveSelf());
    EXPECT_TRUE(At(1).CardDescBanner.ActiveSelf());
    clock.Advance(4000 + 400); // the result goes, and the hand's name with it
    EXPECT_FALSE(At(1).CardDescBanner.ActiveSelf());
    EXPECT_TRUE(At(1).NameLabel.ActiveSelf());
}

// A table entered by a tournament's move gets the last hand's shown cards while it is still
// hidden: the row lays its cards out only once it shows, and must then stand where its side says.
TEST_F(PlayerOppoTest, CardsShownWhileTheTableIsHiddenStandBesideTheAvatarOnceItShows) {
    Table({{1, Gamer("p1")}});
    SeatAt(1).SeatPos.Set(SeatPosition::Right);
    QQuickItem* table = SeatAt(1).Root().Item()->parentItem();
    table->setVisible(false);
    Push("gameover", R"({"scorelist":{"1":{"uid":"p1","seat":1,"prize":0,"chips":100,"cards":[50,61]}}})");
    table->setVisible(true);
    window.grabWindow(); // a frame: the row lays out what now shows
    const auto scene = [](const ui::View& v) { return v.Item()->mapRectToScene(QRectF(QPointF(), v.Item()->size())); };
    const QRectF row = scene(At(1).cardParent);
    // An empty row could pass the next check without a card laid out.
    EXPECT_GT(row.width(), 0);
    EXPECT_LE(row.right(), scene(At(1).Base().Avt).left()) << "a right-hand seat shows its cards on its inner side";
}

// The table turns when the local user sits down: a seat may stay on its side while it goes
// from the upper to the lower half, where its cards sit lower (clear of the board).
TEST_F(PlayerOppoTest, TheCardsFollowTheirSeatIntoTheLowerHalfOnTheSameSide) {
    Table({{1, Gamer("p1")}});
    Seat& seat = SeatAt(1);
    seat.ChgPos({-300, 900}, false);
    ASSERT_EQ(seat.SeatPos.Value(), SeatPosition::Left);
    EXPECT_EQ(At(1).CardDescBanner.AnchoredPosition(), TableGeometry::Hand(SeatPosition::Left, false).Banner);
    seat.ChgPos({-300, 500}, true);
    clock.Advance(1000);
    // SeatPos still has its old value, so a watcher of it hears nothing of the move: the change of
    // half has to reach the view another way.
    EXPECT_EQ(seat.SeatPos.Value(), SeatPosition::Left);
    EXPECT_EQ(At(1).CardDescBanner.AnchoredPosition(), TableGeometry::Hand(SeatPosition::Left, true).Banner);
}

TEST_F(PlayerOppoTest, ALossShowsTheGreenNumberWithoutBackground) {
    Table({{1, Gamer("p1")}});
    // The number is the prize less the chips put in: 100 - 150 = -50. The bankroll takes the whole
    // prize, 1000 + 100 = 1100, without the chips being taken off again.
    Push("gameover", R"({"scorelist":{"1":{"uid":"p1","seat":1,"prize":100,"chips":150}}})");
    PlayerBase& base = At(1).Base();
    EXPECT_TRUE(base.WinBanner.ActiveSelf());
    EXPECT_FALSE(base.WinBg.ActiveSelf());
    EXPECT_EQ(base.WinNumber.FontSize(), 42);
    EXPECT_EQ(base.WinNumber.Color(), PlayerBase::LossColor);
    EXPECT_EQ(base.WinNumber.PlainText(), "-50");
    EXPECT_FALSE(base.winParticle.IsPlaying());
    EXPECT_EQ(PlayerAt(1)->Bankroll.Value(), 1100);
}

TEST_F(PlayerOppoTest, AGainShowsTheGoldNumberAndTheSparksLoopUntilTheBannerGoes) {
    Table({{1, Gamer("p1")}});
    Push("gameover", R"({"scorelist":{"1":{"uid":"p1","seat":1,"prize":300,"chips":100}}})");
    PlayerBase& base = At(1).Base();
    EXPECT_TRUE(base.WinBg.ActiveSelf());
    EXPECT_EQ(base.WinNumber.FontSize(), 36);
    EXPECT_EQ(base.WinNumber.PlainText(), "+200");
    EXPECT_FALSE(base.ScoreArea.ActiveSelf());
    // At 3000 ms the result is still up and the sparks have to be running; another 1400 makes
    // 4400, when the banner gives the score its place back.
    clock.Advance(3000);
    EXPECT_TRUE(base.winParticle.IsPlaying());
    clock.Advance(1400);
    EXPECT_FALSE(base.winParticle.IsPlaying());
    EXPECT_FALSE(base.WinBanner.ActiveSelf());
    EXPECT_TRUE(base.ScoreArea.ActiveSelf());
}

TEST_F(PlayerOppoTest, AReservationCountsDownAndStaysAtOne) {
    Table({{1, Gamer("p1")}});
    PlayerAt(1)->ReservedCD.OnNext(3);
    // The text at the start is the first entry, so three seconds give four. The third second would
    // bring 0, and the label keeps 1 instead.
    QStringList shown{At(1).Base().StateLabel.PlainText()};
    for (int i = 0; i < 3; ++i) {
        clock.Advance(1000);
        shown << At(1).Base().StateLabel.PlainText();
    }
    EXPECT_EQ(shown, (QStringList{QString::fromUtf8("留座3s"), QString::fromUtf8("留座2s"), QString::fromUtf8("留座1s"),
                                  QString::fromUtf8("留座1s")}));
}

TEST_F(PlayerOppoTest, OmahaShowsFourOverlappingCardsAndAFullerStack) {
    Table({{1, Gamer("p1")}}, QJsonObject{{"type", "omaha"}});
    EXPECT_TRUE(At(1).OmahaCards[0].ActiveSelf());
    EXPECT_DOUBLE_EQ(At(1).cardParent.Property("spacing").toDouble(), PlayerOppo::OmahaSpacing);
    // The type changes under a live view, which has to drop the extra cards and the overlap
    // without being made again.
    data.Type.Set(GameType::Normal);
    EXPECT_FALSE(At(1).OmahaCards[0].ActiveSelf());
    EXPECT_DOUBLE_EQ(At(1).cardParent.Property("spacing").toDouble(), 0);
}

TEST_F(PlayerOppoTest, AReturnedViewIsCleanForTheNextPlayer) {
    Table({{1, Gamer("p1")}});
    // The turn and the showdown change the ring, the cards and the stack, which gives the return
    // something to undo.
    Push("moveturn", R"({"uid":"p1"})");
    Push("gameover", R"({"scorelist":{"1":{"uid":"p1","seat":1,"prize":0,"chips":10,"cards":[50,61]}}})");
    PlayerAt(1)->Destroy();
    PlayerOppo& old = At(1);
    EXPECT_FALSE(old.IsSpawned());
    EXPECT_FALSE(old.Activated());
    EXPECT_FALSE(old.cardParent.ActiveSelf());
    EXPECT_TRUE(old.NameLabel.ActiveSelf());
    EXPECT_EQ(old.Cardfaces.AnchoredPosition(), TableGeometry::Hand(SeatAt(1).GetPos(), true).Backs);
    EXPECT_FALSE(old.Base().PlayerAct->IsActive());
}

} // namespace
