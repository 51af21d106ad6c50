#include "TableWorld.h"

#include "table/PlayerActGo.h"
#include "ui/toolkit/G.h"
#include "ui/widgets/CircleMask.h"
#include "ui/widgets/RingArc.h"

#include <QImage>
#include <QPainter>
#include <QQuickPaintedItem>

#include <cmath>
#include <set>

namespace brivane::test {
namespace {

class BadgeAndRingTest : public TableWorld {
protected:
    ui::View parent{G::UICvs()};
};

TEST_F(BadgeAndRingTest, BadgeShowsTheActionAndFadesWithItsTag) {
    PlayerActGo badge(parent);
    EXPECT_TRUE(badge.BindErrors().isEmpty()) << badge.BindErrors().join("; ").toStdString();
    EXPECT_DOUBLE_EQ(badge.Root().Alpha(), 0);
    badge.AnimID = 77;
    badge.SetAct(ActionState::Call);
    EXPECT_EQ(badge.ActText().PlainText(), QStringLiteral("跟注"));
    EXPECT_EQ(badge.Tab().Color(), QColor("#40C4FF"));

    badge.SetActive(true, true);
    EXPECT_EQ(tweens.Count(77), 1);
    clock.Advance(50);
    EXPECT_GT(badge.Root().Alpha(), 0.2);
    EXPECT_LT(badge.Root().Alpha(), 0.8);
    clock.Advance(100);
    EXPECT_DOUBLE_EQ(badge.Root().Alpha(), 1);

    // Hiding at once stops a fade still running.
    badge.SetActive(false, true);
    Frames(1);
    badge.SetActive(true, false);
    clock.Advance(200);
    EXPECT_DOUBLE_EQ(badge.Root().Alpha(), 1);
}

TEST_F(BadgeAndRingTest, BadgeStandsOnTheInnerSideOfItsSeatClearOfTheAvatar) {
    PlayerActGo badge(parent);
    const QRectF canvas(QPointF(0, 0), G::CanvasSize());
    // The badge's rectangle on the canvas, the avatar standing at the canvas centre.
    const auto rect = [&] {
        QQuickItem* item = badge.Root().Item();
        return item->mapRectToItem(parent.Item(), QRectF(0, 0, item->width(), item->height()));
    };
    constexpr double ringRadius = 66;
    badge.ChangePos(SeatPosition::Left);
    EXPECT_GE(rect().left(), canvas.center().x() + ringRadius);
    EXPECT_EQ(badge.Tab().Scale(), QPointF(-1, 1));
    badge.ChangePos(SeatPosition::Bottom);
    EXPECT_LE(rect().right(), canvas.center().x() - ringRadius);
    EXPECT_EQ(badge.Tab().Scale(), QPointF(1, 1));
    // Beside the avatar's lower half, clear of a side seat's bet (from the centre up).
    EXPECT_GE(rect().top(), canvas.center().y());
    EXPECT_LT(rect().top(), canvas.center().y() + ringRadius);
}

TEST_F(BadgeAndRingTest, RingCountsDownAndHidesTheNumberWhenEmpty) {
    data.ThinkTime = 15;
    CircleMask ring(parent);
    EXPECT_TRUE(ring.BindErrors().isEmpty()) << ring.BindErrors().join("; ").toStdString();
    EXPECT_FALSE(ring.Ring().ActiveSelf());
    EXPECT_FALSE(ring.Number().ActiveSelf());

    ring.Enable(-1, false);
    EXPECT_FALSE(ring.Ring().ActiveSelf());

    ring.Enable(2, false);
    EXPECT_TRUE(ring.Ring().ActiveSelf());
    Frames(1);
    EXPECT_NEAR(ring.Ring().FillAmount(), (2 - 1.0 / 60) / 15, 1.0 / CircleMask::RingSteps) << "to the step";
    EXPECT_EQ(ring.Number().PlainText(), QStringLiteral("2"));
    clock.Advance(1100);
    EXPECT_EQ(ring.Number().PlainText(), QStringLiteral("1"));
    EXPECT_TRUE(ring.Number().ActiveSelf());
    clock.Advance(1000);
    EXPECT_FALSE(ring.Activated());
    EXPECT_FALSE(ring.Number().ActiveSelf());
    EXPECT_LE(ring.Ring().FillAmount(), 0);

    ring.Disable();
    EXPECT_FALSE(ring.Ring().ActiveSelf());
}

// The ring is drawn again only when it has moved by a whole step: a frame step that leaves
// it where it was must not repaint the avatar under it.
TEST_F(BadgeAndRingTest, TheRingMovesAStepAtATime) {
    data.ThinkTime = 15;
    CircleMask ring(parent);
    ring.Enable(15, false);
    std::set<double> drawn;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        const double steps = ring.Ring().FillAmount() * CircleMask::RingSteps;
        EXPECT_NEAR(steps, std::round(steps), 1e-9) << "frame " << frame;
        drawn.insert(steps);
    }
    // A second of 15 is 16 steps: 16 or 17 fills drawn, not one per frame step.
    EXPECT_GE(drawn.size(), 16u);
    EXPECT_LE(drawn.size(), 17u);
}

// The ring empties clockwise from twelve o'clock, so the part still drawn is the time left:
// a third of the turn left covers twelve to four o'clock and nothing past it.
TEST_F(BadgeAndRingTest, TheRingIsDrawnClockwiseFromTwelveOClock) {
    CircleMask ring(parent);
    auto* arc = qobject_cast<ui::RingArc*>(ring.Ring().Item());
    ASSERT_NE(arc, nullptr);
    const auto draw = [&](double fill) {
        ring.Ring().SetFillAmount(fill);
        QImage image(arc->size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        arc->Paint(&painter);
        return image;
    };
    // Points on the ring's centre line, clockwise from twelve o'clock.
    const QPoint twelve(66, 6), three(126, 66), six(66, 126), nine(6, 66);
    const QImage third = draw(1.0 / 3);
    EXPECT_GT(qAlpha(third.pixel(twelve)), 200);
    EXPECT_GT(qAlpha(third.pixel(three)), 200);
    EXPECT_EQ(qAlpha(third.pixel(six)), 0);
    EXPECT_EQ(qAlpha(third.pixel(nine)), 0);
    const QImage full = draw(1);
    for (const QPoint& p : {twelve, three, six, nine})
        EXPECT_GT(qAlpha(full.pixel(p)), 200) << p.x() << "," << p.y();
    const QImage empty = draw(0);
    EXPECT_EQ(empty, [&] {
        QImage blank(empty.size(), empty.format());
        blank.fill(Qt::transparent);
        return blank;
    }());
}

// The ring is drawn in quarters, which reach out past its box around an end area; together
// they must give the very picture of the whole ring, each pixel drawn once.
TEST_F(BadgeAndRingTest, TheQuartersTogetherDrawTheWholeRing) {
    CircleMask ring(parent);
    auto* arc = qobject_cast<ui::RingArc*>(ring.Ring().Item());
    ASSERT_NE(arc, nullptr);
    arc->SetEndArea(66, 20);
    const QRect canvas(-24, -24, qRound(arc->width()) + 48, qRound(arc->height()) + 48);
    const auto blank = [&] {
        QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        return image;
    };
    for (const double fill : {1.0, 0.74, 0.5, 0.26, 0.01}) {
        ring.Ring().SetFillAmount(fill);
        QImage whole = blank(), quarters = blank();
        QPainter painter(&whole);
        painter.translate(-canvas.topLeft());
        arc->Paint(&painter);
        painter.end();
        painter.begin(&quarters);
        int pieces = 0;
        for (QQuickItem* child : arc->childItems()) {
            auto* quarter = qobject_cast<QQuickPaintedItem*>(child);
            ASSERT_NE(quarter, nullptr);
            painter.save();
            painter.translate(quarter->position() - canvas.topLeft());
            painter.setClipRect(QRectF(QPointF(), quarter->size()));
            quarter->paint(&painter);
            painter.restore();
            ++pieces;
        }
        painter.end();
        EXPECT_EQ(pieces, 4);
        EXPECT_EQ(quarters, whole) << "fill " << fill;
    }
}

// Green while there is time, amber from half-time, warning red in the last seconds: the ring
// and its seconds change colour with the time left, not only at the end.
TEST_F(BadgeAndRingTest, TheRingWarnsInColourAsTheTimeRunsOut) {
    data.ThinkTime = 16;
    CircleMask ring(parent);
    ring.Enable(16, false);
    Frames(1);
    const QColor start = ring.Ring().Color();
    EXPECT_GT(start.green(), start.red()) << "green at the start";
    clock.Advance(8000);
    const QColor half = ring.Ring().Color();
    EXPECT_GT(half.red(), 200) << "amber at half-time";
    EXPECT_GT(half.green(), 180);
    clock.Advance(7500);
    const QColor end = ring.Ring().Color();
    EXPECT_GT(end.red(), 240) << "red in the last second";
    EXPECT_LT(end.green(), 120);
    EXPECT_EQ(ring.Number().Color().name(), end.name()) << "the seconds in the ring's colour";
}

TEST_F(BadgeAndRingTest, TicksSoundAndVibrateOnlyWhenAskedFor) {
    std::vector<int> vibrations;
    const auto previous = CircleMask::SetVibrator([&](int ms) { vibrations.push_back(ms); });
    CircleMask ring(parent);
    // Ticks at 3.48, 2.48, 1.48 and 0.48 seconds left; the last three vibrate.
    ring.Enable(3.5, true);
    clock.Advance(5000);
    EXPECT_EQ(sounds.Played.mid(0, 2), (QStringList{"half_time", "time"}));
    EXPECT_EQ(sounds.Played.count("time"), 4);
    EXPECT_EQ(vibrations, (std::vector<int>{500, 500, 500}));

    sounds.Played.clear();
    ring.Enable(3, false);
    clock.Advance(4000);
    EXPECT_TRUE(sounds.Played.isEmpty());
    CircleMask::SetVibrator(previous);
}

TEST_F(BadgeAndRingTest, HidingTheAvatarEndsTheCountdown) {
    CircleMask ring(parent);
    ring.Enable(10, true);
    Frames(2);
    ASSERT_TRUE(ring.Activated());
    parent.Hide();
    EXPECT_FALSE(ring.Activated());
    parent.Show();
}

} // namespace
} // namespace brivane::test
