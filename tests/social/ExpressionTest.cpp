/*
 * Checks the faces players show over their seats, from the pushed message to the return to the
 * pool, and the page that sends them. Tests count spawned instances in the shared pool while
 * stepping the clock, so a face that lingers or doubles shows up as a wrong count. The local
 * user's own face is a special case, as it stands over the expression button and depends on that
 * button being shown.
 */
#include "social/Expression.h"
#include "social/ExpressionPage.h"
#include "social/SocialPlugin.h"
#include "table/TableFixture.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PoolMan.h"

#include <QLineF>

using namespace brivane;
using namespace brivane::test;

namespace {

// A table of six, the local user "me" in seat 3 and "ann" in seat 1, the social views plugged in.
class ExpressionTest : public TableFixture {
protected:
    ExpressionTest() {
        Connected();
        Enter(6, {{1, Gamer("ann")}, {3, Gamer("me")}});
        SocialPlugin::Fill(plugins);
        MakeTable();
    }

    void Show(const char* uid, int seat, const char* name) {
        Push("expression", QJsonObject{{"uid", uid}, {"seat", seat}, {"expression", name}});
    }
    static int Shown() { return ui::ObjectsPool::Shared().SpawnedCount(Expression::PoolName); }
    // An instance back in the pool can still be found, so one that is not spawned is reported as
    // null.
    static Expression* Face() {
        Expression* face = ui::PoolMan::FirstInstance<Expression>(Expression::PoolName);
        return face && face->IsSpawned() ? face : nullptr;
    }
    ui::View OppoPlace(int seat) { return table->PlayerViewAt(seat)->Root(); }
    /// Its pivot stands on the place's.
    static bool Over(const Expression& face, const ui::View& place) {
        // Face and place may have different parents, so scene positions are compared, with a
        // little room for rounding.
        return QLineF(face.Root().ScenePosition(), place.ScenePosition()).length() < 0.01;
    }
};

TEST_F(ExpressionTest, AFaceShowsOverTheSendersSeatForFourSecondsThenGoesBackToRest) {
    Show("ann", 1, "love");
    ASSERT_EQ(Shown(), 1);
    Expression* face = Face();
    EXPECT_EQ(face->Showing(), QStringLiteral("love"));
    EXPECT_EQ(face->Face.Source(), Expression::FaceUrl("love"));
    EXPECT_TRUE(Over(*face, OppoPlace(1)));
    // At the end of the show time the fade only begins, so the face still counts as spawned.
    clock.Advance(Expression::kShowMs);
    EXPECT_EQ(Shown(), 1) << "it fades first";
    // kFade is in seconds and the clock in milliseconds; the 50 is slack.
    clock.Advance(int(Expression::kFade * 1000) + 50);
    EXPECT_EQ(Shown(), 0);
    // The pointer still reaches the pooled instance. It must be back at its resting image with its
    // effect parts hidden, or the next face taken from the pool would start with leftovers.
    EXPECT_EQ(face->Face.Source(), face->FaceImage);
    for (int i = 0; i < face->Face.ChildCount(); ++i)
        EXPECT_FALSE(face->Face.Child(i).ActiveSelf()) << "effect part " << i;

    Show("ann", 1, "cry"); // the finished one was forgotten: a new one shows
    EXPECT_EQ(Shown(), 1);
}

TEST_F(ExpressionTest, ASecondFaceOfTheSamePlayerReplacesTheFirstAtOnce) {
    Show("ann", 1, "smile");
    clock.Advance(1000);
    Show("ann", 1, "angry");
    // No time has passed since the second message, so the first face went without fading.
    ASSERT_EQ(Shown(), 1);
    EXPECT_EQ(Face()->Showing(), QStringLiteral("angry"));
    // The second face came at 1000, so this is kShowMs + 500 after the first but only kShowMs -
    // 500 after the second.
    clock.Advance(Expression::kShowMs - 500); // the first one's time is up, not the second's
    EXPECT_EQ(Shown(), 1);
    Show("me", 3, "cool"); // another player's stands beside it
    EXPECT_EQ(Shown(), 2);
}

TEST_F(ExpressionTest, MineShowsOverTheExpressionButtonWhileItIsShownAndUnknownFacesShowNothing) {
    const ui::View button = table->views().ExpressionButton;
    ASSERT_TRUE(button.ActiveSelf());
    Show("me", 3, "laugh");
    ASSERT_EQ(Shown(), 1);
    EXPECT_TRUE(Over(*Face(), button));
    // The first face must be gone before the zero counts below mean anything.
    clock.Advance(Expression::kShowMs + 400);

    // Without the button there is no place for the local user's face, so the message shows
    // nothing.
    button.Hide();
    Show("me", 3, "laugh");
    EXPECT_EQ(Shown(), 0);
    Show("ann", 1, "wink");
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(log.Contains(QStringLiteral("no expression named wink")));
}

TEST_F(ExpressionTest, ThePageSendsTheTappedFaceAndCloses) {
    ExpressionPage* page = ExpressionPage::Spawn();
    ASSERT_NE(page, nullptr);
    page->Popup().Show();
    ASSERT_EQ(page->Buttons.size(), std::size_t(Expression::Names().size()));
    // Buttons and names share one order, so the index of a name finds its button.
    const qsizetype cry = Expression::Names().indexOf("cry");
    EXPECT_EQ(page->Buttons[std::size_t(cry)].Name(), QStringLiteral("cry"));
    Tap(page->Buttons[std::size_t(cry)].Item());
    EXPECT_EQ(socket->rpcs.last().value("f").toString(), QStringLiteral("expression"));
    EXPECT_EQ(socket->rpcs.last().value("args").toObject(), (QJsonObject{{"expression", "cry"}}));
    // No answer is played, so the page closes without waiting for the server.
    clock.Advance(1000);
    EXPECT_FALSE(page->IsSpawned());
}

TEST_F(ExpressionTest, ThePageClosesWhenTheLocalPlayerIsStoodUp) {
    ExpressionPage* page = ExpressionPage::Spawn();
    page->Popup().Show();
    Push("unseat", R"({"uid":"ann","type":2,"where":1})");
    Enter(6, {{3, Gamer("me")}}); // the room sent again, as after a reconnection
    // Time enough for a closing page to be gone, so that still being spawned proves it was left
    // alone.
    clock.Advance(1000);
    ASSERT_TRUE(page->IsSpawned()) << "another player's stand-up and a new snapshot leave it open";
    Push("unseat", R"({"uid":"me","type":2,"where":3})"); // three time-outs
    clock.Advance(1000);
    EXPECT_FALSE(page->IsSpawned());
    EXPECT_FALSE(table->views().ExpressionButton.ActiveSelf());
}

} // namespace
