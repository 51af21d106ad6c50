/*
 * Checks the local player's view at seat 0: pre-chosen actions, the action panel, the hole cards
 * with their eyes, the return button and the result. Messages are pushed as the server would send
 * them, Calls() lists what went out, and a request gets its answer when the test calls AnswerLast.
 * A pre-action needs its order: Offer shows the buttons, AutoCheckOrFold or AutoCall arms one,
 * MyTurn plays it or raises the panel. The choice lives in the player's Trust and the marks in the
 * view, so Flag() and Marks() read the two apart.
 */
#include "table/players/PlayerSelf.h"
#include "PlayersWorld.h"
#include "betting/CurrentTurn.h"
#include "betting/OP.h"
#include "table/players/SelfCards.h"
#include "ui/toolkit/Accessibility.h"
#include "ui/toolkit/G.h"
#include "ui/widgets/CircleMask.h"

#include <QJsonArray>
#include <QQuickItem>

using namespace brivane;
using namespace brivane::test;

namespace {

class PlayerSelfTest : public PlayersWorld {
protected:
    PlayerSelfTest() {
        // The room is loaded first, because the player handed to the view is read from it.
        Look({{0, Gamer("me", 5000)}, {1, Gamer("p1")}});
        data.InGame = true;
        self = PlayerSelf::Init(PlayerAt(0), SeatAt(0));
    }

    /// The server offers the pre-actions with a call of `call` during p1's turn.
    void Offer(int call) {
        // The turn is p1's and no "cmds" come with it, so nothing here is for the local player to
        // play yet.
        Push("moveturn", QJsonObject{{"uid", "p1"}, {"trust", QJsonObject{{"chooseid", 0}, {"call", call}}}});
    }
    /// The local player's turn with these "cmds".
    void MyTurn(const char* cmds) { Push("moveturn", QJsonObject{{"uid", "me"}, {"cmds", Json(cmds)}}); }
    // The instance can be null, and a panel that was put away can still be an instance, so both
    // are checked.
    static bool PanelUp() { return OP::Instance() && OP::Instance()->IsSpawned(); }
    QString Flag() const { return data.GetMyPlayer()->Trust.FlagString(); }
    int TurnSounds() const { return int(Sounds().count("on_turn")); }
    /// The selection marks as drawn, in the flag's form ("10": check-or-fold marked).
    QString Marks() const {
        QString marks;
        // Built in the order of AutoSelected, so the digits line up with FlagString and the two
        // can be compared.
        for (const ui::View& mark : self->AutoSelected)
            marks += mark.ActiveSelf() ? QLatin1Char('1') : QLatin1Char('0');
        return marks;
    }

    // Not owned: Despawn and Destroy give the view back while the pointer stays.
    PlayerSelf* self = nullptr;
};

TEST_F(PlayerSelfTest, TakesTheSeatAndTurnsTheTableToIt) {
    ASSERT_NE(self, nullptr);
    EXPECT_TRUE(self->IsSpawned());
    EXPECT_FALSE(self->Cards()->Root().ActiveSelf());
    EXPECT_EQ(self->Cards()->padNum(), 2);
}

// The pre-chosen action against the turn's "cmds", played without a press.
struct AutoCase {
    int button; // 0 check-or-fold, 1 call
    // The offer's call: a positive amount to pay, 0 when checking is free, -1 for all in.
    int offered;
    const char* cmds;
    const char* sent; // empty: nothing sent, the panel stays and "on_turn" plays
};

class PlayerSelfAutoTest : public PlayerSelfTest, public ::testing::WithParamInterface<AutoCase> {};

TEST_P(PlayerSelfAutoTest, PlaysTheChoiceThatStillFits) {
    const AutoCase& c = GetParam();
    Offer(c.offered);
    ASSERT_TRUE(self->AutoArea.ActiveSelf());
    c.button == 0 ? self->AutoCheckOrFold() : self->AutoCall();
    MyTurn(c.cmds);
    const QString sent = QString::fromLatin1(c.sent);
    // A choice that fits is sent without panel or sound; one that does not leaves the turn to the
    // player. Either way it is spent, hence "00" below.
    EXPECT_EQ(Calls(), sent.isEmpty() ? QStringList{} : QStringList{sent});
    EXPECT_EQ(PanelUp(), sent.isEmpty());
    EXPECT_EQ(TurnSounds(), sent.isEmpty() ? 1 : 0);
    EXPECT_EQ(Flag(), "00");
}

// In order: a check is possible, so check-or-fold checks; there is 200 to pay, so it folds; the
// call still costs 200 and goes out; it now costs 400, more than was agreed to, so nothing goes
// out; a free offer makes the call button check; an all-in offer goes all in, though "call" is
// there too.
INSTANTIATE_TEST_SUITE_P(Choices, PlayerSelfAutoTest,
                         ::testing::Values(AutoCase{0, 200, R"({"check":true,"raise":[200,900]})", "check"},
                                           AutoCase{0, 200, R"({"call":200,"raise":[400,900]})", "fold"},
                                           AutoCase{1, 200, R"({"call":200,"raise":[400,900]})", "call"},
                                           AutoCase{1, 200, R"({"call":400,"raise":[800,900]})", ""},
                                           AutoCase{1, 0, R"({"check":true})", "check"},
                                           AutoCase{1, -1, R"({"call":900,"all_in":true})", "all_in"}));

TEST_F(PlayerSelfTest, WithoutAChoiceTheTurnRaisesThePanelAndSounds) {
    MyTurn(R"({"call":200,"raise":[400,900]})");
    EXPECT_TRUE(PanelUp());
    EXPECT_EQ(self->OPMono(), OP::Instance());
    // The panel brings its own countdown, so the view's circle is hidden until the turn moves on.
    EXPECT_FALSE(self->Base().Circle.ActiveSelf());
    EXPECT_EQ(TurnSounds(), 1);
    EXPECT_TRUE(CurrentTurn::IsMine());

    Push("moveturn", R"({"uid":"p1"})");
    EXPECT_FALSE(PanelUp());
    EXPECT_TRUE(self->Base().Circle.ActiveSelf());
}

TEST_F(PlayerSelfTest, BoughtTurnTimeRestartsThePanelsRing) {
    MyTurn(R"({"check":true})");
    ASSERT_TRUE(PanelUp());
    Push("moretime", R"({"type":111,"time":10,"total":40,"uid":"me"})"); // insurance time: not the turn's
    Frames(1);
    EXPECT_NE(OP::Instance()->Countdown()->Number().PlainText(), "40");
    Push("moretime", R"({"type":112,"time":10,"total":30,"uid":"p1"})"); // somebody else's
    // Type 112 with the player's own uid is the one that counts. The ring takes "total", so 30
    // shows and not the 10 bought.
    Push("moretime", R"({"type":112,"time":10,"total":30,"uid":"me"})");
    Frames(1);
    EXPECT_EQ(OP::Instance()->Countdown()->Number().PlainText(), "30");
}

TEST_F(PlayerSelfTest, AnAutomaticSendThatFailsGivesThePanelBack) {
    Offer(200);
    self->AutoCall();
    MyTurn(R"({"call":200,"raise":[400,900]})");
    ASSERT_EQ(Calls(), QStringList{"call"});
    // A non-zero answer is a failure. The choice is already spent, so the panel comes up and the
    // player can still act in this turn.
    socket->AnswerLast(1);
    EXPECT_TRUE(PanelUp());
}

TEST_F(PlayerSelfTest, ARestoredTurnIsSilent) {
    Player::RestoreData restore;
    restore.seconds = 8;
    restore.BuyTimeCost = 10;
    restore.data = QJsonObject{{"cmds", Json(R"({"check":true})")}};
    PlayerAt(0)->Countdown.OnNext(restore);
    EXPECT_TRUE(PanelUp());
    EXPECT_EQ(TurnSounds(), 0);
    // No seconds left means the turn is over, and the same path takes the panel down.
    restore.seconds = 0;
    PlayerAt(0)->Countdown.OnNext(restore);
    EXPECT_FALSE(PanelUp());
}

TEST_F(PlayerSelfTest, AtMostOnePreActionAndTheCallButtonNamesTheOffer) {
    Offer(200);
    EXPECT_EQ(self->AutoCallText.PlainText(), QString::fromUtf8("跟注\n200"));
    self->AutoCheckOrFold();
    EXPECT_EQ(Flag(), "10");
    EXPECT_TRUE(self->AutoSelected[0].ActiveSelf());
    self->AutoCall();
    EXPECT_EQ(Flag(), "01");
    EXPECT_FALSE(self->AutoSelected[0].ActiveSelf());
    EXPECT_TRUE(self->AutoSelected[1].ActiveSelf());
    // A screen reader hears both with the one armed.
    EXPECT_EQ(ui::Accessibility::Name(self->AutoOperas[0].Item()), QStringLiteral("看或弃"));
    EXPECT_EQ(ui::Accessibility::Name(self->AutoOperas[1].Item()), QStringLiteral("跟注 200，已选"));
    EXPECT_EQ(ui::Accessibility::Role(self->AutoOperas[1].Item()), QAccessible::CheckBox);
    // A second press on the armed button disarms it.
    self->AutoCall();
    EXPECT_EQ(Flag(), "00");

    // Armed again so that the changed offer has a choice to cancel: an agreed 200 must not turn
    // into 300.
    self->AutoCall();
    Offer(300); // a changed amount cancels a chosen call
    EXPECT_EQ(Flag(), "00");
    EXPECT_EQ(self->AutoCallText.PlainText(), QString::fromUtf8("跟注\n300"));
    Offer(-1);
    EXPECT_EQ(self->AutoCallText.PlainText(), QString::fromUtf8("全下"));
    Offer(0);
    EXPECT_EQ(self->AutoCallText.PlainText(), QString::fromUtf8("自动让牌"));
}

TEST_F(PlayerSelfTest, ADealHidesThePreActionsAndClearsTheChoice) {
    Offer(200);
    self->AutoCall();
    Push("deal", R"({"state":4,"deals":{"public":[18,19,20]}})");
    EXPECT_FALSE(self->AutoArea.ActiveSelf());
    EXPECT_EQ(Flag(), "00");
    // The remembered amount goes as well as the flag, although the next offer below is again 200.
    EXPECT_EQ(PlayerAt(0)->Trust.CallNumber.Value(), AutoDeposit::Cleared);

    // Offered again on the next street: nothing looks chosen, and a tap arms what it shows.
    Offer(200);
    // Marks is checked apart from Flag: with a mark left on and the flag cleared, a tap would seem
    // to disarm when it arms.
    EXPECT_EQ(Marks(), "00");
    self->AutoCall();
    EXPECT_EQ(Flag(), "01");
    EXPECT_EQ(Marks(), "01");
}

TEST_F(PlayerSelfTest, AViewTakenAgainFromThePoolShowsNoOldChoice) {
    Offer(200);
    self->AutoCheckOrFold();
    ASSERT_EQ(Marks(), "10");
    // The choice is cleared while this view is out of its seat, so the view taken next has to draw
    // its marks from the player's state and not from what was last shown.
    self->Despawn();
    PlayerAt(0)->Trust.Hide(); // the next hand's player starts with no choice
    self = PlayerSelf::Init(PlayerAt(0), SeatAt(0));
    ASSERT_NE(self, nullptr);
    Offer(200);
    EXPECT_EQ(Flag(), "00");
    EXPECT_EQ(Marks(), "00");
}

TEST_F(PlayerSelfTest, EyesShowCardsToTheTableUntilTheHandEnds) {
    SelfCards& cards = *self->Cards();
    // ShowCard has a digit per card, the first card leftmost, and the server gets it read as
    // binary: "01" is 1, and with the first card added "11" is 3.
    cards.toggleEye(1);
    EXPECT_EQ(PlayerAt(0)->ShowCard.Value(), "01");
    EXPECT_EQ(LastCallArgs(), (QJsonObject{{"showcard", 1}}));
    EXPECT_FALSE(cards.Eyes()[0].ActiveSelf());
    EXPECT_TRUE(cards.Eyes()[1].ActiveSelf());
    cards.toggleEye(0);
    EXPECT_EQ(LastCallArgs(), (QJsonObject{{"showcard", 3}}));
    cards.toggleEye(0); // before the end a shown card can be hidden again
    EXPECT_EQ(PlayerAt(0)->ShowCard.Value(), "01");
    EXPECT_EQ(LastCallArgs(), (QJsonObject{{"showcard", 1}}));

    Push("gameover", R"({"scorelist":{}})");
    // After the hand has ended a shown card cannot be taken back: the press changes no value and
    // sends nothing, hence the count taken before it.
    const int sent = int(Calls().size());
    cards.toggleEye(1);
    EXPECT_EQ(PlayerAt(0)->ShowCard.Value(), "01");
    EXPECT_EQ(Calls().size(), sent);
    cards.toggleEye(0); // showing one more is still allowed
    EXPECT_EQ(LastCallArgs(), (QJsonObject{{"showcard", 3}}));
}

TEST_F(PlayerSelfTest, OmahaHasFourCardsAndTheFirstIsTheHighBit) {
    // The view is returned and taken again so that it is set up under the new type.
    self->Despawn();
    data.Type.Set(GameType::Omaha);
    self = PlayerSelf::Init(PlayerAt(0), SeatAt(0));
    ASSERT_EQ(self->Cards()->padNum(), 4);
    self->Cards()->toggleEye(0);
    EXPECT_EQ(PlayerAt(0)->ShowCard.Value(), "1000");
    EXPECT_EQ(LastCallArgs(), (QJsonObject{{"showcard", 8}}));
}

TEST_F(PlayerSelfTest, FoldedCardsFlyToTheLogoAndComeBackDarkened) {
    PlayerAt(0)->Cards.OnNext({50, 61});
    ASSERT_TRUE(self->Cards()->Root().ActiveSelf());
    Push("fold", R"({"seat":0})");
    // During the flight the cards hang under the UI canvas and not in their own place, so the
    // parent has to be put back at the end.
    EXPECT_EQ(self->Cards()->Root().Parent(), G::UICvs());
    clock.Advance(600);
    EXPECT_EQ(self->Cards()->Root().Parent(), self->ccParent);
    EXPECT_EQ(self->Cards()->Root().AnchoredPosition(),
              PlayerSelf::CardsPositionFor(self->Cards()->Root().Size().width()));
    EXPECT_DOUBLE_EQ(self->Cards()->Root().Alpha(), 1.0);
    for (Card* card : self->Cards()->Cards())
        EXPECT_TRUE(card->IsDarkened());
}

// At the showdown the winnings banner (on the plate), the hand's name and the hole cards
// are all read at once: none of them may cover another.
TEST_F(PlayerSelfTest, TheWinningsBannerAndTheHandNameStandClearOfTheHoleCards) {
    PlayerAt(0)->Cards.OnNext({50, 61});
    const int quads = 8 << 20;
    Push("gameover", QJsonObject{{"scorelist", QJsonObject{{"0", QJsonObject{{"uid", "me"},
                                                                             {"seat", 0},
                                                                             {"prize", 500},
                                                                             {"chips", 100},
                                                                             {"cards", QJsonArray{50, 61}},
                                                                             {"maxFiveRank", quads}}}}}});
    data.MaxFiveRank.Set(quads);
    clock.Advance(1000);
    const ui::View banner = self->Base().WinBanner;
    const ui::View cards = self->Cards()->Root();
    // Visibility comes first, as hidden items keep their rectangles and could pass the checks
    // below without being on screen.
    ASSERT_TRUE(banner.ActiveInHierarchy());
    ASSERT_TRUE(self->CardDesc.ActiveInHierarchy());
    const auto sceneRect = [](const ui::View& v) { return v.Item()->mapRectToScene(QRectF(QPointF(), v.Size())); };
    const QRectF cardsRect = sceneRect(cards);
    EXPECT_FALSE(sceneRect(banner).intersects(cardsRect));
    EXPECT_FALSE(sceneRect(self->CardDesc).intersects(cardsRect));
    EXPECT_FALSE(sceneRect(self->CardDesc).intersects(sceneRect(banner)));
    EXPECT_FALSE(sceneRect(self->YouWin).intersects(cardsRect));
    EXPECT_LE(cardsRect.right(), self->Root().Item()->window()->width());
}

TEST_F(PlayerSelfTest, TheReturnButtonSendsReadyAndPlaysAgain) {
    PlayerAt(0)->SetState(PlayerState::Hanging, 0);
    EXPECT_TRUE(self->BackGameBtn.ActiveSelf());
    self->BackGame();
    EXPECT_EQ(Calls(), QStringList{"ready"});
    socket->AnswerLast(0);
    EXPECT_EQ(data.SelfState.Value(), PlayerState::Normal);
    EXPECT_FALSE(self->BackGameBtn.ActiveSelf());
    PlayerAt(0)->SetState(PlayerState::Reserve, 30);
    EXPECT_TRUE(self->BackGameBtn.ActiveSelf());
}

TEST_F(PlayerSelfTest, HangingUpTakesThePanelAway) {
    MyTurn(R"({"check":true})");
    ASSERT_TRUE(PanelUp());
    // No turn message follows here, so the change of state alone has to take the panel down and
    // bring the circle back.
    PlayerAt(0)->SetState(PlayerState::Hanging, 0);
    EXPECT_FALSE(PanelUp());
    EXPECT_TRUE(self->Base().Circle.ActiveSelf());
}

TEST_F(PlayerSelfTest, AWinShowsTheBannerUntilTheResultGoes) {
    Push("gameover", R"({"scorelist":{"0":{"uid":"me","seat":0,"prize":300,"chips":100,"cards":[50,61]}}})");
    EXPECT_TRUE(self->YouWin.ActiveSelf());
    EXPECT_TRUE(self->WinParticle.IsPlaying());
    EXPECT_TRUE(self->Cards()->Root().ActiveSelf());
    // 5000 + 300: the whole prize goes on the stack, though the gain after the 100 put in is 200.
    EXPECT_EQ(data.Bankroll.Value(), 5300);
    clock.Advance(4000 + 400);
    EXPECT_FALSE(self->YouWin.ActiveSelf());
}

TEST_F(PlayerSelfTest, ReturningTheViewLetsTheFreeSeatsBack) {
    std::vector<bool> seating;
    auto d = bus.Seating.Subscribe([&](const bool& on) { seating.push_back(on); });
    MyTurn(R"({"check":true})");
    PlayerAt(0)->Destroy();
    EXPECT_FALSE(self->IsSpawned());
    // Exactly one message, and it is false: the turn that came before sent none.
    EXPECT_EQ(seating, std::vector<bool>{false});
    EXPECT_FALSE(PanelUp());
}

} // namespace
