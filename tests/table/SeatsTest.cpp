/*
 * Checks where the seats stand, when their sit-down buttons show and how a seat is requested. Room
 * snapshots and pushes set the state, while taps go through the seat's button to the fake socket,
 * whose recorded calls and scripted answers stand in for the server. Taking a seat has two
 * independent effects, a remote call and an animated turn of the table, and the tests look at
 * both. The local user's own seat fixes the rotation and hides the buttons of the free seats.
 */
#include "TableFixture.h"

#include "host/Commander.h"
#include "state/Player.h"
#include "ui/dialogs/PokerUI.h"
#include "ui/toolkit/G.h"

#include <QGeoPositionInfoSource>

namespace brivane::test {
namespace {

class SeatsTest : public TableFixture {};

TEST_F(SeatsTest, SeatsFollowTheTableSizeAndShowThePlayers) {
    Enter(6, {{0, Gamer("ann", 2000)}, {3, Gamer("bob", 0)}});
    MakeTable();
    // The controller holds nine seat views whatever the table size; with six seats, views 6 to 8
    // exist but are inactive.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(SeatAt(i).Root().ActiveSelf(), i < 6) << i;
        if (i < 6) {
            EXPECT_EQ(SeatAt(i).Index(), i);
            EXPECT_EQ(SeatAt(i).Root().AnchoredPosition(), Slot(6, i)) << i;
        }
    }
    ASSERT_NE(OppoAt(0), nullptr);
    EXPECT_EQ(OppoAt(0)->NameLabel.PlainText(), QStringLiteral("ann"));
    EXPECT_EQ(OppoAt(0)->Base().ScoreLabel.PlainText(), QStringLiteral("2000"));
    // The container carries the sit-down button, so it is hidden in an occupied seat and shown in
    // a free one.
    EXPECT_FALSE(SeatAt(0).Container().ActiveSelf());
    EXPECT_TRUE(SeatAt(1).Container().ActiveSelf());
    EXPECT_EQ(SeatAt(1).ButtonText().PlainText(), QStringLiteral("坐下"));

    // A later snapshot of another size re-uses the same seat views.
    Seat* first = &SeatAt(0);
    Enter(9, {{0, Gamer("ann")}});
    EXPECT_EQ(&SeatAt(0), first);
    EXPECT_TRUE(SeatAt(8).Root().ActiveSelf());
    EXPECT_EQ(SeatAt(8).Root().AnchoredPosition(), Slot(9, 8));
}

TEST_F(SeatsTest, AnUnsupportedSizeKeepsThePreviousLayout) {
    Enter(6, {});
    MakeTable();
    // There is no layout for 4 seats, so the six-seat positions and the visible seats must stay as
    // they were.
    data.PlayerCount.Set(4);
    EXPECT_EQ(SeatAt(5).Root().AnchoredPosition(), Slot(6, 5));
    EXPECT_TRUE(SeatAt(5).Root().ActiveSelf());
}

TEST_F(SeatsTest, TheLocalPlayerSitsAtTheBottom) {
    plugins.ExpressionPage = [] { return nullptr; };
    Enter(9, {{4, Gamer("me")}, {0, Gamer("ann")}});
    MakeTable();
    const QSizeF canvas = G::CanvasSize();
    // The two top seats stand at equal distances left and right of the centre. A canvas 750 wide
    // would give (750 - 200) / 6, about 91.67, hence the tolerance in the comparisons below.
    const double xQ = (canvas.width() - 200) / 6;
    EXPECT_EQ(SeatAt(4).Root().AnchoredPosition(), QPointF(0, 310));
    EXPECT_EQ(SeatAt(4).SeatPos.Value(), SeatPosition::Bottom);
    // With the local user in seat 4 of 9, a seat's slot is (seat - 4 + 9) % 9: seat 5 gets 1, seat
    // 3 wraps round to 8 and seat 0 gets 5.
    EXPECT_EQ(SeatAt(5).Root().AnchoredPosition(), Slot(9, 1));
    EXPECT_EQ(SeatAt(3).Root().AnchoredPosition(), Slot(9, 8));
    EXPECT_NEAR(SeatAt(8).Root().AnchoredPosition().x(), -xQ, 1e-3);
    EXPECT_NEAR(SeatAt(0).Root().AnchoredPosition().x(), xQ, 1e-3);
    EXPECT_EQ(SeatAt(0).SeatPos.Value(), SeatPosition::TopRight);
    // Seated: no sit-down button anywhere.
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(SeatAt(i).Container().ActiveSelf()) << i;
    EXPECT_TRUE(table->views().ExpressionButton.ActiveSelf());

    // Turning to the seat already at the bottom changes nothing, animated or not.
    bus.ChangeVectorsByIndexAnimate.OnNext(4);
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(SeatAt(i).Animating()) << i;
    bus.ChangeVectorsByIndex.OnNext(4);
    EXPECT_EQ(SeatAt(0).Root().AnchoredPosition(), Slot(9, 5));
}

TEST_F(SeatsTest, TappingAnEmptySeatAsksForItAndTurnsTheTableTowardsIt) {
    Connected();
    Enter(2, {{0, Gamer("ann")}});
    MakeTable();
    // The turn is only visible if the tapped seat does not start at the bottom.
    ASSERT_EQ(SeatAt(1).GetPos(), SeatPosition::Top);
    Tap(SeatAt(1).Container().Item());

    ASSERT_EQ(socket->rpcs.size(), 1);
    EXPECT_EQ(socket->rpcs[0].value("f").toString(), QStringLiteral("takeseat"));
    // Without the GPS limit the request still carries both coordinates, as zeros.
    EXPECT_EQ(socket->rpcs[0].value("args").toObject(),
              (QJsonObject{{"seat", 1}, {"position_x", 0.0}, {"position_y", 0.0}}));
    EXPECT_TRUE(SeatAt(1).Animating());
    // A second tap while the table turns is ignored.
    Tap(SeatAt(1).Container().Item());
    EXPECT_EQ(socket->rpcs.size(), 1);

    // At 75 ms the turn is still under way and the seat keeps its old side; by 175 ms it has
    // landed and reports the bottom.
    clock.Advance(75);
    EXPECT_EQ(SeatAt(1).SeatPos.Value(), SeatPosition::Top);
    clock.Advance(100);
    // The two seats swapped places.
    EXPECT_EQ(SeatAt(1).Root().AnchoredPosition(), Slot(2, 0));
    EXPECT_EQ(SeatAt(0).Root().AnchoredPosition(), Slot(2, 1));
    EXPECT_EQ(SeatAt(1).SeatPos.Value(), SeatPosition::Bottom);
    EXPECT_FALSE(SeatAt(1).Animating());
}

TEST_F(SeatsTest, RefusedSeatsAreExplained) {
    Connected();
    Enter(6, {});
    MakeTable();
    struct Case {
        int err;
        int innerErr;
        const char* alert;
    };
    // A refusal can come as the answer's own error code or as an err value inside a successful
    // answer. Success (0, 0) and an inner code without a text of its own, such as 1200, both leave
    // the dialog empty.
    const Case cases[] = {
        {1, 0, "无法入座"},
        {0, 1103, "您与某玩家IP地址相同，不能参与本牌局"},
        {0, 1104, "您与某玩家距离过近，不能参与本牌局"},
        {0, 1106, "您已提前下分，请参与其他牌局"},
        {0, 0, ""},
        {0, 1200, ""},
    };
    for (const auto& c : cases) {
        // Clears the alert of the previous case, which would otherwise be read as the result of
        // this one.
        PokerUI::HideDialog();
        SeatAt(2).takeSeat(0, 0);
        socket->AnswerLast(c.err, QJsonObject{{"err", c.innerErr}});
        EXPECT_EQ(DialogText(), QString::fromUtf8(c.alert)) << c.err << " " << c.innerErr;
    }
    PokerUI::HideDialog();
    SeatAt(2).takeSeat(0, 0);
    // This request is left unanswered; even after 6000 ms no dialog may appear.
    clock.Advance(6000);
    EXPECT_EQ(DialogText(), QString());
}

// A positioning source that fails or reports at once.
class InstantSource final : public QGeoPositionInfoSource {
public:
    explicit InstantSource(bool works) : QGeoPositionInfoSource(nullptr), works_(works) {}
    void setUpdateInterval(int) override {}
    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    // Failure shows only here and in the missing update, since error() reports NoError in both
    // modes.
    PositioningMethods supportedPositioningMethods() const override {
        return works_ ? AllPositioningMethods : NoPositioningMethods;
    }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return NoError; }
    // Emits from inside the call, so a receiver has to connect before it starts the updates.
    void startUpdates() override {
        if (works_)
            emit positionUpdated(QGeoPositionInfo(QGeoCoordinate(31.25, 121.5), QDateTime::currentDateTimeUtc()));
    }
    void stopUpdates() override {}
    void requestUpdate(int) override {}

private:
    bool works_;
};

TEST_F(SeatsTest, WithTheGpsLimitTheSeatRequestCarriesTheLocation) {
    Connected();
    Enter(6, {}, QJsonObject{{"options", QJsonObject{{"gps_limit", 1}}}});
    MakeTable();
    commander.SetPositionSourceFactory([] { return std::make_unique<InstantSource>(false); });
    Tap(SeatAt(2).Container().Item());
    EXPECT_TRUE(socket->rpcs.isEmpty());
    EXPECT_EQ(DialogText(), QStringLiteral("为保证公平竞技，请在设置—隐私—定位服务中开启位置权限"));
    // The table turned towards the seat all the same.
    EXPECT_TRUE(SeatAt(2).Animating());
    // Lets the turn finish, because a tap during it is ignored and the next one would send
    // nothing.
    clock.Advance(200);

    PokerUI::HideDialog();
    commander.SetPositionSourceFactory([] { return std::make_unique<InstantSource>(true); });
    Tap(SeatAt(3).Container().Item());
    clock.Advance(100);
    // Exactly one call in total: the first tap, refused for want of a position, must not send its
    // request later either.
    ASSERT_EQ(Calls(), QStringList{"takeseat"});
    const QJsonObject args = socket->rpcs[0].value("args").toObject();
    EXPECT_EQ(args.value("seat").toInt(), 3);
    // QGeoCoordinate takes latitude first, so x carries the longitude (121.5) and y the latitude
    // (31.25).
    EXPECT_FLOAT_EQ(float(args.value("position_x").toDouble()), 121.5f);
    EXPECT_FLOAT_EQ(float(args.value("position_y").toDouble()), 31.25f);
}

TEST_F(SeatsTest, ALeavingPlayerFreesTheSeatOnlyForAStandingUser) {
    Enter(6, {{1, Gamer("ann")}, {2, Gamer("bob")}});
    MakeTable();
    Push("unseat", R"({"where":1,"uid":"ann"})");
    EXPECT_EQ(BaseAt(1), nullptr);
    EXPECT_TRUE(SeatAt(1).Container().ActiveSelf());

    Push("takeseat", QJsonObject{{"where", 4}, {"who", Gamer("me")}});
    EXPECT_FALSE(SeatAt(1).Container().ActiveSelf());
    // The local user is seated now, so bob's seat becomes free without offering its button.
    Push("unseat", R"({"where":2,"uid":"bob"})");
    EXPECT_FALSE(SeatAt(2).Container().ActiveSelf());

    // Standing up again brings back the buttons of the free seats.
    Push("unseat", R"({"where":4,"uid":"me"})");
    for (int i : {0, 1, 2, 3, 4, 5})
        EXPECT_TRUE(SeatAt(i).Container().ActiveSelf()) << i;
}

TEST_F(SeatsTest, NoSitDownButtonsInAMultiTableTournament) {
    Enter(9, {{0, Gamer("ann")}}, QJsonObject{{"type", "mtt"}, {"name", "3"}});
    MakeTable();
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(SeatAt(i).Container().ActiveSelf()) << i;
    // A reset and a change to not seated are moments when buttons could come back; in a tournament
    // of this type they must not.
    bus.GameReset.OnNext(true);
    bus.Seating.OnNext(false);
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(SeatAt(i).Container().ActiveSelf()) << i;
    Enter(9, {}, QJsonObject{{"type", "sng"}});
    EXPECT_EQ(SeatAt(1).ButtonText().PlainText(), QStringLiteral("参赛"));
}

} // namespace
} // namespace brivane::test
