/*
 * Checks the bonus view that an "award_27" message brings up in the middle of the screen. The
 * animation is read at chosen clock steps, and the shared pool tells how many views are showing
 * and whether an old one is used again.
 */
#include "social/Win27Emo.h"
#include "social/SocialPlugin.h"
#include "table/TableFixture.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/G.h"

using namespace brivane;
using namespace brivane::test;

namespace {

class Win27EmoTest : public TableFixture {
protected:
    Win27EmoTest() {
        Connected();
        Enter(6, {{1, Gamer("ann")}, {3, Gamer("me")}});
        SocialPlugin::Fill(plugins);
        MakeTable();
    }
    void Award() { Push("award_27", QJsonObject{{"uid", "ann"}, {"seat", 1}, {"score", 20}}); }
    static int Showing() { return ui::ObjectsPool::Shared().SpawnedCount(Win27Emo::Template().name); }
    static Win27Emo* Shown() { return ui::PoolMan::FirstInstance<Win27Emo>(Win27Emo::Template().name); }
};

TEST_F(Win27EmoTest, TheBonusPopsUpInTheMiddleOfTheTableHoldsAndGoesBackToItsPool) {
    Award();
    Win27Emo* emo = Shown();
    ASSERT_NE(emo, nullptr);
    EXPECT_EQ(emo->Root().Parent().Item(), G::UICvs().Item());
    EXPECT_EQ(emo->Root().AnchoredPosition(), QPointF(0, 0));
    EXPECT_EQ(emo->Root().Scale(), QPointF(0, 0));
    clock.Advance(250);
    EXPECT_NEAR(emo->Root().Scale().x(), Win27Emo::kPopScale, 0.01) << "it overshoots";
    // 250 ms of popping up, 150 of settling to normal size and 1600 of holding make 2000; the
    // remaining 400 are the fade.
    clock.Advance(150 + 1600);
    EXPECT_EQ(emo->Root().Scale(), QPointF(1, 1));
    EXPECT_DOUBLE_EQ(emo->Root().Alpha(), 1) << "still fully shown while it holds";
    clock.Advance(400);
    EXPECT_EQ(Showing(), 0);
}

TEST_F(Win27EmoTest, BonusesInARowEachPlayTheirWholeAnimationAndTheViewIsReused) {
    Award();
    Win27Emo* first = Shown();
    // Each view lasts 2400 ms. The second starts at 1000, so at 2400 only the first is finished,
    // and at 3400 both are.
    clock.Advance(1000);
    Award();
    EXPECT_EQ(Showing(), 2);
    clock.Advance(1400);
    EXPECT_EQ(Showing(), 1) << "the first is gone, the second still holds";
    clock.Advance(1000);
    EXPECT_EQ(Showing(), 0);
    Award();
    EXPECT_EQ(Shown(), first) << "taken from the pool, not made again";
    // The last use ended faded out at full size, so both alpha and scale have to be set again on
    // reuse.
    EXPECT_DOUBLE_EQ(first->Root().Alpha(), 1);
    EXPECT_EQ(first->Root().Scale(), QPointF(0, 0));
}

} // namespace
