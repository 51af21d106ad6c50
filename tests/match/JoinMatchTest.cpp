#include "match/JoinMatch.h"
#include "match/MatchPlugin.h"
#include "navigation/UIManager.h"
#include "table/TableFixture.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/dialogs/PokerUI.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/NameTable.h"

#include <QCoreApplication>

using namespace brivane;
using namespace brivane::test;

namespace {

// The entry dialog as the page manager opens it on the server's "takecoin" at a tournament
// table.
class JoinMatchTest : public TableFixture {
protected:
    JoinMatchTest() {
        MatchPlugin::Fill(plugins);
        Connected();
        Enter(6, {}, QJsonObject{{"type", "sng"}, {"name", "1"}, {"options", QJsonObject{{"start_bankroll", 1500}}}});
        MakeTable();
    }
    JoinMatch* Opened() {
        for (QQuickItem* item : ui::NameTable::FindAll(G::DialogCvs().Item(), JoinMatch::PoolName))
            if (auto* p = dynamic_cast<JoinMatch*>(pool.Find(ui::View(item))); p && p->IsSpawned())
                return p;
        return nullptr;
    }
    /// Presses the alert's confirm button once it has slid in.
    void ConfirmAlert() {
        AlertDialog* dialog = PokerUI::dialogAlert();
        ASSERT_NE(dialog, nullptr);
        clock.Advance(500);
        QCoreApplication::processEvents(); // the button row is laid out when the window polishes
        Tap(dialog->YesButton().Item());
    }
    UIManager pages;
};

TEST_F(JoinMatchTest, ShowsTheFeesTheStackAndTheCoinsAndPaysTheFeeShown) {
    Push("takecoin", R"({"coins":1234500})");
    JoinMatch* entry = Opened();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->EntryFee.PlainText(), "200");
    EXPECT_EQ(entry->Charge.PlainText(), "20");
    EXPECT_EQ(entry->InitialScoreboard.PlainText(), QString::fromUtf8("初始筹码量：1500"));
    EXPECT_EQ(entry->Coins.PlainText(), QString::fromUtf8("1.23万"));
    entry->TakeCoin();
    ASSERT_EQ(Calls(), QStringList{"takecoin"});
    EXPECT_EQ(LastCallArgs(), Json(R"({"multiple":200})"));
    socket->AnswerLast(0);
    clock.Advance(500);
    EXPECT_EQ(Opened(), nullptr);
}

TEST_F(JoinMatchTest, AnswersThatRefuseTheEntry) {
    Push("takecoin", R"({"coins":100})");
    Opened()->TakeCoin();
    socket->AnswerLast(JoinMatch::ErrNoCredit);
    EXPECT_EQ(Toasts(), QStringList{QString::fromUtf8("联盟额度不足")});
    clock.Advance(2500);

    // Short of coins: the host's payment page, then a new entry dialog with the coins last known.
    Push("takecoin", R"({"coins":100})");
    Opened()->TakeCoin();
    socket->AnswerLast(JoinMatch::ErrNoCoins);
    clock.Advance(500);
    EXPECT_EQ(Opened(), nullptr);
    EXPECT_EQ(DialogText(), QString::fromUtf8("金币不足，请购买"));
    ConfirmAlert();
    EXPECT_TRUE(Commands().contains("payFor[]"));
    clock.Advance(500);
    JoinMatch* again = Opened();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Coins.PlainText(), "1");
}

// A first-time player meets the guide and the entry dialog together: the guide stays on top
// and its taps never reach the dialog's backdrop (which would close the dialog).
TEST_F(JoinMatchTest, TheFirstRunGuideStaysOverTheEntryDialog) {
    GameSetting::setOpened(false);
    MakeTable();
    Push("takecoin", R"({"coins":1234500})");
    ASSERT_NE(Opened(), nullptr);
    clock.Advance(500);
    const auto guides = ui::NameTable::FindAll(stage->Canvas().Item(), QStringLiteral("NoviceBoot"));
    ASSERT_EQ(guides.size(), 1u);
    const ui::View guide(guides[0]);
    const auto pages = ui::NameTable::FindAll(guides[0], QStringLiteral("Page"));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        Tap(guide.Find(QStringLiteral("Tap")).Item());
        clock.Advance(500);
        EXPECT_NE(Opened(), nullptr) << "after guide tap " << i + 1;
    }
    EXPECT_TRUE(ui::NameTable::FindAll(stage->Canvas().Item(), QStringLiteral("NoviceBoot")).empty());
    EXPECT_NE(Opened(), nullptr) << "the entry dialog is still there to pay";
}

} // namespace
