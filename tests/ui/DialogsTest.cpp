/*
 * Tests what lies over the table: toasts, alert dialogs, modal layers and pooled popup panels. Two
 * clocks drive them: scheduler.Advance moves timers by milliseconds, while StepFrames moves the
 * slides and fades. Removed views are deleted later, so FlushDeletes comes before a check that
 * something is gone. Requests to the host application are read as text from the commands list. The
 * current dialog, the count of modals and the current popup are reached through static calls, so
 * what one view does shows in the checks on another.
 */
#include "UiTestEnv.h"

#include "ui/dialogs/DOPopup.h"
#include "ui/dialogs/ModalHelper.h"
#include "ui/dialogs/PayFor.h"
#include "ui/dialogs/PokerUI.h"
#include "ui/dialogs/UserNotice.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/Accessibility.h"

#include <gmock/gmock.h>

namespace brivane::test {
namespace {

using namespace brivane::ui;
using ::testing::ElementsAre;

// Keeps only the voice button's commands, so that other traffic does not disturb the exact lists
// compared below.
QStringList Voice(const QStringList& commands) {
    return commands.filter(QStringLiteral("VoiceIconToggle"));
}

class DialogsTest : public UiTestEnv {
protected:
    int ToastCount() const { return stage->ToastStack().ChildCount(); }
    Text ToastText(int i) const { return Text(stage->ToastStack().Child(i).Find(QStringLiteral("Text")).Item()); }
    // Thirty frames outlast the slides of 9 and 12 frames used here, and the flush then removes
    // what has finished leaving.
    void Settle() {
        StepFrames(30);
        FlushDeletes();
    }
};

TEST_F(DialogsTest, AToastShowsForExactlyItsSeconds) {
    PokerUI::Toast(QStringLiteral("筹码量带入成功"));
    ASSERT_EQ(ToastCount(), 1);
    EXPECT_EQ(ToastText(0).PlainText(), QStringLiteral("筹码量带入成功"));
    EXPECT_EQ(ToastText(0).FontSize(), 39);
    EXPECT_EQ(ToastText(0).Color(), QColor(Qt::white));
    EXPECT_EQ(Image(stage->ToastStack().Child(0).Item()).Color(), QColor(0x21, 0x21, 0x21));
    PokerUI::Toast(QStringLiteral("second"), 3);
    // Without a given time a toast lasts 2 seconds: it is still there at 1999 ms and gone at 2000.
    // The second, started at the same moment with 3 seconds, goes at 3000 ms. After the first has
    // gone, the second moves to index 0.
    scheduler.Advance(1999);
    FlushDeletes();
    EXPECT_EQ(ToastCount(), 2);
    scheduler.Advance(1);
    FlushDeletes();
    ASSERT_EQ(ToastCount(), 1) << "toasts stack, each for its own time";
    EXPECT_EQ(ToastText(0).PlainText(), QStringLiteral("second"));
    scheduler.Advance(1000);
    FlushDeletes();
    EXPECT_EQ(ToastCount(), 0);
}

TEST_F(DialogsTest, ALongToastWrapsIntoEvenLinesWithinTheWindow) {
    struct Case {
        QString msg;
        int lines;
    };
    const Case cases[] = {
        {QStringLiteral("筹码量带入成功"), 1},
        {QStringLiteral("房主已开启带入审核，请等待房主审核通过"),
         2}, // a line and two characters when cut at the widest
        {QStringLiteral("您的金币不足，无法继续购买保险，请先到商城充值金币后再来参加本局游戏吧"), 3},
    };
    for (const Case& c : cases) {
        PokerUI::Toast(c.msg);
        // New toasts are added at the end of the stack, so the last child belongs to this case
        // even while earlier ones are still showing.
        const Text text = ToastText(ToastCount() - 1);
        const View panel(text.Parent());
        // The layout needs a frame before lineCount can be relied on.
        StepFrames(1);
        const int lines = text.Item()->property("lineCount").toInt();
        EXPECT_EQ(lines, c.lines) << c.msg.toStdString();
        EXPECT_LE(panel.Width(), stage->Canvas().Width() - 60) << c.msg.toStdString();
        if (lines > 1) {
            const double natural = text.Item()->implicitWidth();
            // The implicit width is that of the text without wrapping. For a natural width of 760
            // on two lines at size 39 the limit is 760 / 2 + 2 × 39 = 458, which rules out a full
            // first line followed by a short rest.
            EXPECT_LE(text.Width(), natural / lines + 2 * PokerUI::kToastFontSize)
                << "lines of about even length: " << c.msg.toStdString();
        }
    }
}

TEST_F(DialogsTest, AnAlertsBodyTakesOneLineWhenAWiderPanelHoldsItElseEvenLines) {
    struct Case {
        QString msg;
        int lines;
    };
    const Case cases[] = {
        {QStringLiteral("请先坐下"), 1},
        {QStringLiteral("您已连续3次超时，先站起来休息下吧~"), 1}, // cut at the panel, "下吧~" alone
        {QStringLiteral("房主已开启带入审核，请等待房主审核通过后再坐下"), 2},
        {QStringLiteral("您的金币不足，无法继续购买保险，请先到商城充值金币后再来参加本局游戏吧，谢谢您的支持"), 3},
    };
    for (const Case& c : cases) {
        AlertDialog* dialog = PokerUI::Alert(c.msg);
        ASSERT_NE(dialog, nullptr);
        const View panel = dialog->Root().Find(QStringLiteral("Panel"));
        const Text body(dialog->Root().Find(QStringLiteral("Panel/Body")).Item());
        StepFrames(1);
        const int lines = body.Item()->property("lineCount").toInt();
        EXPECT_EQ(lines, c.lines) << c.msg.toStdString();
        // The panel may grow from 600 units up to the canvas less 60. The body must leave at least
        // 80 of the panel's width free.
        EXPECT_GE(panel.Width(), 600) << c.msg.toStdString();
        EXPECT_LE(panel.Width(), stage->Canvas().Width() - 60) << c.msg.toStdString();
        EXPECT_LE(body.Width() + 80, panel.Width()) << c.msg.toStdString();
        if (lines > 1) {
            EXPECT_LE(body.Width(), body.Item()->implicitWidth() / lines + 2 * body.FontSize())
                << "lines of about even length: " << c.msg.toStdString();
        }
    }
}

TEST_F(DialogsTest, ToastThenExitLeavesAfterExactlyTwoSecondsWhateverHappens) {
    int resets = 0;
    Disposable d = bus.GameReset.Subscribe([&](bool) { ++resets; });
    PokerUI::ToastThenExit(QStringLiteral("未匹配到您的比赛信息"));
    EXPECT_EQ(ToastCount(), 1);
    scheduler.Advance(1000);
    // This removes the toast but must not cancel the pending exit, so the timer cannot belong to
    // the toast.
    PokerUI::DestroyElements(); // a table reset in between does not stop the exit
    FlushDeletes();
    EXPECT_EQ(ToastCount(), 0);
    // 1000 + 999 = 1999 ms, one short of the two seconds. The next millisecond starts the close
    // sequence, whose own length has to pass before Exit() is sent.
    scheduler.Advance(999);
    EXPECT_FALSE(commands.contains(QStringLiteral("Exit()")));
    scheduler.Advance(1 + External::kCloseSequenceMs);
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(commands.contains(QStringLiteral("Exit()")));
}

TEST_F(DialogsTest, OneDialogAtATimeAndButtonsHideBeforeTheirAction) {
    QStringList ran;
    AlertDialog* first = PokerUI::Alert(
        QStringLiteral("first"), [&] { ran << "first yes"; }, [&] { ran << "first no"; });
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->CancelButton().ActiveSelf());
    // The callback looks at dialogAlert() while it runs. Null at that point proves the dialog was
    // already hidden, so an action may open a new dialog without it being closed again.
    AlertDialog* second = PokerUI::Alert(QStringLiteral("second"), [&] {
        ran << (PokerUI::dialogAlert() ? "second yes while shown" : "second yes after hide");
    });
    // The replaced dialog is read before Settle, which flushes deletions and may leave this
    // pointer dangling.
    EXPECT_FALSE(first->IsShown()) << "the new dialog replaces the old one";
    EXPECT_FALSE(second->CancelButton().ActiveSelf()) << "one button only";
    EXPECT_EQ(PokerUI::dialogAlert(), second);
    Settle();
    Tap(second->YesButton().Item());
    EXPECT_THAT(ran, ElementsAre("second yes after hide"));
    // Tapped again before Settle, while the button still exists on its way out; the action must
    // not run twice.
    Tap(second->YesButton().Item());
    EXPECT_EQ(ran.size(), 1) << "a hidden dialog takes no second tap";
    Settle();
    EXPECT_EQ(PokerUI::dialogAlert(), nullptr);
}

TEST_F(DialogsTest, AlertSlidesInFromTheLeftAndOutToTheRight) {
    AlertDialog* dialog = PokerUI::Alert(QStringLiteral("x"));
    const View panel = dialog->Root().Find(QStringLiteral("Panel"));
    // The panel starts one canvas width, 750 units, to the left. The slide takes 12 frames, so
    // after six it is half way, at -375, and leaving takes another 12 to reach 750.
    EXPECT_EQ(panel.AnchoredPosition(), QPointF(-750, 0));
    StepFrames(6);
    EXPECT_NEAR(panel.AnchoredPosition().x(), -375, 1e-6);
    StepFrames(6);
    EXPECT_EQ(panel.AnchoredPosition(), QPointF(0, 0));
    PokerUI::HideDialog();
    StepFrames(12);
    EXPECT_EQ(panel.AnchoredPosition(), QPointF(750, 0));
    FlushDeletes();
    EXPECT_FALSE(panel.IsValid()) << "the dialog is destroyed after it left";
}

TEST_F(DialogsTest, DisAlertNeedsASessionAndClosesItAtOnce) {
    // Without an open session nothing is shown and the result is null, so callers have to check
    // it.
    EXPECT_EQ(PokerUI::DisAlert(QStringLiteral("您已被房主踢出牌局")), nullptr);
    EXPECT_EQ(PokerUI::dialogAlert(), nullptr);

    OpenSession();
    socket->Connect();
    AlertDialog* dialog = PokerUI::ConflictAlert();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Text(), QStringLiteral("登录已过期，请重新登录"));
    // The connection is closed as soon as the alert appears, before the user answers. Tapping Yes
    // then only starts the close sequence that ends in Exit().
    EXPECT_TRUE(Connect::Shared().IsClosed());
    Settle();
    Tap(dialog->YesButton().Item());
    scheduler.Advance(External::kCloseSequenceMs);
    EXPECT_TRUE(commands.contains(QStringLiteral("Exit()")));
}

TEST_F(DialogsTest, PayForOpensThePaymentThenClosesAndRunsTheFollowUp) {
    QStringList order;
    // The follow-up records whether the dialog was still current when it ran. Cancelling must
    // neither send the payment command nor run it.
    _::PayFor([&] { order << (PokerUI::dialogAlert() ? "cb while shown" : "cb"); });
    AlertDialog* dialog = PokerUI::dialogAlert();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Text(), QStringLiteral("金币不足，请购买"));
    Settle();
    Tap(dialog->CancelButton().Item());
    EXPECT_TRUE(order.isEmpty());
    EXPECT_FALSE(commands.contains(QStringLiteral("PayFor()")));

    // The cancelled dialog is used up, so the question has to be asked again before Yes can be
    // tried.
    _::PayFor([&] { order << (PokerUI::dialogAlert() ? "cb while shown" : "cb"); });
    Settle();
    Tap(PokerUI::dialogAlert()->YesButton().Item());
    EXPECT_TRUE(commands.contains(QStringLiteral("PayFor()")));
    EXPECT_THAT(order, ElementsAre("cb"));
}

TEST_F(DialogsTest, StackedModalsShowTheVoiceButtonOnlyAfterTheLastForASeatedUser) {
    SeatMe(3);
    ModalHelper* a = ModalHelper::Create();
    ModalHelper* b = ModalHelper::Create();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    a->Show(stage->DialogCanvas(), {});
    b->Show(stage->DialogCanvas(), {});
    EXPECT_EQ(ModalHelper::ModalCount(), 2);
    // Each modal shown hides the button anew, so two of them send the command twice.
    EXPECT_THAT(Voice(commands), ElementsAre("VoiceIconToggle(false)", "VoiceIconToggle(false)"));
    commands.clear();
    // Closing one of two modals sends nothing, since one is still open. Only when the count falls
    // to zero does the button come back.
    a->Despawn();
    EXPECT_TRUE(Voice(commands).isEmpty());
    // A request to show the button is turned into a hide while a modal is open, so callers need
    // not check for modals themselves.
    ModalHelper::VoiceToggle(true);
    EXPECT_THAT(Voice(commands), ElementsAre("VoiceIconToggle(false)")) << "hidden while a modal is open";
    commands.clear();
    b->Despawn();
    EXPECT_THAT(Voice(commands), ElementsAre("VoiceIconToggle(true)"));
    EXPECT_FALSE(ModalHelper::HasModal());
}

TEST_F(DialogsTest, TheVoiceButtonStaysHiddenForSpectatorsAndTalkLimits) {
    // The first modal closes with nobody seated, the second after seating but with the talk limit
    // on. Neither may send a voice command, not even one that hides the button.
    ModalHelper::Create()->Despawn();
    SeatMe(0);
    data._talkLimit.Set(true);
    ModalHelper::Create()->Despawn();
    EXPECT_TRUE(Voice(commands).isEmpty());
}

TEST_F(DialogsTest, AModalLayerFillsItsParentAndTakesTaps) {
    int taps = 0;
    ModalHelper* modal = ModalHelper::Create();
    modal->Show(
        stage->DialogCanvas(), [&] { ++taps; }, QColor(0, 0, 0, 153));
    EXPECT_EQ(modal->Root().Size(), QSizeF(750, 1334));
    EXPECT_EQ(Image(modal->Root().Item()).Color(), QColor(0, 0, 0, 153));
    Tap(modal->Root().Item());
    EXPECT_EQ(taps, 1);
}

TEST_F(DialogsTest, TheSessionsNoticesShowOnScreen) {
    UserNotice notice;
    notice.Toast(QStringLiteral("联盟额度不足"), 2);
    ASSERT_EQ(ToastCount(), 1);
    EXPECT_EQ(ToastText(0).PlainText(), QStringLiteral("联盟额度不足"));
    EXPECT_FALSE(notice.MatchResultOpen());
    // MatchResultOpen depends on a view being spawned under this name, not on its class, so a
    // plain modal is enough to test it.
    ObjectsPool::RegisterTemplate({QStringLiteral("MatchWinner"), [](QObject* owner) {
                                       return std::make_unique<ModalHelper>(owner); // any pooled view will do
                                   }});
    PooledView* winner = PoolMan::Spawn(QStringLiteral("MatchWinner"), stage->DialogCanvas());
    EXPECT_TRUE(notice.MatchResultOpen());
    PoolMan::Despawn(winner);
    EXPECT_FALSE(notice.MatchResultOpen());
}

// A screen reader hears a toast the moment it comes, and a question with its buttons.
TEST_F(DialogsTest, AScreenReaderHearsToastsAndQuestions) {
    PokerUI::Toast(QStringLiteral("筹码量带入成功"));
    QQuickItem* toast = stage->ToastStack().Child(0).Item();
    // The role and name sit on the toast's root item, not on the text inside it.
    EXPECT_EQ(Accessibility::Role(toast), QAccessible::AlertMessage);
    EXPECT_EQ(Accessibility::Name(toast), QStringLiteral("筹码量带入成功"));

    AlertDialog* dialog = PokerUI::Alert(
        QStringLiteral("确定站起吗？"), [] {}, [] {});
    ASSERT_NE(dialog, nullptr);
    const View panel = dialog->Root().Find(QStringLiteral("Panel"));
    EXPECT_EQ(Accessibility::Role(panel.Item()), QAccessible::Dialog);
    EXPECT_EQ(Accessibility::Name(panel.Item()), QStringLiteral("确定站起吗？"));
    // The first of each pair is the item's object name in the template, the second the label that
    // is read out. The labels hold Chinese text and so need fromUtf8.
    for (const auto& [button, label] : {std::pair{"Yes", "确定"}, std::pair{"Cancel", "取消"}}) {
        QQuickItem* item = dialog->Root().Find(QString::fromLatin1(button)).Item();
        EXPECT_EQ(Accessibility::Role(item), QAccessible::Button) << button;
        EXPECT_EQ(Accessibility::Name(item), QString::fromUtf8(label)) << button;
    }
}

// A pooled panel with its popup behaviour.
class TestPanel : public PooledView {
public:
    explicit TestPanel(QObject* owner) {
        Load(UiTestEnv::Fixture(QStringLiteral("Panel.qml")), NameTable(QStringLiteral("Panel")), nullptr, owner);
    }
    // Member initialisers run before the constructor's body, so the popup receives a panel whose
    // template is not loaded yet.
    DOPopup popup{*this};
};

class PopupTest : public DialogsTest {
protected:
    PopupTest() {
        ObjectsPool::RegisterTemplate(
            {QStringLiteral("TestPanel"), [](QObject* owner) { return std::make_unique<TestPanel>(owner); }});
    }
    // Panels are spawned on the UI canvas; it is the popup's Show that moves them to the dialog
    // canvas.
    TestPanel* Take() { return PoolMan::Spawn<TestPanel>(QStringLiteral("TestPanel"), stage->UICanvas()); }
};

TEST_F(PopupTest, ShowSlidesThePanelOverAModalOnTheDialogLayer) {
    TestPanel* panel = Take();
    panel->popup.Show();
    EXPECT_EQ(panel->Root().Parent(), stage->DialogCanvas());
    ASSERT_NE(panel->popup.modalHelper, nullptr);
    // The modal sits directly beneath its panel: it covers what is below, while the panel itself
    // can still be tapped.
    EXPECT_EQ(panel->popup.modalHelper->Root().SiblingIndex() + 1, panel->Root().SiblingIndex());
    EXPECT_EQ(panel->Root().AnchoredPosition(), QPointF(0, 300)) << "Up2Down starts one height above";
    StepFrames(9);
    EXPECT_EQ(panel->Root().AnchoredPosition(), QPointF(0, 0));
    EXPECT_EQ(DOPopup::instance(), &panel->popup);
}

// A panel shown is a dialog named by its heading, unless its class named it.
TEST_F(PopupTest, APanelShownIsADialogNamedByItsHeading) {
    TestPanel* panel = Take();
    Text(panel->Root().Find(QStringLiteral("Title")).Item()).SetText(QStringLiteral("牌局设置"));
    panel->popup.Show();
    EXPECT_EQ(Accessibility::Role(panel->Root().Item()), QAccessible::Dialog);
    EXPECT_EQ(Accessibility::Name(panel->Root().Item()), QStringLiteral("牌局设置"));
    // The first panel is closed and given time to leave before another is taken from the same
    // pool.
    panel->popup.Close();
    StepFrames(30);

    TestPanel* named = Take();
    // A name set before Show takes precedence; the heading is used only when there is none.
    Accessibility::SetName(named->Root(), QStringLiteral("带入筹码"));
    named->popup.Show();
    EXPECT_EQ(Accessibility::Name(named->Root().Item()), QStringLiteral("带入筹码"));
}

TEST_F(PopupTest, ClosingTwiceRunsTheExitOnceAndReturnsThePanelToItsPool) {
    TestPanel* panel = Take();
    panel->popup.Animate = AnimType::Left2Right;
    panel->popup.Show();
    StepFrames(9);
    panel->popup.Close();
    EXPECT_FALSE(ModalHelper::HasModal()) << "the modal layer goes first";
    StepFrames(4);
    // Taken after 4 frames of the exit. A second Close that started the slide over would bring the
    // panel back towards 0, so x must go on falling.
    const QPointF midway = panel->Root().AnchoredPosition();
    panel->popup.Close();
    StepFrames(1);
    EXPECT_LT(panel->Root().AnchoredPosition().x(), midway.x()) << "the one exit goes on";
    EXPECT_TRUE(PoolMan::IsSpawned(panel));
    StepFrames(10);
    // The panel is returned to its pool and not deleted, so its last position can still be read.
    // It left by the side it came from.
    EXPECT_EQ(panel->Root().AnchoredPosition(), QPointF(-400, 0));
    EXPECT_FALSE(PoolMan::IsSpawned(panel));
    EXPECT_EQ(DOPopup::instance(), nullptr);
}

TEST_F(PopupTest, TappingTheModalOfAPanelNotClosedByTapsOnlyRunsTheAction) {
    TestPanel* panel = Take();
    int taps = 0;
    // The final false keeps the panel open when its modal is tapped; the callback runs all the
    // same.
    panel->popup.Show([&] { ++taps; }, true, true, false);
    Settle();
    Tap(panel->popup.modalHelper->Root().Item());
    Settle();
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(panel->popup.hasShow);
    EXPECT_TRUE(ModalHelper::HasModal());

    // Changed after Show and effective on the next tap, so the flag is read when the tap comes and
    // not stored with the handler.
    panel->popup.closeOnClick = true;
    Tap(panel->popup.modalHelper->Root().Item());
    Settle();
    EXPECT_EQ(taps, 2);
    EXPECT_FALSE(PoolMan::IsSpawned(panel));
}

TEST_F(PopupTest, ASingletonReplacesTheOneShownAndItsModal) {
    TestPanel* a = Take();
    TestPanel* b = Take();
    a->popup.Show();
    b->popup.Show();
    // The first popup's modal and hasShow go at once, but its panel is still sliding out. It
    // counts as despawned only after Settle.
    EXPECT_EQ(ModalHelper::ModalCount(), 1);
    EXPECT_FALSE(a->popup.hasShow);
    EXPECT_EQ(DOPopup::instance(), &b->popup);
    Settle();
    EXPECT_FALSE(PoolMan::IsSpawned(a));
    EXPECT_TRUE(PoolMan::IsSpawned(b));
}

TEST_F(PopupTest, PopupPopsInWithFadeAndScaleAndAConfiguredModalColour) {
    TestPanel* panel = Take();
    panel->popup.Animate = AnimType::Popup;
    panel->popup.ShowModal(QColor(0, 0, 0, 153));
    EXPECT_EQ(Image(panel->popup.modalHelper->Root().Item()).Color(), QColor(0, 0, 0, 153));
    EXPECT_DOUBLE_EQ(panel->Root().Alpha(), 0);
    // The fade and the scaling take 12 frames, so six give an alpha of 0.5 and a scale of 0.9.
    // Closing takes 12 more and ends at alpha 0, after which the panel is back in its pool.
    StepFrames(6);
    EXPECT_NEAR(panel->Root().Alpha(), 0.5, 1e-6);
    EXPECT_NEAR(panel->Root().Scale().x(), 0.9, 1e-6);
    StepFrames(6);
    EXPECT_EQ(panel->Root().Scale(), QPointF(1, 1));
    panel->popup.Close();
    StepFrames(12);
    EXPECT_DOUBLE_EQ(panel->Root().Alpha(), 0);
    EXPECT_FALSE(PoolMan::IsSpawned(panel));
}

TEST_F(PopupTest, APanelSizedByItsContentWaitsTwoFramesParked) {
    TestPanel* panel = Take();
    panel->popup.fitsContent = true;
    panel->popup.Show();
    // A panel sized by its content has no final height at first. It waits far off the canvas for
    // two frames, and only then is the start of the slide, 300 above, worked out; the usual nine
    // frames follow.
    EXPECT_EQ(panel->Root().AnchoredPosition(), QPointF(-3000, 0));
    StepFrames(2);
    EXPECT_EQ(panel->Root().AnchoredPosition(), QPointF(0, 300));
    StepFrames(9);
    EXPECT_EQ(panel->Root().AnchoredPosition(), QPointF(0, 0));
}

} // namespace
} // namespace brivane::test
