/*
 * Drives the panel where a player brings chips to the table, from showing it to the server's
 * answer. Room data set before Show() fills the labels, the slider and the club list; TakeCoin()
 * then sends one "takecoin" request, and the answer code decides between closing, a toast and the
 * purchase dialog. Time and network are simulated: clock.Advance() runs animations and time-outs,
 * and the test socket supplies the answers. The panel is pooled, so a test that shows it twice
 * must wait for the first exit to finish, and what the first showing left behind matters.
 */
#include "betting/Supplement.h"
#include "BettingWorld.h"
#include "net/Version.h"
#include "ui/dialogs/ModalHelper.h"
#include "ui/toolkit/Accessibility.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Slider.h"
#include "ui/toolkit/Text.h"
#include "ui/toolkit/Toggle.h"

#include <QJsonArray>

using namespace brivane;
using namespace brivane::test;

namespace {

// Each test gets a fresh fixture, and changes to data must come before Show(), which is when the
// panel takes its figures.
class SupplementTest : public BettingWorld {
protected:
    // One unit is 100 big blinds, here 100 * 100 = 10000, so multipliers 1 and 4 give a slider
    // from 10000 to 40000. Coins and rake are held in hundredths: 12345600 is 123456, shown as
    // 12.3万, and 250 is shown as 2.5.
    SupplementTest() {
        data.BB = 100;
        data.BankrollMul = {1, 4};
        data.Coins = 12345600;
        data.Rake = 250;
    }

    // The reference stays usable after the panel has closed, because the panel goes back to its
    // pool; Closed() and the reshow tests rely on this.
    Supplement& Show() {
        Supplement* panel = Supplement::Spawn();
        EXPECT_NE(panel, nullptr);
        panel->Popup().Show();
        return *panel;
    }
    static QString T(Supplement& s, const char* name) { return ui::Text(s.Root().Find(name).Item()).PlainText(); }
    static ui::Slider Slider(Supplement& s) { return ui::Slider(s.Root().Find("slider").Item()); }
    // Inactive toggles are skipped, so the result holds what the player can choose from, in list
    // order.
    static std::vector<ui::Toggle> Clubs(Supplement& s) {
        std::vector<ui::Toggle> clubs;
        for (QQuickItem* item : ui::NameTable::FindAll(s.Root().Item(), "ClubToggle"))
            if (ui::View(item).ActiveSelf())
                clubs.emplace_back(item);
        return clubs;
    }
    /// Waits for the exit animation: true when the panel went back to its pool.
    bool Closed(Supplement& s) {
        // This moves the test clock by 500 ms on every call, which counts towards any time-out or
        // toast that is still running.
        clock.Advance(500);
        return !s.IsSpawned();
    }
    QJsonObject TakeCoinArgs() const { return LastCall().value("args").toObject(); }
};

TEST_F(SupplementTest, ShowsTheRoomsFiguresAndTheSliderOfWholeUnits) {
    Supplement& s = Show();
    EXPECT_EQ(T(s, "Coins"), QString::fromUtf8("12.3万"));
    EXPECT_EQ(T(s, "Blind"), "50/100");
    EXPECT_EQ(T(s, "Pay"), "2.5");
    EXPECT_DOUBLE_EQ(Slider(s).Min(), 10000);
    EXPECT_DOUBLE_EQ(Slider(s).Max(), 40000);
    EXPECT_DOUBLE_EQ(Slider(s).Value(), 10000);
    EXPECT_EQ(T(s, "Score"), "10000");

    // 15000 lies halfway between one and two units and snaps up to 20000. The label must follow
    // the snapped value and not the one that was set.
    Slider(s).SetValue(15000); // as a drag would: the handler snaps it
    EXPECT_DOUBLE_EQ(Slider(s).Value(), 20000);
    EXPECT_EQ(T(s, "Score"), "20000");
}

// A screen reader hears the sheet with its range, the amount on the slider, and the buttons
// by their labels.
TEST_F(SupplementTest, AScreenReaderHearsTheRangeAndTheAmount) {
    Supplement& s = Show();
    Slider(s).SetValue(15000);
    // A null name selects the root of the panel, which carries the dialog role and speaks the
    // range.
    const auto said = [&s](const char* name) {
        QQuickItem* item = name ? s.Root().Find(name).Item() : s.Root().Item();
        return std::pair{ui::Accessibility::Role(item), ui::Accessibility::Name(item)};
    };
    EXPECT_EQ(said(nullptr), std::pair(QAccessible::Dialog, QStringLiteral("带入筹码，10000到40000")));
    EXPECT_EQ(said("slider"), std::pair(QAccessible::Slider, QStringLiteral("带入 20000")));
    EXPECT_EQ(said("Confirm"), std::pair(QAccessible::Button, QStringLiteral("确定")));
    EXPECT_EQ(said("Cancel"), std::pair(QAccessible::Button, QStringLiteral("取消")));
}

// With a bankroll of 40000 the player already holds the largest amount, four units of 10000, so
// there is no range to offer. Range() returns false and leaves the slider alone, which is why the
// 30000 from the first showing is still there.
TEST_F(SupplementTest, ABankrollAtTheTopLeavesTheSliderAsItWas) {
    Supplement& first = Show();
    Slider(first).SetValue(30000);
    first.Close();
    // The exit must have finished before the next Show(), or the panel would not be back in the
    // pool to be handed out again.
    ASSERT_TRUE(Closed(first));

    data.Bankroll.Set(40000);
    Supplement& again = Show();
    EXPECT_EQ(&again, &first); // the pooled panel
    EXPECT_FALSE(again.Range());
    EXPECT_DOUBLE_EQ(Slider(again).Value(), 30000);
    EXPECT_DOUBLE_EQ(Slider(again).Max(), 40000);
    again.TakeCoin();
    EXPECT_TRUE(Calls().isEmpty()); // nothing can be bought, and the player is told why
    EXPECT_EQ(Toasts(), QStringList{Supplement::AtTheTop});
    EXPECT_TRUE(again.IsSpawned());
}

TEST_F(SupplementTest, SendsTheChosenUnitsWithoutAClubWhenNoneIsAllowed) {
    Supplement& s = Show();
    EXPECT_FALSE(s.Root().Find("ClubTitle").ActiveSelf());
    Slider(s).SetValue(20000);
    s.TakeCoin();
    // requesting is still set from the first call, so this one sends nothing. Without that guard a
    // double tap would buy chips twice.
    s.TakeCoin(); // ignored while the first is in flight
    EXPECT_EQ(Calls(), QStringList{"takecoin"});
    // The amount travels as units, 20000 / 10000 = 2. The comparison covers the whole object, so a
    // club_id key, even an empty one, would fail it.
    EXPECT_EQ(TakeCoinArgs(), (QJsonObject{{"multiple", 2.0}, {"ver", AppVersion()}}));
    socket->AnswerLast(0);
    EXPECT_FALSE(s.requesting);
    EXPECT_TRUE(Closed(s));
}

TEST_F(SupplementTest, ATimeOutKeepsThePanelAndTheButtonWorksAgain) {
    Supplement& s = Show();
    s.TakeCoin();
    // After 5000 ms without an answer the request is given up. The panel stays open and requesting
    // is cleared, otherwise the button would remain dead.
    clock.Advance(5000);
    EXPECT_FALSE(s.requesting);
    EXPECT_TRUE(s.IsSpawned());
    s.TakeCoin();
    EXPECT_EQ(Calls(), (QStringList{"takecoin", "takecoin"}));

    // The second request has to time out first; while it is in flight the next TakeCoin() would be
    // ignored and the refused send would not be reached.
    clock.Advance(5000);
    socket->Drop(); // a refused send: the same
    s.TakeCoin();
    EXPECT_EQ(Calls().size(), 2);
    EXPECT_FALSE(s.requesting);
    EXPECT_TRUE(s.IsSpawned());
}

// The toast has to outlive the panel: it is up while the panel closes and gone 2000 ms later.
TEST_F(SupplementTest, NoCreditToastsAndCloses) {
    Supplement& s = Show();
    s.TakeCoin();
    socket->AnswerLast(Supplement::ErrNoCredit);
    EXPECT_EQ(Toasts(), QStringList{QString::fromUtf8("联盟额度不足")});
    EXPECT_TRUE(Closed(s));
    clock.Advance(2000);
    EXPECT_TRUE(Toasts().isEmpty());
}

// The panel closes first and the dialog takes over. Nothing is asked for until the player accepts;
// then the purchase command goes out and a TakeCoin event with empty data asks for chips again.
TEST_F(SupplementTest, NoCoinsOffersThePurchaseAndThenAsksForChipsAgain) {
    int asked = 0;
    auto d = bus.TakeCoin.Subscribe([&](const RxData& e) {
        ++asked;
        EXPECT_TRUE(e.Data.isEmpty());
    });
    Supplement& s = Show();
    s.TakeCoin();
    socket->AnswerLast(Supplement::ErrNoCoins);
    EXPECT_TRUE(Closed(s));
    EXPECT_EQ(DialogText(), QString::fromUtf8("金币不足，请购买"));
    EXPECT_EQ(asked, 0);
    AnswerDialog(true);
    EXPECT_TRUE(Commands().contains("payFor[]"));
    EXPECT_EQ(asked, 1);
}

// 1999 stands for a code without handling of its own: the panel closes with neither a toast nor a
// dialog.
TEST_F(SupplementTest, OtherErrorsCloseWithoutAMessage) {
    Supplement& s = Show();
    s.TakeCoin();
    socket->AnswerLast(1999);
    EXPECT_TRUE(Closed(s));
    EXPECT_TRUE(Toasts().isEmpty());
    EXPECT_TRUE(DialogText().isEmpty());
}

// The toggle whose _id equals data.ClubID starts on, and aimClubID follows it.
TEST_F(SupplementTest, TheClubTheUserCameFromStartsChosen) {
    data.AllowClubs =
        QJsonArray{QJsonObject{{"_id", "c1"}, {"name", "一号"}}, QJsonObject{{"_id", "c2"}, {"name", "二号"}},
                   QJsonObject{{"_id", "c3"}, {"name", "三号"}}};
    data.ClubID = "c2";
    Supplement& s = Show();
    EXPECT_TRUE(s.Root().Find("ClubTitle").ActiveSelf());
    EXPECT_EQ(s.Root().Find("ClubListGo").Size(), QSizeF(704, 166));
    const auto clubs = Clubs(s);
    ASSERT_EQ(clubs.size(), 3u);
    EXPECT_EQ(clubs[1].Property("text").toString(), QString::fromUtf8("二号"));
    EXPECT_FALSE(clubs[0].IsOn());
    EXPECT_TRUE(clubs[1].IsOn());
    EXPECT_EQ(s.aimClubID, "c2");

    // The toggles exclude each other: switching the third on switches the second off, and the
    // request carries the club chosen last.
    clubs[2].SetOn(true);
    EXPECT_FALSE(clubs[1].IsOn());
    s.TakeCoin();
    EXPECT_EQ(TakeCoinArgs().value("club_id"), "c3");
}

// A name comes from outside the client and may contain markup. Qt Quick's automatic text format
// would draw it as rich text and load the image, so the label must use the plain format and keep
// the string unchanged.
TEST_F(SupplementTest, ClubNamesAreShownAsPlainText) {
    const QString markup = QStringLiteral("<img src=\"http://127.0.0.1:9/x.png\"><b>俱乐部</b>");
    data.AllowClubs = QJsonArray{QJsonObject{{"_id", "c1"}, {"name", markup}}};
    Supplement& s = Show();
    const auto clubs = Clubs(s);
    ASSERT_EQ(clubs.size(), 1u);
    const auto* label = clubs[0].Property("contentItem").value<QQuickItem*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->property("textFormat").toInt(), 0) << "Text.PlainText";
    EXPECT_EQ(label->property("text").toString(), markup);
}

// With a single club there is nothing to choose, so it starts on even though ClubID was not set.
TEST_F(SupplementTest, AnOnlyClubStartsChosenAndAReshowRebuildsTheList) {
    data.AllowClubs = QJsonArray{QJsonObject{{"_id", "c9"}, {"name", "九号"}}};
    Supplement& s = Show();
    ASSERT_EQ(Clubs(s).size(), 1u);
    EXPECT_EQ(s.aimClubID, "c9");
    s.Close();
    ASSERT_TRUE(Closed(s));
    FlushDeletes();

    data.AllowClubs = QJsonArray{};
    Supplement& again = Show();
    EXPECT_TRUE(Clubs(again).empty());
    // The choice of the earlier showing must not survive in the pooled panel, or c9 would be sent
    // for a room that allows no club.
    EXPECT_TRUE(again.aimClubID.isEmpty());
    EXPECT_FALSE(again.Root().Find("ClubListGo").ActiveSelf());
}

// The push reaches every seat, so the uid decides. Closed() is called after the foreign unseat
// too, to let any exit animation run out before the panel is judged open; the modal count then
// shows that nothing is left blocking the table.
TEST_F(SupplementTest, TheLocalUsersUnseatClosesThePanel) {
    Supplement& s = Show();
    Push("unseat", R"({"uid":"someone"})");
    EXPECT_TRUE(s.IsSpawned());
    EXPECT_FALSE(Closed(s));
    Push("unseat", R"({"uid":"me"})");
    EXPECT_TRUE(Closed(s));
    EXPECT_EQ(ModalHelper::ModalCount(), 0);
}

} // namespace
