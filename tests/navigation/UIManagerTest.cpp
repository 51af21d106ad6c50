/*
 * Drives UIManager through server pushes, state changes, button clicks and swipes, and checks
 * which popup is current, whether it is modal and what was sent to the server or the host. Pages
 * that belong to other subsystems are replaced by FakePage popups, handed out by the plugin hooks,
 * which count each opening in `opened`. The fixture starts as a connected cash table, and a test
 * changes the game type or seats the local user where it needs to. Pooled views are counted only
 * after the fake clock has been advanced, which gives closing popups time to go back.
 */
#include "navigation/UIManager.h"
#include "betting/Supplement.h"
#include "state/Player.h"
#include "support/LogCapture.h"
#include "table/TableWorld.h"
#include "ui/dialogs/DOPopup.h"
#include "ui/dialogs/ModalHelper.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/ItemSignal.h"

#include <QQmlComponent>
#include <QQuickItem>

using namespace brivane;
using namespace brivane::test;

namespace {

/// A page of another subsystem: a pooled popup that counts how often it was taken.
class FakePage : public ui::PooledView {
public:
    // The fixture is read from the source tree, and the environment variable overrides the path
    // compiled in. Load comes before the popup is made, so that DOPopup is built over a view that
    // already has its QML.
    explicit FakePage(QObject* owner) {
        const QString root = qEnvironmentVariable("BRIVANE_SOURCE_DIR", QStringLiteral(BRIVANE_TEST_SOURCE_DIR));
        Load(QUrl::fromLocalFile(root + "/tests/ui/fixtures/Box.qml"), ui::NameTable("Box"), nullptr, owner);
        popup = std::make_unique<DOPopup>(*this);
    }
    // Counts the request before spawning, so `count` rises even if the pool yields no page and the
    // result is null. The page owns the popup, so the returned pointer lasts no longer than the
    // page.
    static DOPopup* Take(const QString& name, int* count) {
        ++*count;
        auto* page = ui::PoolMan::Spawn<FakePage>(
            ui::PoolTemplate{name, [](QObject* owner) { return std::make_unique<FakePage>(owner); }}, G::DialogCvs());
        return page ? page->popup.get() : nullptr;
    }
    std::unique_ptr<DOPopup> popup;
};

class UIManagerTest : public TableWorld {
protected:
    // Tests start at a cash table; those about tournaments set SNG or MTT afterwards.
    UIManagerTest() {
        Connected();
        data.Type.Set(GameType::Normal);
    }

    /// Every page plugged in; each counts its openings.
    void AllPages() {
        TablePlugins& p = plugins;
        p.Replay = [this] { ++opened["replay"]; };
        p.HandList = [this] { ++opened["hands"]; };
        p.Scoreboard = [this] { return FakePage::Take("Score", &opened["score"]); };
        p.MatchRanking = [this] { return FakePage::Take("Ranking", &opened["ranking"]); };
        p.RoomMenu = [this] { return FakePage::Take("Menu", &opened["menu"]); };
        p.ExpressionPage = [this] { return FakePage::Take("Expression", &opened["expression"]); };
        p.MatchEntry = [this] { return FakePage::Take("Entry", &opened["entry"]); };
        // The notice is handed its tap action, which is kept here so that a test can fire it
        // without a real click.
        p.AuditNotice = [this](std::function<void()> onTap) {
            auditTap = std::move(onTap);
            return FakePage::Take("Audit", &opened["audit"]);
        };
    }
    /// Seats the local user with `bankroll` chips.
    void SeatMe(int bankroll) { Push("look", Room(6, {{2, Gamer("me", bankroll)}})); }
    static bool Modal() { return ModalHelper::ModalCount() > 0; }
    // Also false when there is no socket or no call was sent, so a test that expects false must
    // first check through Calls() that the call went out.
    bool LastCallHasArgs() const { return socket && !socket->rpcs.isEmpty() && socket->rpcs.last().contains("args"); }

    std::map<QString, int> opened;
    std::function<void()> auditTap;
};

TEST_F(UIManagerTest, TakecoinAtACashTableOpensTheBuyInAndTakesTheCoins) {
    UIManager manager;
    data.BB = 100;
    data.BankrollMul = {1, 4};
    Push("takecoin", R"({"coins":8800})");
    EXPECT_EQ(data.Coins, 8800);
    DOPopup* shown = DOPopup::instance();
    ASSERT_NE(shown, nullptr);
    // The popup knows only its panel; the pool leads from there back to the pooled object, and the
    // cast gives null if that is not a Supplement.
    auto* panel = dynamic_cast<Supplement*>(pool.Find(shown->Panel()));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsSpawned());
    EXPECT_TRUE(Modal());

    bus.TakeCoin.OnNext(RxData{}); // asked again locally, no payload: coins stay
    EXPECT_EQ(data.Coins, 8800);
    clock.Advance(500); // the new panel replaced the first, which went back to the pool
    EXPECT_EQ(pool.SpawnedCount(Supplement::PoolName), 1);
    EXPECT_EQ(ModalHelper::ModalCount(), 1);
}

TEST_F(UIManagerTest, TakecoinAtATournamentTableOpensTheEntryDialog) {
    UIManager manager;
    data.Type.Set(GameType::SNG);
    {
        // With no MatchEntry hook plugged in, the push must leave only a log line and no popup.
        // The block ends the capture before the hooks are added.
        LogCapture log;
        Push("takecoin", "{}");
        EXPECT_TRUE(log.Contains("no entry dialog"));
        EXPECT_EQ(DOPopup::instance(), nullptr);
    }
    AllPages();
    Push("takecoin", "{}");
    EXPECT_EQ(opened["entry"], 1);
    EXPECT_EQ(pool.SpawnedCount(Supplement::PoolName), 0);
    EXPECT_TRUE(Modal());
}

TEST_F(UIManagerTest, TappingOutsideThePayInWithAnEmptyStackStandsUp) {
    UIManager manager;
    // The stack decides what a tap outside does: with 0 chips the player is stood up by an
    // "unseat" call, while the next test's 500 chips let the dialog just close.
    SeatMe(0);
    Push("takecoin", "{}");
    ASSERT_TRUE(DOPopup::instance());
    DOPopup::instance()->modalHelper->onClick();
    EXPECT_EQ(Calls(), QStringList{"unseat"});
    EXPECT_FALSE(LastCallHasArgs());
    EXPECT_FALSE(Modal());
}

TEST_F(UIManagerTest, TappingOutsideThePayInWithChipsLeftOnlyCloses) {
    UIManager manager;
    SeatMe(500);
    Push("takecoin", "{}");
    DOPopup::instance()->modalHelper->onClick();
    EXPECT_TRUE(Calls().isEmpty());
    EXPECT_EQ(DOPopup::instance(), nullptr);

    data.Players.Clear(); // a spectator: nothing to stand up from
    Push("takecoin", "{}");
    DOPopup::instance()->modalHelper->onClick();
    EXPECT_TRUE(Calls().isEmpty());
}

TEST_F(UIManagerTest, GoodbyesShowTheirAlerts) {
    UIManager manager;
    // Type 1 is a goodbye without an alert; type 3 shows one and also leaves the connection
    // closed.
    Push("bye", R"({"type":1})");
    EXPECT_TRUE(DialogText().isEmpty());
    Push("bye", R"({"type":3})");
    EXPECT_EQ(DialogText(), QString::fromUtf8("您已被房主踢出牌局"));
    EXPECT_TRUE(Connect::Shared().IsClosed());
}

TEST_F(UIManagerTest, AnExpiredLoginGoodbyeShowsTheConflictAlert) {
    UIManager manager;
    Push("bye", R"({"type":2})");
    EXPECT_EQ(DialogText(), QString::fromUtf8("登录已过期，请重新登录"));
}

TEST_F(UIManagerTest, TheAuditNoticeFollowsTheFlagAndOpensTheAuditPage) {
    UIManager manager;
    AllPages();
    data.ShowAudit.Set(true); // before the start: nothing yet
    EXPECT_EQ(opened["audit"], 0);
    // Start must pick up the flag's present value as well as later changes, because the flag was
    // raised before anything listened.
    manager.Start();
    ASSERT_EQ(opened["audit"], 1);
    ASSERT_NE(manager.AuditMsg(), nullptr);
    EXPECT_FALSE(Modal()); // not modal, and no other popup is replaced
    EXPECT_EQ(DOPopup::instance(), nullptr);
    auditTap();
    EXPECT_TRUE(Commands().contains("jumpToVerify[]"));

    data.ShowAudit.Set(false);
    // The manager lets go of the notice at once; the pool count is read only after 500 ms on the
    // fake clock.
    EXPECT_EQ(manager.AuditMsg(), nullptr);
    clock.Advance(500);
    EXPECT_EQ(pool.SpawnedCount("Audit"), 0);
    data.ShowAudit.Set(true);
    EXPECT_EQ(opened["audit"], 2);
}

TEST_F(UIManagerTest, ButtonsShowOnlyForPagesThatAreThere) {
    // Real QML buttons are needed because the test later emits their clicked() signal.
    QQmlComponent button(&engine);
    button.setData("import QtQuick.Controls\nAbstractButton { width: 50; height: 50 }", QUrl());
    UIManager::Buttons buttons;
    std::vector<ui::View> made;
    for (ui::Button* b : {&buttons.Menu, &buttons.Recalls, &buttons.Score, &buttons.HoldCards, &buttons.Expression}) {
        auto* item = qobject_cast<QQuickItem*>(button.create());
        ASSERT_NE(item, nullptr) << button.errorString().toStdString();
        // Qt keeps two parents apart: the QObject parent deletes the item, the visual parent puts
        // it in the scene.
        item->setParent(G::UICvs().Item());
        item->setParentItem(G::UICvs().Item());
        *b = ui::Button(item);
        made.emplace_back(item);
    }
    UIManager manager;
    LogCapture log;
    // No hook is plugged in yet, so all five buttons must be hidden.
    manager.BindButtons(buttons);
    for (const ui::View& v : made)
        EXPECT_FALSE(v.ActiveSelf());
    EXPECT_FALSE(log.Contains("has no signal")) << "the chat and insurance buttons left out are the table's own";

    plugins.Replay = [this] { ++opened["replay"]; };
    plugins.Scoreboard = [this] { return FakePage::Take("Score", &opened["score"]); };
    // Hooks added after a binding are taken up by binding again. The count of exactly 1 below also
    // shows that two bindings do not make one click act twice.
    manager.BindButtons(buttons);
    EXPECT_TRUE(buttons.Recalls.ActiveSelf());
    EXPECT_TRUE(buttons.Score.ActiveSelf());
    EXPECT_FALSE(buttons.Menu.ActiveSelf());
    ui::EmitSignal(buttons.Recalls.Item(), "clicked()");
    EXPECT_EQ(opened["replay"], 1);

    // The change of game type alone must update the button, without another BindButtons.
    data.Type.Set(GameType::MTT); // the score button opens the ranking there, which is missing
    EXPECT_FALSE(buttons.Score.ActiveSelf());
}

TEST_F(UIManagerTest, PagesOpenAsModalSingletons) {
    UIManager manager;
    AllPages();
    manager.ShowMenu();
    DOPopup* menu = DOPopup::instance();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->modal);
    EXPECT_TRUE(menu->closeOnClick);
    manager.ScorePage();
    EXPECT_NE(DOPopup::instance(), menu); // the menu made way
    EXPECT_EQ(opened["score"], 1);
    // The same call picks its page by game type: the scoreboard at a cash table, the ranking in an
    // MTT.
    data.Type.Set(GameType::MTT);
    manager.ScorePage();
    EXPECT_EQ(opened["ranking"], 1);
    manager.OnClickHoldCardPage();
    EXPECT_EQ(opened["hands"], 1);
}

TEST_F(UIManagerTest, ChatAndInsuranceButtons) {
    UIManager manager;
    manager.OnClickChat();
    EXPECT_TRUE(Commands().contains("openChat[]"));
    // Insurance is a call to the server, sent without arguments, whereas chat is a command to the
    // host.
    manager.OnClickShowInsurance();
    EXPECT_EQ(Calls(), QStringList{"showinsurance"});
    EXPECT_FALSE(LastCallHasArgs());
}

struct SwipeCase {
    QPointF to; // from (0, 0), y up
    bool seated;
    const char* page; // nullptr: nothing opens
};

class UIManagerSwipeTest : public UIManagerTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(UIManagerSwipeTest, LongSwipesOpenTheirPage) {
    const SwipeCase& c = GetParam();
    UIManager manager;
    AllPages();
    if (c.seated)
        SeatMe(100);
    manager.OnSwipe(Swipe::Between({0, 0}, c.to));
    // The sum over all pages catches a swipe that opens a second page besides the right one. It is
    // taken before opened[c.page] can insert a new key.
    int total = 0;
    for (const auto& [name, n] : opened)
        total += n;
    if (c.page) {
        EXPECT_EQ(opened[c.page], 1);
        EXPECT_EQ(total, 1);
    } else {
        EXPECT_EQ(total, 0);
    }
}

// The length limit lies between the cases -200, which opens the replay, and -199, which opens
// nothing. The upward swipe needs a seat, so the same {0, 300} appears with and without one.
INSTANTIATE_TEST_SUITE_P(Directions, UIManagerSwipeTest,
                         ::testing::Values(SwipeCase{{-200, 0}, false, "replay"}, SwipeCase{{260, 40}, false, "score"},
                                           SwipeCase{{0, 300}, true, "expression"},
                                           // A spectator's upward swipe, a downward one, a short one.
                                           SwipeCase{{0, 300}, false, nullptr}, SwipeCase{{0, -300}, true, nullptr},
                                           SwipeCase{{-199, 0}, false, nullptr}));

TEST_F(UIManagerTest, SwipesDoNothingWhileADialogIsOpen) {
    UIManager manager;
    AllPages();
    manager.ShowMenu();
    // At 400 to the left this swipe would open the replay if the menu were not up.
    manager.OnSwipe(Swipe::Between({0, 0}, {-400, 0}));
    EXPECT_EQ(opened["replay"], 0);
}

TEST_F(UIManagerTest, TheSwipeCatcherMeasuresWithYUp) {
    UIManager manager;
    AllPages();
    SeatMe(100);
    manager.AttachSwipes(G::UICvs());
    ui::View catcher = G::UICvs().Find("SwipeArea");
    ASSERT_TRUE(catcher);
    // Index 0 puts the catcher first among its siblings, beneath the items that follow it.
    EXPECT_EQ(catcher.SiblingIndex(), 0);
    // Item coordinates grow downwards: a finger moving up the screen.
    catcher.Item()->setProperty("startPoint", QPointF(300, 900));
    // On screen y falls from 900 to 500; turned round, the move is 10 across and 400 up, so it
    // counts as Up and opens the expression page. Without the turn it would be Down, which opens
    // nothing.
    catcher.Item()->setProperty("endPoint", QPointF(310, 500));
    ui::EmitSignal(catcher.Item(), "swiped()");
    EXPECT_EQ(opened["expression"], 1);
}

TEST_F(UIManagerTest, TheViewBundleNamesMissingTemplates) {
    LogCapture log;
    // An unknown template gives an empty result and a log line with its name.
    EXPECT_TRUE(UIManager::GetFromAssetsBundle("NoSuchView").isEmpty());
    EXPECT_TRUE(log.Contains("the view bundle has no template NoSuchView"));
}

} // namespace
