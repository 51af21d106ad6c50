#include "ScreenCheck.h"
#include "TableFixture.h"

#include "betting/OP.h"
#include "state/Player.h"
#include "table/ChipsGrp.h"
#include "ui/card/Card.h"
#include "ui/dialogs/PokerUI.h"
#include "ui/toolkit/Accessibility.h"
#include "ui/toolkit/Stage.h"

#include <gmock/gmock.h>

#include <QQuickItem>

namespace brivane::test {
namespace {

QRectF SceneRect(QQuickItem* item) {
    return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
}
QRectF SceneRect(const ui::View& view) {
    return SceneRect(view.Item());
}

void Descendants(QQuickItem* item, QList<QQuickItem*>& out) {
    for (QQuickItem* child : item->childItems()) {
        out << child;
        Descendants(child, out);
    }
}

// What a player sees: on tables of every size the seats, their names, chips and badges, the
// pot and the public cards stand clear of each other.
class LayoutTest : public TableFixture, public ::testing::WithParamInterface<int> {
protected:
    static QRectF Rect(const ui::View& view) { return SceneRect(view); }
    /// A full table: the local user at seat 0, an opponent in every other seat, each of them
    /// having called (badge up, bet in front).
    void FullTable(int seats, const QString& type = QStringLiteral("normal")) {
        std::map<int, QJsonObject> gamers{{0, Gamer("me")}};
        for (int i = 1; i < seats; ++i)
            gamers[i] = Gamer(QStringLiteral("p%1").arg(i));
        // A game that has begun: no waiting-for-the-owner note under the board.
        Enter(seats, gamers,
              QJsonObject{{"pot", 100}, {"is_ingame", true}, {"type", type}, {"begin_time", 1766000000}});
        MakeTable();
        for (int i = 1; i < seats; ++i)
            Push("call", QJsonObject{{"seat", i}, {"pr_chips", 20}, {"pot", 100 + 20 * i}, {"bankroll", 980}});
        clock.Advance(500); // stacks landed, badges faded in
    }
    /// The local user's turn with the opponents' 20 to call, a second on.
    void OurTurnToCall() {
        Push("moveturn",
             QJsonObject{{"uid", "me"},
                         {"seat", 0},
                         {"turn_countdown", 15},
                         {"cmds", QJsonObject{{"call", 20}, {"all_in", true}, {"raise", QJsonArray{40, 980}}}}});
        clock.Advance(1000);
    }
    /// An opponent's name, picture and chip count.
    QRectF Block(int seat) {
        PlayerOppo* view = OppoAt(seat);
        return Rect(view->NameLabel).united(Rect(view->Base().Avt)).united(Rect(view->Base().ScoreArea));
    }
    QRectF Cards() { return Rect(table->views().PublicCardRow); }
    QStringList AllFaults() {
        return LayoutFaults(ShownInformation(window.contentItem()), window.contentItem()->size());
    }
    /// The pots of an all-in hand on `seats`: one per all-in level, a seat fewer than the
    /// table has, and four at least; the first with a five-figure amount.
    static QList<int> AllInPots(int seats) {
        QList<int> pots{10800, 1800, 1600, 1400, 1200, 207, 54, 30};
        return pots.mid(0, std::max(4, seats - 1));
    }
    /// A full table at the showdown: the board, a pot per all-in level and every player's
    /// hand shown (`holeCards` cards each), the cards turned and the pots not yet given out.
    void Showdown(int seats, const QString& type, int holeCards) {
        FullTable(seats, type);
        QJsonArray pots, won;
        for (int chips : AllInPots(seats)) {
            pots.append(QJsonObject{{"chips", chips}});
            won.append(QJsonObject{{"chips", chips}, {"win_uids", QJsonArray{"p1"}}});
        }
        Push("deal", QJsonObject{{"state", 6},
                                 {"deals", QJsonObject{{"-1", QJsonArray{0x2e, 0x3d, 0x1c, 0x4a, 0x32}}}},
                                 {"pots", pots}});
        QJsonObject scores;
        for (int i = 0; i < seats; ++i) {
            const bool winner = i == 1;
            QJsonArray cards;
            for (int c = 0; c < holeCards; ++c)
                cards.append(0x10 * (c % 4 + 1) + 2 + i + c);
            scores[QString::number(i)] =
                QJsonObject{{"uid", i == 0 ? QStringLiteral("me") : QStringLiteral("p%1").arg(i)},
                            {"seat", i},
                            // every seat shows its result, with the widest amounts
                            {"prize", winner ? 16800 : 10},
                            {"chips", 3000},
                            {"cards", cards},
                            {"maxFiveRank", (2 << 20) + i}};
        }
        Push("gameover", QJsonObject{{"scorelist", scores}, {"room", QJsonObject{{"pot", 987}, {"pots", won}}}});
        data.MaxFiveRank.Set(2 << 20);
        clock.Advance(700);
    }
    /// What the action panel covers, or lets cross the window's edge.
    QStringList PanelFaults() { return AllFaults().filter(QStringLiteral("/OP/")); }
};

TEST_P(LayoutTest, SeatsBadgesPotAndCardsStandClear) {
    const int seats = GetParam();
    FullTable(seats);
    const QRectF pot = Rect(table->pots().TotalPot());
    ASSERT_FALSE(pot.isEmpty());
    EXPECT_FALSE(pot.intersects(Cards()));
    for (int i = 1; i < seats; ++i) {
        ASSERT_NE(OppoAt(i), nullptr) << i;
        const QRectF block = Block(i);
        EXPECT_FALSE(block.intersects(pot)) << "seat " << i << " covers the pot";
        EXPECT_FALSE(block.intersects(Cards())) << "seat " << i << " covers the cards";
        const QRectF badge = Rect(OppoAt(i)->Base().PlayerAct->Root());
        ASSERT_TRUE(OppoAt(i)->Base().PlayerAct->IsActive()) << i;
        EXPECT_FALSE(badge.intersects(Cards())) << "badge of seat " << i;
        for (int j = 1; j < seats; ++j) {
            EXPECT_FALSE(badge.intersects(Rect(OppoAt(j)->Base().Avt))) << "badge of " << i << " on avatar " << j;
            if (j > i) {
                EXPECT_FALSE(block.intersects(Block(j))) << "seats " << i << " and " << j;
            }
        }
    }
}

// With the board out, every opponent still in the hand keeps its face-down pair by its avatar,
// clear of the board's end cards.
TEST_P(LayoutTest, TheFaceDownPairsStandClearOfTheBoard) {
    const int seats = GetParam();
    FullTable(seats);
    Push("deal", QJsonObject{{"state", 5}, {"deals", QJsonObject{{"-1", QJsonArray{0x2e, 0x3d, 0x1c, 0x4a, 0x32}}}}});
    clock.Advance(3000);
    for (int i = 1; i < seats; ++i)
        ASSERT_TRUE(OppoAt(i)->Cardfaces.ActiveSelf()) << i;
    EXPECT_EQ(AllFaults(), QStringList());
}

// While the local player decides, the panel covers nothing on the table: not the board, not
// a seat's name, stack, bet or badge, and nothing crosses the window's edge; neither when
// the raise slider is open.
TEST_P(LayoutTest, ThePanelCoversNothingAtTheTurn) {
    const int seats = GetParam();
    FullTable(seats);
    Push("deal", QJsonObject{{"state", 4}, {"deals", QJsonObject{{"-1", QJsonArray{0x2e, 0x3d, 0x1c}}}}});
    data.GetMyPlayer()->Cards.OnNext({0x4e, 0x4d});
    OurTurnToCall();
    ASSERT_NE(OP::Instance(), nullptr);
    ASSERT_TRUE(OP::Instance()->IsSpawned());
    EXPECT_EQ(PanelFaults(), QStringList{});

    OP::Instance()->OnRaiseClick();
    clock.Advance(500);
    EXPECT_EQ(PanelFaults(), QStringList{});
}

// While an opponent thinks, with every bet out and every live seat's two card backs shown,
// nothing on the table covers anything else.
TEST_P(LayoutTest, AnOpponentsTurnWithTheBetsOut) {
    FullTable(GetParam());
    Push("moveturn", QJsonObject{{"uid", "p1"}, {"seat", 1}, {"turn_countdown", 15}});
    clock.Advance(3000);
    ASSERT_TRUE(OppoAt(1)->Cardfaces.ActiveInHierarchy());
    EXPECT_EQ(AllFaults(), QStringList{});
}

// At a tournament table the rank button and the tournament's page button join the top row;
// the bets at rest stay clear of every seat's stack.
TEST_P(LayoutTest, AtATournamentTableTheBetsRestClearOfTheStacks) {
    FullTable(GetParam(), QStringLiteral("mtt"));
    Push("moveturn", QJsonObject{{"uid", "p1"}, {"seat", 1}, {"turn_countdown", 15}});
    clock.Advance(3000);
    ASSERT_TRUE(data.IsMatch());
    EXPECT_EQ(AllFaults(), QStringList{});
}

// Four pots during an all-in run-out, with the all-in players' cards turned up: every pot is
// on screen and clear of the seats and the board, wherever the dealer button stands.
TEST_P(LayoutTest, FourPotsAndTheButtonAtEverySeat) {
    const int seats = GetParam();
    FullTable(seats);
    Push("deal", QJsonObject{{"state", 5},
                             {"deals", QJsonObject{{"-1", QJsonArray{0x2e, 0x3d, 0x1c, 0x4a}}}},
                             {"pot", 98765},
                             {"pots", QJsonArray{QJsonObject{{"chips", 40000}}, QJsonObject{{"chips", 31000}},
                                                 QJsonObject{{"chips", 20765}}, QJsonObject{{"chips", 7000}}}}});
    for (int i = 1; i < seats; ++i)
        Push("showcard", QJsonObject{{"uid", QStringLiteral("p%1").arg(i)},
                                     {"seat", i},
                                     {"cards", QJsonArray{0x40 + 2 + i, 0x30 + 3 + i}}});
    clock.Advance(1000);
    ASSERT_EQ(table->pots().Rows().size(), std::size_t(std::min(4, seats))); // at most one pot a seat
    for (int dealer = 0; dealer < seats; ++dealer) {
        data.DealerSeat.Set(dealer);
        clock.Advance(300);
        EXPECT_EQ(AllFaults(), QStringList{}) << "the button at seat " << dealer;
    }
}

// At the showdown every player's two cards, hand name, name, stack and result are read at
// once, with the five cards of the board: none covers another or crosses the edge.
TEST_P(LayoutTest, AtTheShowdownEveryHandStandsClear) {
    const int seats = GetParam();
    Showdown(seats, QStringLiteral("normal"), 2);
    for (int i = 1; i < seats; ++i)
        ASSERT_TRUE(OppoAt(i)->cardParent.ActiveInHierarchy()) << "seat " << i << " shows its cards";
    ASSERT_FALSE(table->pots().Rows().empty());
    EXPECT_EQ(AllFaults(), QStringList{}) << "with the pots";
    clock.Advance(1500);
    EXPECT_EQ(AllFaults(), QStringList{}) << "with the winnings";
}

// At the showdown a screen reader hears every pot with its amount, the total, the dealer
// button, and each seat's result with the seat.
TEST_P(LayoutTest, AScreenReaderHearsThePotsTheButtonAndTheResults) {
    const int seats = GetParam();
    Showdown(seats, QStringLiteral("normal"), 2);
    data.DealerSeat.Set(1);
    const std::vector<ChipsGrp*> rows = table->pots().Rows();
    ASSERT_GE(rows.size(), std::size_t(2));
    EXPECT_EQ(ui::Accessibility::Name(rows[0]->Root().Item()), QStringLiteral("主池 1.08万"));
    EXPECT_EQ(ui::Accessibility::Name(rows[1]->Root().Item()), QStringLiteral("边池1 1800"));
    EXPECT_EQ(ui::Accessibility::Role(rows[1]->Root().Item()), QAccessible::StaticText);
    EXPECT_EQ(ui::Accessibility::Name(table->pots().TotalPot().Item()), QStringLiteral("底池 987"));
    EXPECT_EQ(ui::Accessibility::Name(table->dealer().Root().Item()), QStringLiteral("庄家按钮"));
    EXPECT_EQ(ui::Accessibility::Name(OppoAt(1)->Base().Root().Item()),
              QStringLiteral("p1，筹码 1.78万，本手 +1.38万"));
    EXPECT_EQ(ui::Accessibility::Name(SelfAt(0)->Base().Root().Item()), QStringLiteral("我，筹码 1010，本手 -2990"));
}

// Away from the table, kept or sitting out, the way back to the game covers nothing: not the
// lower seats' cards at a showdown, not the notes under the board.
TEST_P(LayoutTest, TheWayBackToTheGameCoversNothing) {
    const int seats = GetParam();
    Showdown(seats, QStringLiteral("normal"), 2);
    for (const PlayerState state : {PlayerState::Reserve, PlayerState::Hanging}) {
        data.GetMyPlayer()->SetState(state, 30);
        clock.Advance(500);
        ASSERT_TRUE(SelfAt(0)->BackGameBtn.ActiveSelf()) << int(state);
        EXPECT_EQ(AllFaults(), QStringList{}) << int(state);
    }
}

// Omaha's four cards a hand, overlapping, at every seat and under our own avatar.
TEST_P(LayoutTest, AtAnOmahaShowdownFourCardsAHandStandClear) {
    const int seats = GetParam();
    Showdown(seats, QStringLiteral("omaha"), 4);
    for (int i = 1; i < seats; ++i) {
        int shown = 0;
        for (const ui::View& place : OppoAt(i)->cardPlaces)
            shown += place.ActiveInHierarchy() ? 1 : 0;
        EXPECT_EQ(shown, 4) << "seat " << i;
    }
    EXPECT_EQ(AllFaults(), QStringList{});
}

// A player who cannot see the screen hears every seat (who, how much, what they did), the
// board, the buttons with their amounts, and the own turn the moment it comes.
TEST_P(LayoutTest, AScreenReaderHearsTheSeatsTheBoardAndTheTurn) {
    FullTable(GetParam());
    EXPECT_EQ(ui::Accessibility::Name(OppoAt(1)->Base().Root().Item()), QStringLiteral("p1，筹码 980，跟注，下注 20"));
    EXPECT_EQ(ui::Accessibility::Role(OppoAt(1)->Base().Root().Item()), QAccessible::Grouping);
    EXPECT_EQ(ui::Accessibility::Name(SelfAt(0)->Base().Root().Item()), QStringLiteral("我，筹码 1000"));

    Push("deal", QJsonObject{{"state", 4}, {"deals", QJsonObject{{"-1", QJsonArray{0x3e, 0x4b, 0x12}}}}});
    OurTurnToCall();
    QStringList board;
    for (Card* card : table->publicCards().PublicCards())
        if (card && card->Index() >= 0)
            board << ui::Accessibility::Name(card->Root().Item());
    EXPECT_EQ(board, (QStringList{"红桃A", "黑桃J", "方块2"}));
    ASSERT_NE(OP::Instance(), nullptr);
    const QQuickItem* panel = OP::Instance()->Root().Item();
    EXPECT_EQ(ui::Accessibility::Name(panel), QStringLiteral("轮到你了，跟注 20"));
    EXPECT_EQ(ui::Accessibility::Name(OP::Instance()->Root().Find(QStringLiteral("CallGo")).Item()),
              QStringLiteral("跟注 20"));
    EXPECT_EQ(ui::Accessibility::Role(OP::Instance()->Root().Find(QStringLiteral("FoldGo")).Item()),
              QAccessible::Button);
    EXPECT_THAT(ui::Accessibility::Name(SelfAt(0)->Base().Root().Item()).toStdString(), ::testing::EndsWith("思考中"));
}

// A toast covers no seat's name, picture, stack, cards or bet, nor crosses the window's edge,
// at the own turn with every seat taken: neither one of a line or two, nor two at once.
TEST_P(LayoutTest, ToastsCoverNoSeat) {
    FullTable(GetParam());
    Push("deal", QJsonObject{{"state", 4}, {"deals", QJsonObject{{"-1", QJsonArray{0x2e, 0x3d, 0x1c}}}}});
    data.GetMyPlayer()->Cards.OnNext({0x4e, 0x4d});
    OurTurnToCall();
    const auto seatFaults = [this] {
        const ui::View stack = ui::Stage::Shared().ToastStack();
        stack.Item()->ensurePolished(); // the stack places its toasts
        const QRectF window(QPointF(), this->window.contentItem()->size());
        QStringList faults;
        for (int i = 0; i < stack.ChildCount(); ++i) {
            const QRectF toast = Rect(stack.Child(i));
            if (!window.contains(toast))
                faults << QStringLiteral("toast %1 crosses the edge").arg(i);
            for (const ShownItem& item : ShownInformation(this->window.contentItem()))
                if (item.path.contains(QStringLiteral("/Controller/Seat/")) && toast.intersects(item.rect))
                    faults << QStringLiteral("toast %1 covers %2").arg(i).arg(item.path);
        }
        return faults;
    };
    const QString oneLine = QStringLiteral("筹码量带入成功（下一手生效）");
    for (const QString& text : {oneLine, QStringLiteral("房主已开启带入审核，请等待房主审核通过后再坐下")}) {
        PokerUI::Toast(text);
        EXPECT_EQ(seatFaults(), QStringList{}) << text.toStdString();
        clock.Advance(2000);
    }
    PokerUI::Toast(oneLine);
    PokerUI::Toast(QStringLiteral("盲注已升至10/20"));
    EXPECT_EQ(seatFaults(), QStringList{}) << "two at once";
}

INSTANTIATE_TEST_SUITE_P(TableSizes, LayoutTest, ::testing::Values(2, 6, 7, 8, 9));

class EmptySeatTest : public TableFixture {};

TEST_F(EmptySeatTest, ShowsThePlusAboveItsLabel) {
    Enter(6, {});
    MakeTable();
    const ui::View button = SeatAt(1).Container();
    const QRectF label = SceneRect(SeatAt(1).ButtonText());
    EXPECT_EQ(SeatAt(1).ButtonText().PlainText(), QStringLiteral("坐下"));
    QList<QQuickItem*> items;
    Descendants(button.Item(), items);
    int strokes = 0;
    for (QQuickItem* item : items) {
        if (!item->inherits("QQuickRectangle") || !item->isVisible())
            continue;
        ++strokes;
        EXPECT_LE(SceneRect(item).bottom(), label.top());
    }
    EXPECT_EQ(strokes, 2); // the plus
}

} // namespace
} // namespace brivane::test
