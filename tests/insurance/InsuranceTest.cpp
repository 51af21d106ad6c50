/*
 * Drives the insurance panel through pushed server events and checks what it shows, which remote
 * calls it sends and when it goes away. An offer comes in as to_insurance for the buyer or
 * show_insurance for a watcher, and later events change, restart or close the panel it opened.
 * Time moves when a test advances the clock: 500 ms covers a slide in or out and 50 ms the
 * throttle on changed outs, so the order of pushes, advances and expectations is part of each
 * test. The buyer's choices are read back from the recorded calls, and closing is checked by
 * looking the panel up again.
 */
#include "insurance/Insurance.h"
#include "InsuranceWorld.h"
#include "insurance/AllInPlayer.h"
#include "ui/card/Card.h"
#include "ui/toolkit/Accessibility.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/NameTable.h"

#include <QJsonArray>

using namespace brivane;
using namespace brivane::test;

namespace {

// Starts each test in the room that InsuranceWorld sets up, with no panel open until an offer is
// pushed.
class InsuranceTest : public InsuranceWorld {
protected:
    /// The panel opened by an offer pushed as `e`.
    Insurance* Opened(const QString& e, const QJsonObject& offer) {
        // The push comes first and the slide is waited out before the lookup, so the countdown of
        // a 15 second offer has already run for half a second when a test gets the panel.
        Push(e, offer);
        clock.Advance(500); // slid in
        return panel();
    }
    /// The open panel, or nullptr.
    Insurance* panel() const {
        // Being found by name under the dialog canvas is not enough: the item must also belong to
        // a pooled Insurance that is still spawned, so a panel handed back to the pool counts as
        // closed.
        for (QQuickItem* item : ui::NameTable::FindAll(G::DialogCvs().Item(), Insurance::PoolName))
            if (auto* p = dynamic_cast<Insurance*>(pool.Find(ui::View(item))); p && p->IsSpawned())
                return p;
        return nullptr;
    }
    static QList<int> Cards(const QJsonObject& args, const char* key) {
        // A missing key reads as an empty array and so gives an empty list; the order of the
        // message is kept, because the tests compare whole lists.
        QList<int> cards;
        for (const QJsonValue& v : args.value(key).toArray())
            cards << v.toInt();
        return cards;
    }
    // The eleven losing outs followed by the tying one, in the order of Offer(); a change to the
    // offer has to be made here too.
    static QList<int> Offered() { return {67, 68, 69, 70, 72, 73, 74, 75, 26, 42, 58, 44}; }
};

TEST_F(InsuranceTest, TheBuyersPanelShowsTheOfferTheOddsAndTheBounds) {
    Push("showcard", R"({"uid":"ann","seat":1,"cards":[77,76]})"); // turned up once all are in
    Insurance* p = Opened("to_insurance", Offer());
    // An ASSERT, since everything below dereferences the panel; a failed EXPECT would carry on
    // into a null pointer.
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(data.InsuranceState.Value());
    EXPECT_EQ(p->Pot.PlainText(), "400");
    EXPECT_EQ(p->CountDown.PlainText(), "14s"); // half a second after the offer
    EXPECT_EQ(p->CardDesc.PlainText(), QString::fromUtf8("一对"));
    EXPECT_EQ(p->AllinTitle.PlainText(), QString::fromUtf8("落后玩家(1)"));
    // Twelve outs at the flop: odds 2, the premium held to a third of the pot.
    EXPECT_EQ(p->Odds.PlainText(), "2");
    // The lower bound is the offer's least payout over the odds, 1 ÷ 2 rounded up to 1. The upper
    // one is the smaller of 400 ÷ 2 = 200 and the flop's third of the pot, 400 ÷ 3 rounded down to
    // 133.
    EXPECT_EQ(p->Bounds().Min, 1);
    EXPECT_EQ(p->Bounds().Max, 133);
    EXPECT_DOUBLE_EQ(p->CASlider.Value(), 1);
    // The slider starts at the lower bound, so the payout shown is 1 × 2 = 2.
    EXPECT_EQ(p->Compensate.PlainText(), "2");
    // Breaking even has to pay back the cost of 200, so at odds 2 the premium is 100. Equal profit
    // is 400 ÷ (2 + 1) = 133.3, rounded up to 134, one more than the bound of 133.
    EXPECT_EQ(p->BreakEventButton.Texts[0].PlainText(), "100");
    EXPECT_EQ(p->EqualButton.Texts[0].PlainText(), "134");
    EXPECT_TRUE(p->BreakEventButton.interactable());
    EXPECT_FALSE(p->EqualButton.interactable()); // 134 is above the most premium
    EXPECT_TRUE(p->BuyButton.interactable());
    EXPECT_TRUE(p->BuyerButtons.ActiveSelf());
    EXPECT_FALSE(p->WatcherText.ActiveSelf());
    EXPECT_TRUE(p->ExitButton.button.ActiveSelf());
    // What a screen reader says of the buyer's choices, with their amounts.
    const auto said = [](const ui::View& view) { return ui::Accessibility::Name(view.Item()); };
    EXPECT_EQ(said(p->ExitButton.button), QString::fromUtf8("不买"));
    EXPECT_EQ(said(p->BreakEventButton.button), QString::fromUtf8("保本 100"));
    EXPECT_EQ(said(p->EqualButton.button), QString::fromUtf8("等利 134"));
    EXPECT_EQ(said(p->CASlider), QString::fromUtf8("保额 1"));
    EXPECT_EQ(said(p->BuyButton.button), QString::fromUtf8("购买 1"));
    // The first list holds the outs that lose and the second the one that ties; each counts its
    // own selection, so the totals are 11 and 1 and not 12.
    EXPECT_EQ(p->insuranceOutsList[0]->SelectedText.PlainText(), "11");
    EXPECT_EQ(p->insuranceOutsList[0]->TotalText.PlainText(), "/ 11");
    EXPECT_EQ(p->insuranceOutsList[1]->TotalText.PlainText(), "/ 1");
    EXPECT_EQ(p->SelectedOuts(), Offered());
    // The board, the buyer's hand and its name; the trailing player's row with its badge.
    EXPECT_TRUE(p->PublicCardContainers[2]->CardInstance()->Root().ActiveSelf());
    // A flop has three board cards, so the third place shows its card and the fourth stays hidden.
    EXPECT_FALSE(p->PublicCardContainers[3]->CardInstance()->Root().ActiveSelf());
    EXPECT_EQ(p->MyCardContainers[0]->CardInstance()->Index(), Card::CardIndex(78));
    EXPECT_FALSE(p->MyCardContainers[2]->Place().ActiveSelf());
    auto rows = ui::NameTable::FindAll(p->AllinPlayersParent.Item(), AllInPlayer::PoolName);
    ASSERT_EQ(rows.size(), 1u);
    auto* row = dynamic_cast<AllInPlayer*>(pool.Find(ui::View(rows[0])));
    EXPECT_EQ(row->Kind.PlainText(), QString::fromUtf8("11张"));
    EXPECT_EQ(row->CardContainers[1]->CardInstance()->Index(), Card::CardIndex(76));
    EXPECT_FALSE(row->CardContainers[2]->Place().ActiveSelf()); // two hole cards outside Omaha
    EXPECT_EQ(row->WinRateText.PlainText(), "25%");
    EXPECT_TRUE(row->WinRateBadge.ActiveSelf());
    EXPECT_EQ(row->WinRateBadge.Property("color").value<QColor>(), AllInPlayer::kOther); // 75 leads
}

TEST_F(InsuranceTest, ChangingTheOutsIsReportedOnceAfterTheThrottleAndTheLastOutStays) {
    Insurance* p = Opened("to_insurance", Offer());
    ASSERT_NE(p, nullptr);
    // Moving the premium by a button is reported at once, without the throttle, which makes this
    // the first of the two calls counted below.
    p->OnBEButtonClick();
    ASSERT_EQ(CallsOf("rsyncinsurance").size(), 1);
    EXPECT_EQ(CallsOf("rsyncinsurance")[0].value("CASlidernum").toInt(), 100);
    InsuranceOuts& lose = *p->insuranceOutsList[0];
    // Two changes inside one throttle window must end in a single report: nothing is sent at 49
    // ms, and at 50 ms one call carries both, leaving 12 - 2 = 10 outs.
    lose.ToggleOf(67).SetOn(false);
    lose.ToggleOf(68).SetOn(false);
    clock.Advance(49);
    EXPECT_EQ(CallsOf("rsyncinsurance").size(), 1);
    clock.Advance(1);
    ASSERT_EQ(CallsOf("rsyncinsurance").size(), 2);
    const QJsonObject sync = CallsOf("rsyncinsurance")[1];
    EXPECT_EQ(sync.value("selectedChange").toInt(), 1);
    EXPECT_EQ(sync.value("closeflag").toInt(), 0);
    EXPECT_EQ(Cards(sync, "selectedOuts").size(), 10);
    EXPECT_EQ(p->Odds.PlainText(), "2.5");
    // The premium keeps its compensation: ceil(100 × 2.5) ÷ 2.5.
    EXPECT_EQ(sync.value("CASlidernum").toInt(), 100);
    // Two of the eleven are off, which also takes the select-all mark away.
    EXPECT_EQ(lose.SelectedText.PlainText(), "9");
    EXPECT_FALSE(lose.CheckAll().IsOn());

    // Select-all off in both lists: one out stays insured.
    lose.checkAllToggle.SetOn(false);
    lose.OnSLButtonClick();
    InsuranceOuts& tie = *p->insuranceOutsList[1];
    // With the losing list emptied, 44 is the last out of both lists together, so switching it off
    // is undone and the count stays at 1.
    tie.ToggleOf(44).SetOn(false);
    EXPECT_EQ(p->SelectedCount(), 1);
    EXPECT_TRUE(tie.ToggleOf(44).IsOn());
    clock.Advance(50);
    // The odds follow after the throttle as well: a single insured out pays 30.
    EXPECT_EQ(p->Odds.PlainText(), "30");
}

TEST_F(InsuranceTest, BuyingSendsTheOutsAndPremiumThenClosesEveryWatchersPanel) {
    Insurance* p = Opened("to_insurance", Offer());
    ASSERT_NE(p, nullptr);
    p->CASlider.SetValue(57);
    p->Buy();
    // Just the last two calls are compared, since moving the slider may have sent reports of its
    // own before. The purchase goes out first and the closing state for the watchers after it.
    EXPECT_EQ(Calls().mid(Calls().size() - 2), (QStringList{"insurance", "rsyncinsurance"}));
    const QJsonObject bought = CallsOf("insurance").value(0);
    EXPECT_EQ(bought.value("amount").toInt(), 57);
    EXPECT_EQ(Cards(bought, "outs"), Offered());
    EXPECT_EQ(CallsOf("rsyncinsurance").last().value("closeflag").toInt(), 1);
    clock.Advance(500);
    EXPECT_EQ(panel(), nullptr);

    // A watcher's panel follows the buyer, then closes on the buyer's last state.
    QJsonObject watched = Offer();
    // The offer now names the other player as the buyer, so this client is a watcher and gets the
    // panel with the slider disabled.
    watched.insert("uid", "ann");
    Insurance* w = Opened("show_insurance", watched);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->BuyerButtons.ActiveSelf());
    EXPECT_TRUE(w->WatcherText.ActiveSelf());
    EXPECT_FALSE(w->CASlider.Property("enabled").toBool());
    // Taken before the buyer's states arrive, so that a call sent in answer to one of them would
    // show in the comparison at the end.
    const int sent = int(socket->rpcs.size());
    // The list replaces the whole selection, and without a change of outs the slider moves to 20
    // at once.
    Push("rsync_insurance", R"({"selectedOuts":[67,99],"CASlidernum":20,"closeflag":0,"selectedChange":0})");
    EXPECT_EQ(w->SelectedOuts(), QList<int>{67}); // 99 was not offered
    EXPECT_DOUBLE_EQ(w->CASlider.Value(), 20);
    // This form names the outs that are off, so the rest come back on: 12 - 1 = 11, although just
    // one was selected before.
    Push("rsync_insurance", R"({"isoff":[67],"CASlidernum":30,"closeflag":0,"selectedChange":1})");
    EXPECT_EQ(w->SelectedOuts().size(), 11);
    EXPECT_DOUBLE_EQ(w->CASlider.Value(), 20); // a change of outs moves the slider after the throttle
    clock.Advance(50);
    EXPECT_DOUBLE_EQ(w->CASlider.Value(), 30);
    // The flag alone is enough to close; the message needs neither outs nor a premium.
    Push("rsync_insurance", R"({"closeflag":1})");
    clock.Advance(500);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(socket->rpcs.size(), sent); // watchers send nothing
}

TEST_F(InsuranceTest, MustBuyLeavesNoWayOutAndNoChoiceOfOuts) {
    QJsonObject offer = Offer();
    offer.insert("must_buy", 2);
    Insurance* p = Opened("to_insurance", offer);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->ExitButton.button.ActiveSelf());
    EXPECT_FALSE(p->insuranceOutsList[0]->CheckAll().ActiveSelf());
    EXPECT_FALSE(p->insuranceOutsList[0]->ToggleOf(67).Property("enabled").toBool());
    // The handler is called directly, past the hidden box, and all 11 + 1 outs must still be
    // selected.
    p->insuranceOutsList[0]->OnSLButtonClick();
    EXPECT_EQ(p->SelectedCount(), 12);
}

TEST_F(InsuranceTest, TheCountdownClosesThePanelAndInsuranceTimeRestartsIt) {
    Insurance* p = Opened("to_insurance", Offer());
    ASSERT_NE(p, nullptr);
    // With the 500 ms of the slide this makes 5 seconds, so 15 - 5 = 10 are left.
    clock.Advance(4500);
    EXPECT_EQ(p->CountDown.PlainText(), "10s");
    p->OnBTButton();
    EXPECT_EQ(CallsOf("moretime").value(0), (QJsonObject{{"type", 111}}));
    EXPECT_FALSE(p->BuyTime.ActiveSelf());
    Push("moretime", R"({"type":112,"uid":"ann","total":30})"); // a betting turn's time
    EXPECT_EQ(p->CountDown.PlainText(), "10s");
    // The total replaces the time left and is not added to it: 10 seconds remained and the panel
    // shows 20, not 30.
    Push("moretime", R"({"type":111,"uid":"me","total":20})");
    EXPECT_EQ(p->CountDown.PlainText(), "20s");
    // One tenth of a second before the end the panel is still the same one; the next step adds
    // that tenth and the slide out.
    clock.Advance(19900);
    EXPECT_EQ(panel(), p);
    clock.Advance(100 + 500);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_TRUE(CallsOf("noinsurance").isEmpty()); // the server decides on a time-out
}

TEST_F(InsuranceTest, ALookClosesThePanelAndAnOfferWithoutChancesHasNoBadges) {
    QJsonObject offer = Offer();
    // Without this key the trailing player's row must hide its badge, even though outs_count still
    // carries a win_rate for that player.
    offer.remove("win_rate");
    Insurance* p = Opened("show_insurance", offer);
    ASSERT_NE(p, nullptr);
    auto rows = ui::NameTable::FindAll(p->AllinPlayersParent.Item(), AllInPlayer::PoolName);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FALSE(dynamic_cast<AllInPlayer*>(pool.Find(ui::View(rows[0])))->WinRateBadge.ActiveSelf());
    // A fresh snapshot of the room ends the offer. The rows and cards are pooled separately from
    // the panel, so their spawned counts show that closing gave them back too.
    Push("look", Room(6, {{0, Gamer("me")}, {1, Gamer("ann")}}));
    clock.Advance(500);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(pool.SpawnedCount(AllInPlayer::PoolName), 0);
    EXPECT_EQ(pool.SpawnedCount(QStringLiteral("InsureCard")), 0);
}

TEST_F(InsuranceTest, AnOfferThatCannotBePlayedOpensNothing) {
    QJsonObject offer = Offer();
    // One unknown card is enough to drop the whole offer, although 67 beside it is a card the
    // other tests accept.
    offer.insert("lose_outs", QJsonArray{67, 999});
    Push("to_insurance", offer);
    clock.Advance(500);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_FALSE(data.InsuranceState.Value()); // the table is not silenced for it either
    EXPECT_TRUE(log.Contains(QStringLiteral("insurance offer dropped: unknown card 999")));
}

} // namespace
