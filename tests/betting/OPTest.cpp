/*
 * Plays the local user's turn on the action panel: a command object says which actions are
 * offered, and presses, slider moves, keypad digits and keyboard keys must lead to the right
 * remote call. A sent call hides the panel, and the reply, a timeout or a refused send decides
 * whether it returns. The tests share one panel instance that is despawned and spawned again, so
 * state left by one turn could leak into the next, which several tests look for. Time moves
 * through the fake clock of the test world.
 */
#include "betting/OP.h"
#include "BettingWorld.h"
#include "state/GameSetting.h"
#include "ui/dialogs/ModalHelper.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Slider.h"
#include "ui/toolkit/Text.h"
#include "ui/widgets/CircleMask.h"

using namespace brivane;
using namespace brivane::test;

namespace {

// Offers check and call together, so tests can see that check wins and that folding needs a
// confirmation.
constexpr const char* kCheckOrRaise = R"({"check":true,"call":300,"all_in":true,"raise":[400,2000]})";
// The base case for most tests: no check, a call of 200, and a raise from 400 to 2000 whose top
// counts as all-in.
constexpr const char* kCallOrRaise = R"({"call":200,"all_in":true,"raise":[400,2000]})";

class OPTest : public BettingWorld {
protected:
    OPTest() {
        // Both values matter to later tests: a failed call brings the panel back only during a
        // hand, and buying time is offered up to a price of 1000.
        data.InGame = true;
        data.Coins = 1000;
    }

    // Begins a turn as if the server had just sent it. Calling it again in the same test hands a
    // new turn to the same panel, so references from an earlier call still point at the live
    // object.
    OP& Start(const char* cmds, int left = 15, int buyTimeCost = 100) {
        OP* op = OP::Spawn();
        EXPECT_NE(op, nullptr);
        op->StartWithCmds(QJsonObject{{"uid", "me"}, {"cmds", Json(cmds)}}, left, buyTimeCost);
        return *op;
    }
    static ui::View V(const char* path) { return OP::Instance()->Root().Find(QString::fromLatin1(path)); }
    static ui::Button B(const char* path) { return ui::Button(V(path).Item()); }
    static QString T(const char* path) { return ui::Text(V(path).Item()).PlainText(); }
    // Reads the item's own flag and ignores hidden parents, so it also answers for items on a
    // panel that has left. Press needs the stricter test of the whole chain.
    static bool Shown(const char* path) { return V(path).ActiveSelf(); }
    // An instance can exist while it is despawned, so having one is not enough to say that the
    // panel is on screen.
    static bool PanelUp() { return OP::Instance() && OP::Instance()->IsSpawned(); }
    /// A press of a shown button that can be pressed.
    void Press(const char* path) {
        ASSERT_TRUE(V(path).ActiveInHierarchy()) << path;
        Tap(V(path).Item());
    }
    ui::Slider Slider() { return ui::Slider(V("Slid").Item()); }
};

TEST_F(OPTest, ChecksRatherThanCallsAndDimsWhatCannotBePressed) {
    Start(kCheckOrRaise);
    EXPECT_TRUE(Shown("CheckGo"));
    EXPECT_TRUE(B("CheckGo").Interactable());
    EXPECT_FALSE(Shown("CallGo"));

    // With no check allowed and nothing to call, the check button still takes its place but is
    // dimmed and dead. The missing raise leaves the raise button in the same state.
    Start(R"({"check":false,"call":0})");
    EXPECT_TRUE(Shown("CheckGo"));
    EXPECT_FALSE(B("CheckGo").Interactable());
    EXPECT_DOUBLE_EQ(V("CheckGo").Alpha(), OP::disableAlpha);
    EXPECT_TRUE(Shown("RaiseGo"));
    EXPECT_FALSE(B("RaiseGo").Interactable());

    Start(R"({"call":12345,"raise":[24690,90000]})");
    EXPECT_FALSE(Shown("CheckGo"));
    EXPECT_TRUE(Shown("CallGo"));
    // Large amounts are shortened to units of ten thousand with two decimals: 12345 / 10000 =
    // 1.2345, shown as 1.23.
    EXPECT_EQ(T("CallNumber"), QString::fromUtf8("1.23万"));
    EXPECT_TRUE(B("RaiseGo").Interactable());
    EXPECT_DOUBLE_EQ(V("RaiseGo").Alpha(), 1.0);
}

TEST_F(OPTest, OneRaiseElementWithAllinOffersOnlyAllin) {
    // One number in the raise list is no range to choose from, so the slider, the keypad and the
    // shortcuts have nothing to offer and the all-in button takes the place of the raise button.
    Start(R"({"call":200,"all_in":true,"raise":[800]})");
    EXPECT_TRUE(Shown("AllinGo"));
    for (const char* hidden : {"RaiseGo", "AccurateYes", "AccurateCacel"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    EXPECT_FALSE(B("AccurateBtn").Interactable());
    for (QQuickItem* shortcut : ui::NameTable::FindAll(OP::Instance()->Root().Item(), "Shortcut"))
        EXPECT_FALSE(ui::Button(shortcut).Interactable());
    Press("AllinGo");
    EXPECT_EQ(Calls(), QStringList{"all_in"});
    EXPECT_FALSE(PanelUp());
}

TEST_F(OPTest, EachPressSendsOneCallAndHidesThePanel) {
    Start(kCheckOrRaise);
    Press("CheckGo");
    EXPECT_FALSE(PanelUp());
    Start(kCallOrRaise);
    Press("CallGo");
    // The list runs over both turns. The first command object also carried a call of 300, yet the
    // press sent check.
    EXPECT_EQ(Calls(), (QStringList{"check", "call"}));
    // A call names no amount: the key is left out, not sent empty.
    EXPECT_FALSE(LastCall().contains("args"));
}

TEST_F(OPTest, FoldAsksFirstWhileCheckingIsAllowed) {
    Start(kCheckOrRaise);
    Press("FoldGo");
    EXPECT_EQ(DialogText(), QString::fromUtf8("当前可以看牌，您确定要弃牌？"));
    EXPECT_TRUE(Calls().isEmpty());
    // Dismissing the question must leave the turn untouched, which is why the same fold button can
    // be pressed again below.
    AnswerDialog(false);
    EXPECT_TRUE(Calls().isEmpty());
    EXPECT_TRUE(PanelUp());

    Press("FoldGo");
    AnswerDialog(true);
    EXPECT_EQ(Calls(), QStringList{"fold"});
    EXPECT_FALSE(PanelUp());
}

TEST_F(OPTest, FoldWithoutCheckGoesAtOnce) {
    Start(kCallOrRaise);
    Press("FoldGo");
    EXPECT_TRUE(DialogText().isEmpty());
    EXPECT_EQ(Calls(), QStringList{"fold"});
}

TEST_F(OPTest, SliderAtTheMaximumMarksAndSendsAllin) {
    OP& op = Start(kCallOrRaise);
    Press("RaiseGo");
    ASSERT_TRUE(op.SliderOpen());
    // The open slider holds one dimming layer. The count must return to 0 when the panel leaves,
    // or the layer would stay over the table.
    EXPECT_EQ(ModalHelper::ModalCount(), 1);
    EXPECT_FALSE(Shown("Shortcuts"));
    EXPECT_FALSE(Shown("RaiseGo"));
    EXPECT_FALSE(Shown("AccurateBtn"));
    EXPECT_DOUBLE_EQ(Slider().Min(), 400);
    EXPECT_DOUBLE_EQ(Slider().Max(), 2000);
    EXPECT_EQ(T("RaiseNumber"), "400");
    EXPECT_EQ(T("MaxText"), "2000");
    EXPECT_FALSE(Shown("Allin"));

    // The slider's maximum equals the largest raise, and because all-in is offered, the amount
    // 2000 goes out as all_in instead of a raise of 2000.
    Slider().SetValue(2000);
    EXPECT_TRUE(Shown("Allin"));
    EXPECT_FALSE(Shown("RoundTipsGo"));
    Press("SliderOK");
    EXPECT_EQ(Calls(), QStringList{"all_in"});
    // The panel left with its slider closed and its dimming layer returned.
    EXPECT_EQ(ModalHelper::ModalCount(), 0);
    // Spawning without new commands shows the same panel again, so a slider left open by the send
    // would be seen here.
    OP::Spawn();
    EXPECT_FALSE(op.SliderOpen());
    EXPECT_TRUE(Shown("RaiseGo"));
}

TEST_F(OPTest, RaiseSendsTheAmountAsText) {
    Start(R"({"call":200,"raise":[400,2000]})");
    Press("RaiseGo");
    Slider().SetValue(2000);
    EXPECT_FALSE(Shown("Allin")); // no all-in offered: the maximum is a raise
    Slider().SetValue(400);
    Press("SliderOK");
    EXPECT_EQ(LastCall().value("f"), "raise");
    // The amount travels as a JSON string; the number 400 would not compare equal.
    EXPECT_EQ(LastCall().value("args"), QJsonValue("400"));
}

TEST_F(OPTest, ShortcutsRaiseByTheirAmountAndOneOutOfRangeCannotBePressed) {
    // Shortcut amounts are the call plus a fraction of the pot after calling. The pot becomes 1000
    // + 200 = 1200, so half of it gives 200 + 600 = 800, and the full pot would give 200 + 1200 =
    // 1400.
    data.Pot.Set(1000);
    data.BB = 100;
    data.OpRBtnsTypes.Set({3, 6, 9, 7}); // 1/2 pot, 1x pot, largest, 1.5x pot
    Start(R"({"call":200,"all_in":true,"raise":[400,1500]})");
    const auto shortcuts = ui::NameTable::FindAll(OP::Instance()->Root().Item(), "Shortcut");
    ASSERT_EQ(shortcuts.size(), 4u);
    const auto text = [&](std::size_t i, const char* name) {
        return ui::Text(ui::View(shortcuts[i]).Find(QString::fromLatin1(name)).Item()).PlainText();
    };
    EXPECT_EQ(text(0, "Text"), QString::fromUtf8("1/2\n底池"));
    EXPECT_EQ(text(0, "Number"), "800");
    EXPECT_EQ(text(3, "Number"), "2000"); // 200 + 1.5 x 1200, above the largest raise
    // An amount over the range is still displayed but cannot be pressed; it is not lowered to the
    // largest raise of 1500.
    EXPECT_FALSE(ui::Button(shortcuts[3]).Interactable());
    EXPECT_TRUE(ui::Button(shortcuts[0]).Interactable());

    Tap(shortcuts[0]);
    EXPECT_EQ(LastCall().value("f"), "raise");
    EXPECT_EQ(LastCall().value("args"), QJsonValue("800"));
    EXPECT_FALSE(PanelUp());

    // The largest-raise shortcut is a raise of that amount, not an all-in; the next turn's
    // press sends only the next turn's amount.
    Start(R"({"call":200,"all_in":true,"raise":[400,1500]})");
    // The items found during the first turn are pressed again, so the buttons are reused between
    // turns. A handler connected twice would show up as a third call in the list.
    Tap(shortcuts[2]);
    EXPECT_EQ(Calls(), (QStringList{"raise", "raise"}));
    EXPECT_EQ(LastCall().value("args"), QJsonValue("1500"));
}

TEST_F(OPTest, WithNoStoredChoiceTheShortcutsAreTheDefaultFractions) {
    data.Pot.Set(600);
    data.BB = 100;
    // Nothing to call leaves the pot at 600, so the four defaults of 1/3, 1/2, 2/3 and 1x pot give
    // 200, 300, 400 and 600.
    Start(R"({"call":0,"raise":[200,5000]})");
    QStringList numbers;
    for (QQuickItem* s : ui::NameTable::FindAll(OP::Instance()->Root().Item(), "Shortcut"))
        numbers << ui::Text(ui::View(s).Find("Number").Item()).PlainText();
    EXPECT_EQ(numbers, (QStringList{"200", "300", "400", "600"}));
}

TEST_F(OPTest, TypedAmountsMoveTheRaiseAreaAndConfirmSendsTheAmount) {
    Start(kCallOrRaise); // raise 400..2000, all-in offered
    // Finds a digit key by its property, not by its position, so the layout of the keypad may
    // change freely.
    const auto key = [](int digit) {
        for (QQuickItem* k : ui::NameTable::FindAll(OP::Instance()->Root().Item(), "Digit"))
            if (k->property("digit").toInt() == digit)
                return k;
        return static_cast<QQuickItem*>(nullptr);
    };
    // Lists which of the four buttons that share the raise area are visible. Comparing the whole
    // list also catches two of them showing at once.
    const auto area = [&] {
        QStringList shown;
        for (const char* b : {"RaiseGo", "AllinGo", "AccurateYes", "AccurateCacel"})
            if (Shown(b))
                shown << b;
        return shown;
    };
    Press("AccurateBtn");
    EXPECT_TRUE(Shown("AccuratePanel"));
    EXPECT_FALSE(Shown("Shortcuts")); // the keypad takes their band
    EXPECT_EQ(T("InputText"), QString::fromUtf8("最小为400"));
    EXPECT_EQ(area(), QStringList{"AccurateCacel"});
    // While the typed amount is under 400 the area offers cancel, so an invalid raise cannot be
    // confirmed.
    Tap(key(3)); // below the smallest raise
    EXPECT_EQ(area(), QStringList{"AccurateCacel"});
    for (int d : {9, 9, 9}) // 3999 stops at 2000
        Tap(key(d));
    EXPECT_EQ(T("InputText"), "2000");
    // An amount at the top of the range turns the area into the all-in button, matching what the
    // slider does at its maximum.
    EXPECT_EQ(area(), QStringList{"AllinGo"});
    Tap(V("Delete").Item()); // 200: below the smallest again
    EXPECT_EQ(area(), QStringList{"AccurateCacel"});
    Tap(V("Close").Item());
    EXPECT_FALSE(Shown("AccuratePanel"));
    EXPECT_TRUE(Shown("Shortcuts"));
    // Closing the keypad drops the typed amount, and the area goes back to the plain raise button.
    EXPECT_EQ(area(), QStringList{"RaiseGo"});

    Press("AccurateBtn");
    // Passes through 1, 15 and 150, which are too small, before 1500 falls inside 400..2000 and
    // the confirm button appears.
    for (int d : {1, 5, 0, 0})
        Tap(key(d));
    EXPECT_EQ(area(), QStringList{"AccurateYes"});
    // Typing alone sends nothing; the call needs the confirm press.
    EXPECT_TRUE(Calls().isEmpty());
    Press("AccurateYes");
    EXPECT_EQ(LastCall().value("f"), "raise");
    EXPECT_EQ(LastCall().value("args"), QJsonValue("1500"));

    // A new turn starts with the keypad closed.
    Start(kCallOrRaise);
    EXPECT_FALSE(Shown("AccuratePanel"));
    EXPECT_EQ(area(), QStringList{"RaiseGo"});
}

TEST_F(OPTest, KeysPressWhatATapCouldPress) {
    data.Pot.Set(1000);
    data.BB = 100;
    // One turn played by keyboard: the commands offered, the keys in order, the calls expected,
    // and the last call's argument. An empty argument means that it is not compared.
    struct KeyCase {
        const char* cmds;
        std::vector<int> keys;
        QStringList calls;
        QString lastArgs;
    };
    const std::vector<KeyCase> cases{
        {kCallOrRaise, {Qt::Key_C}, {"call"}, {}},
        {kCheckOrRaise, {Qt::Key_C}, {"check"}, {}},
        {kCallOrRaise, {Qt::Key_F}, {"fold"}, {}},
        // While checking is allowed F asks first: Enter answers yes; Esc answers no, and
        // no key reaches the panel behind the question.
        {kCheckOrRaise, {Qt::Key_F, Qt::Key_Return}, {"fold"}, {}},
        {kCheckOrRaise, {Qt::Key_F, Qt::Key_C, Qt::Key_Escape, Qt::Key_C}, {"check"}, {}},
        {R"({"call":200,"all_in":true,"raise":[800]})", {Qt::Key_A}, {"all_in"}, {}},
        // All-in inside the range: the slider at its top, sent by Enter.
        {kCallOrRaise, {Qt::Key_A, Qt::Key_Return}, {"all_in"}, {}},
        {kCallOrRaise, {Qt::Key_R, Qt::Key_Return}, {"raise"}, "400"},
        {kCallOrRaise, {Qt::Key_2}, {"raise"}, "800"}, // 1/2 pot: 200 + 600
        // Typed on the keypad: 7, 0, 5, one digit taken back, 0.
        {kCallOrRaise,
         {Qt::Key_P, Qt::Key_7, Qt::Key_0, Qt::Key_5, Qt::Key_Backspace, Qt::Key_0, Qt::Key_Return},
         {"raise"},
         "700"},
        // Esc closes the slider; C cannot press a disabled check; 1 is below the range.
        {kCallOrRaise, {Qt::Key_R, Qt::Key_Escape, Qt::Key_Return}, {}, {}},
        {R"({"check":false,"call":0,"raise":[3000,5000]})", {Qt::Key_C, Qt::Key_1}, {}, {}},
    };
    for (const KeyCase& c : cases) {
        // The cases share one socket, so its record is emptied to keep calls of earlier rows out
        // of the comparison.
        socket->rpcs.clear();
        OP& op = Start(c.cmds);
        for (int key : c.keys) {
            // P is a marker of this table, not a key sent to the panel. Other keys go to the panel
            // only while it is up, because a key that sends a call hides it.
            if (key == Qt::Key_P) // the keypad opens by its button
                Press("AccurateBtn");
            else if (PanelUp())
                op.OnKey(key);
        }
        EXPECT_EQ(Calls(), c.calls) << c.cmds;
        if (!c.lastArgs.isEmpty()) {
            EXPECT_EQ(LastCall().value("args"), QJsonValue(c.lastArgs)) << c.cmds;
        }
    }
}

TEST_F(OPTest, ATurnTellsTheHostUnlessTheAlertIsOff) {
    Start(kCallOrRaise);
    EXPECT_EQ(Commands().filter("turnAlert").size(), 1);
    GameSetting::setTurnAlertClose(true);
    Start(kCallOrRaise);
    // Still one alert in total: the second turn started with the alert switched off and added
    // none.
    EXPECT_EQ(Commands().filter("turnAlert").size(), 1);
}

TEST_F(OPTest, BubbleShowsBesideTheFingerOnTheFarSide) {
    OP& op = Start(kCallOrRaise);
    Press("RaiseGo");
    // Moving the value without a finger on the slider shows no bubble.
    Slider().SetValue(1200);
    EXPECT_FALSE(Shown("RoundTipsGo"));
    // Remembered because the finger's side may change the bubble's x but must leave its height
    // alone.
    const double y = V("RoundTipsGo").AnchoredPosition().y();
    // The second argument is the finger's horizontal offset, and the bubble takes the opposite
    // sign: 30 puts it at -160, and -30 puts it at 160.
    op.OnSliderFinger(true, 30);
    EXPECT_TRUE(Shown("RoundTipsGo"));
    EXPECT_EQ(T("TipsText"), "1200");
    EXPECT_EQ(V("RoundTipsGo").AnchoredPosition(), QPointF(-160, y));
    op.OnSliderFinger(true, -30);
    EXPECT_EQ(V("RoundTipsGo").AnchoredPosition(), QPointF(160, y));
    Slider().SetValue(2000);
    EXPECT_FALSE(Shown("RoundTipsGo")); // the all-in mark takes its place
    // The finger is still down, so leaving the maximum brings the bubble back without a new touch.
    Slider().SetValue(1500);
    EXPECT_TRUE(Shown("RoundTipsGo"));
    op.OnSliderFinger(false, 0);
    EXPECT_FALSE(Shown("RoundTipsGo"));
}

TEST_F(OPTest, TappingTheDimmingLayerClosesTheSlider) {
    OP& op = Start(kCallOrRaise);
    Press("RaiseGo");
    // Looks up the dimming layer through the pool and calls its click handler directly, which
    // leaves the tap's position out of the test.
    auto* modal = dynamic_cast<ModalHelper*>(pool.Find(G::UICvs().Find("Modal")));
    ASSERT_NE(modal, nullptr);
    modal->onClick();
    EXPECT_FALSE(op.SliderOpen());
    EXPECT_EQ(ModalHelper::ModalCount(), 0);
    EXPECT_TRUE(Shown("Shortcuts"));
    EXPECT_TRUE(Shown("RaiseGo"));
    EXPECT_TRUE(Shown("AccurateBtn"));
}

// The panel after a send: back (as it was) when the call fails during the local player's turn.
TEST_F(OPTest, ComesBackUnchangedAfterAnErrorReply) {
    Start(kCallOrRaise);
    Press("CallGo");
    ASSERT_FALSE(PanelUp());
    // A code other than 0 is an error reply. The panel returns with the commands it had, so the
    // user can try again in the same turn.
    socket->AnswerLast(1);
    EXPECT_TRUE(PanelUp());
    EXPECT_EQ(T("CallNumber"), "200");
    EXPECT_TRUE(Shown("CallGo"));
}

TEST_F(OPTest, StaysAwayAfterSuccessOrWhenTheTurnOrHandHasGone) {
    Start(kCallOrRaise);
    Press("CallGo");
    socket->AnswerLast(0);
    EXPECT_FALSE(PanelUp());

    // Spawn keeps the commands of the last turn, so the call button can be pressed again without a
    // new Start.
    OP::Spawn();
    Press("CallGo");
    // The hand ends while the call is under way. The later error must not bring back a panel for a
    // turn that no longer exists.
    data.InGame = false;
    socket->AnswerLast(1);
    EXPECT_FALSE(PanelUp());

    data.InGame = true;
    OP::Spawn();
    Press("CallGo");
    // The same error, now with the hand still running but the turn passed to another player.
    data.TurnUid = "other";
    socket->AnswerLast(1);
    EXPECT_FALSE(PanelUp());
    // Goes past the call's timeout as well: an answered call must not bring the panel back a
    // second time.
    clock.Advance(5000);
    EXPECT_FALSE(PanelUp());
}

TEST_F(OPTest, ComesBackWhenTheCallTimesOut) {
    Start(kCallOrRaise);
    Press("CallGo");
    // The timeout is 5000 ms, checked from both sides: one millisecond earlier the panel is still
    // away.
    clock.Advance(4999);
    EXPECT_FALSE(PanelUp());
    clock.Advance(1);
    EXPECT_TRUE(PanelUp());
    // The late answer finds no caller.
    socket->AnswerLast(1);
    EXPECT_TRUE(PanelUp());
}

TEST_F(OPTest, ComesBackAtOnceWhenTheSendIsRefused) {
    Start(kCallOrRaise);
    // With the connection gone no call is recorded, and the panel is back without the clock moving
    // at all.
    socket->Drop();
    Press("CallGo");
    EXPECT_TRUE(Calls().isEmpty());
    EXPECT_TRUE(PanelUp());
}

TEST_F(OPTest, ARingBroughtBackResumesWhereTheTurnStands) {
    OP& op = Start(kCallOrRaise, 15);
    Press("CallGo");
    EXPECT_FALSE(op.Countdown()->Activated());
    // The ring is stopped while the panel is away, but the turn's time goes on. After 5 of 15
    // seconds it must resume at 10 and not start again at 15.
    clock.Advance(5000);
    ASSERT_TRUE(PanelUp());
    EXPECT_TRUE(op.Countdown()->Activated());
    Frames(1);
    EXPECT_EQ(op.Countdown()->Number().PlainText(), "10");
}

TEST_F(OPTest, BuyTimeShowsOnlyWhenAffordableAndTakesTheNewPrice) {
    // The fixture's 1000 coins fall one short of this price, so the button is hidden. A negative
    // price hides it as well.
    Start(kCallOrRaise, 15, 1001);
    EXPECT_FALSE(Shown("BuyTurnTime"));
    Start(kCallOrRaise, 15, -1);
    EXPECT_FALSE(Shown("BuyTurnTime"));
    Start(kCallOrRaise, 15, 150);
    EXPECT_TRUE(Shown("BuyTurnTime"));
    // Prices are shown divided by 100, so 150 reads 1.5 and the 300 below reads 3.
    EXPECT_EQ(T("BuyTimeCost"), "1.5");

    Press("BuyTurnTime");
    EXPECT_EQ(LastCall().value("f"), "moretime");
    EXPECT_EQ(LastCall().value("args"), QJsonValue(QJsonObject{{"type", 112}}));
    EXPECT_TRUE(PanelUp()); // buying time does not hide the panel
    // The reply carries an error code, yet its new price is still taken over.
    socket->AnswerLast(7, QJsonObject{{"show_moretime", 300}});
    EXPECT_EQ(T("BuyTimeCost"), "3");
    Press("BuyTurnTime");
    // A successful reply can also hide the button: the next price of 5000 is more than the coins
    // cover.
    socket->AnswerLast(0, QJsonObject{{"show_moretime", 5000}});
    EXPECT_FALSE(Shown("BuyTurnTime"));
}

TEST_F(OPTest, ResetRestartsTheRing) {
    OP& op = Start(kCallOrRaise, 3);
    // Runs just past the 3 seconds of the turn, so Reset is tested on a ring that has already
    // stopped by itself.
    clock.Advance(3100);
    EXPECT_FALSE(op.Countdown()->Activated());
    op.Reset(20);
    Frames(1);
    EXPECT_TRUE(op.Countdown()->Activated());
    EXPECT_EQ(op.Countdown()->Number().PlainText(), "20");
}

TEST_F(OPTest, ThePanelIsOneAndPlacedOverTheSeat) {
    OP* first = OP::Spawn();
    EXPECT_EQ(OP::Spawn(), first);
    // Despawning gives the panel back without destroying it, and the next spawn returns the same
    // object. Tests that keep a reference across a send depend on this.
    OP::Despawn();
    EXPECT_EQ(OP::Spawn(), first);
    EXPECT_EQ(first->Root().AnchoredPosition(), OP::Position);
    EXPECT_EQ(first->Root().Parent(), G::UICvs());
}

} // namespace
