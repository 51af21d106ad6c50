/*
 * Steps the tween engine frame by frame and compares the animated values with ones worked out by
 * hand. At 60 frames a second, 0.3 s is 18 frames, so the tests stop at exact fractions of a
 * duration. Each test starts a tween on one box, a colour or a plain value, steps the scheduler,
 * and reads the result from the target. Completion callbacks are counted, because finishing,
 * killing and losing the target must differ in whether they fire.
 */
#include "UiTestEnv.h"

#include "ui/toolkit/Image.h"
#include "ui/tween/Tweens.h"

namespace brivane::test {
namespace {

using namespace brivane::ui;

class TweenTest : public UiTestEnv {
protected:
    TweenTest() : box(templates.Create(Fixture(QStringLiteral("Box.qml")), stage->UICanvas().Item(), &window)) {
        box.SetAnchoredPosition({0, 0});
    }
    View box;
};

TEST_F(TweenTest, MoveHasExactIntermediateAndFinalValuesAndCompletesOnce) {
    int completions = 0;
    Tweens::Move(box, {300, -150}, 0.3).OnComplete([&] { ++completions; });
    EXPECT_EQ(box.AnchoredPosition(), QPointF(0, 0)) << "nothing moves before the next frame";
    // 9 of 18 frames, and the default ease is linear, so exactly half of the way.
    StepFrames(9);
    EXPECT_NEAR(box.AnchoredPosition().x(), 150, 1e-6);
    EXPECT_NEAR(box.AnchoredPosition().y(), -75, 1e-6);
    EXPECT_EQ(completions, 0);
    StepFrames(9);
    EXPECT_EQ(box.AnchoredPosition(), QPointF(300, -150));
    EXPECT_EQ(completions, 1);
    StepFrames(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(scheduler.FrameSubscribers(), 0u) << "an idle engine does not hold the frame clock";
}

TEST_F(TweenTest, DelayTakesTheStartValueWhenTheTweenStarts) {
    // The delay is 6 frames and the fade 12.
    Tweens::Fade(box, 0, 0.2).SetDelay(0.1);
    StepFrames(3);
    box.SetAlpha(0.5); // changed during the delay: the fade starts from here
    // Three frames end the delay and six are half of the fade, so alpha goes from 0.5 to 0.25. A
    // start value taken at creation would give 0.5.
    StepFrames(3 + 6);
    EXPECT_NEAR(box.Alpha(), 0.25, 1e-6);
    StepFrames(6);
    EXPECT_DOUBLE_EQ(box.Alpha(), 0);
}

TEST_F(TweenTest, EasesShapeTheProgress) {
    Tweens::Scale(box, 2, 0.3).SetEase(QEasingCurve::InQuad);
    StepFrames(9);
    EXPECT_NEAR(box.Scale().x(), 1.25, 1e-6); // 1 + 1 × 0.5²
    // Holds the latest value, not just the one at a quarter: the ease reaches 100 at frame 15,
    // falls back to 50 at frame 30 and ends on 100 at frame 60.
    double flashAtQuarter = -1;
    Tweens::Value(0, 100, 1.0, [&](double v) { flashAtQuarter = v; }).SetEase(Ease::Flash());
    StepFrames(15);
    EXPECT_NEAR(flashAtQuarter, 100, 1e-6) << "the flash touches the end at a quarter";
    StepFrames(15);
    EXPECT_NEAR(flashAtQuarter, 50, 1e-6);
    StepFrames(30);
    EXPECT_DOUBLE_EQ(flashAtQuarter, 100);
}

TEST_F(TweenTest, ColourChangesBlendEveryChannel) {
    Image image(box.Item());
    image.SetColor(QColor(0, 0, 0, 255));
    Tweens::Color(image, QColor(255, 100, 0, 55), 0.2);
    // Half of 12 frames: red 127.5, green 50 and alpha (255 + 55) / 2 = 155. The tolerance covers
    // the rounding of colour channels.
    StepFrames(6);
    const QColor mid = image.Color();
    EXPECT_NEAR(mid.redF(), 0.5, 0.01);
    EXPECT_NEAR(mid.greenF(), 50 / 255.0, 0.01);
    EXPECT_NEAR(mid.alphaF(), 155 / 255.0, 0.01);
    StepFrames(6);
    EXPECT_EQ(image.Color(), QColor(255, 100, 0, 55));
}

TEST_F(TweenTest, TagsPauseResumeAndKillTogether) {
    const TweenTag seat = 42;
    int completions = 0;
    Tweens::Move(box, {100, 0}, 0.3).SetTag(seat).OnComplete([&] { ++completions; });
    Tween other = Tweens::Fade(box, 0, 0.3);
    StepFrames(9);
    Tweens::Pause(seat);
    // Longer than either tween, so the untagged fade finishes while the tagged move stays at 50.
    StepFrames(30);
    EXPECT_NEAR(box.AnchoredPosition().x(), 50, 1e-6);
    EXPECT_FALSE(other.IsActive()) << "untagged tweens go on";
    Tweens::Play(seat);
    StepFrames(3);
    // The pause costs no progress: three more of 18 frames add a sixth of 100.
    EXPECT_NEAR(box.AnchoredPosition().x(), 50 + 100.0 / 6, 1e-6);
    Tweens::Kill(seat);
    StepFrames(30);
    EXPECT_NEAR(box.AnchoredPosition().x(), 50 + 100.0 / 6, 1e-6);
    EXPECT_EQ(completions, 0) << "a killed tween does not complete";
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
    int completions = 0;
    Tween t = Tweens::Move(box, {10, 20}, 1).OnComplete([&] { ++completions; });
    // No frame has run yet, so the end value and the callback must both come from this call.
    t.Kill(true);
    EXPECT_EQ(box.AnchoredPosition(), QPointF(10, 20));
    EXPECT_EQ(completions, 1);
    t.Kill(true);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ATweenOfADestroyedItemEndsQuietly) {
    int completions = 0;
    Tween t = Tweens::Move(box, {10, 20}, 0.2).OnComplete([&] { ++completions; });
    // Deletes the item behind the view while the tween still aims at it; the next frame must
    // notice instead of writing to it.
    delete box.Item();
    StepFrames(20);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, CompletionMayStartTheNextTween) {
    std::vector<double> xs;
    // The callback adds a tween while the engine is still handling the finished one.
    Tweens::Move(box, {100, 0}, 0.1).OnComplete([&] {
        xs.push_back(box.AnchoredPosition().x());
        Tweens::Move(box, {0, 0}, 0.1).OnComplete([&] { xs.push_back(box.AnchoredPosition().x()); });
    });
    // Exactly 6 + 6 frames: a second move that lost a frame at the handover would not be finished
    // here.
    StepFrames(12);
    EXPECT_EQ(xs, (std::vector<double>{100, 0}));
}

} // namespace
} // namespace brivane::test
