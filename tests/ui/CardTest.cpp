/*
 * Drives a playing card through its CardContainer and checks what ends up on the screen: index,
 * pictures, tints, visibility and the timing of the flip. A test builds the container on a slot,
 * takes its card, calls Show with a card code, then steps frames and reads the card's image parts
 * directly. Codes and display indices are different numberings, and both appear here. The colour
 * scheme is a setting reached through static calls, so the fixture puts it at 0 before and after a
 * test. Properties of the slot have to be set before the container is built on it.
 */
#include "UiTestEnv.h"

#include "state/GameSetting.h"
#include "ui/card/CardContainer.h"

#include <QTemporaryDir>

namespace brivane::test {
namespace {

using namespace brivane::ui;

// Card codes: suit × 16 + rank (1 diamonds, 2 clubs, 3 hearts, 4 spades; 14 ace).
constexpr int kKingOfClubs = 2 * 16 + 13;  // display index 2 × 13 + 12 = 38
// The index orders suits differently from the code: spades 0, hearts 1, clubs 2, the same numbers
// as in the pattern_N glyph names, and it counts the ace as the first rank. So code 3 × 16 + 14 =
// 62 gives 1 × 13 + 0 = 13.
constexpr int kAceOfHearts = 3 * 16 + 14;  // display index 13
constexpr int kSevenOfSpades = 4 * 16 + 7; // display index 6

class CardTest : public UiTestEnv {
protected:
    // The data directory is redirected before the first setting is written, so that the tests work
    // on a temporary directory.
    CardTest() {
        GameSetting::SetDataDirectory(dir.path());
        GameSetting::CardColor().Set(0);
        place = View(templates.Create(Fixture(QStringLiteral("Slot.qml")), stage->UICanvas().Item(), &window));
    }
    // A destructor body runs before the members are destroyed, so dir still exists while the
    // setting is put back.
    ~CardTest() override { GameSetting::CardColor().Set(0); }

    QTemporaryDir dir;
    View place;
};

// One row of the face table. An empty suitGlyph or figure is itself an expectation: that image
// must be inactive, and its sprite is then not compared.
struct FaceCase {
    int code;
    int scheme;
    QString background;
    QString rankGlyph;
    QString suitGlyph; // empty: no suit glyph (a figure picture instead)
    QString figure;    // empty: no figure picture
    QString glyphColour;
    QString cornerSuit; // under the rank on every face, the figures' too
};

class CardFaces : public CardTest, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(CardFaces, DrawTheFaceInTheScheme) {
    const FaceCase& c = GetParam();
    // The scheme is chosen before the card is drawn. A change to a card already shown is covered
    // by a test of its own further down.
    GameSetting::CardColor().Set(c.scheme);
    CardContainer container(place);
    Card& card = *container.CardInstance();
    card.Show(c.code);
    EXPECT_EQ(card.Index(), CardCodes::CardIndex(c.code));
    // The face picture is the same in each row of the table; only its tint differs, which is why
    // the colour is compared separately.
    EXPECT_EQ(card.cardBg.Sprite(), QStringLiteral("face"));
    EXPECT_EQ(card.cardBg.Source(), QUrl(QStringLiteral("qrc:/brivane/assets/cards/face.png")));
    EXPECT_EQ(card.NumberPic.Source(), QUrl(QStringLiteral("qrc:/brivane/assets/glyphs/%1.png").arg(c.rankGlyph)));
    // A source URL can be correct while the picture behind it fails to load. Qt reports that as a
    // warning, so a missing resource is caught here and not by the URL comparisons.
    EXPECT_TRUE(warnings.Lines().isEmpty()) << warnings.Lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(card.cardBg.Color(), QColor::fromString(c.background));
    EXPECT_EQ(card.NumberPic.Sprite(), c.rankGlyph);
    EXPECT_TRUE(card.NumberPic.IsGlyph());
    EXPECT_EQ(card.NumberPic.Color(), QColor::fromString(c.glyphColour));
    EXPECT_EQ(card.SuitPic.ActiveSelf(), !c.suitGlyph.isEmpty());
    EXPECT_EQ(card.FigurePic.ActiveSelf(), !c.figure.isEmpty());
    if (!c.suitGlyph.isEmpty()) {
        EXPECT_EQ(card.SuitPic.Sprite(), c.suitGlyph);
        EXPECT_EQ(card.SuitPic.Color(), QColor::fromString(c.glyphColour));
    }
    if (!c.figure.isEmpty()) {
        EXPECT_EQ(card.FigurePic.Sprite(), c.figure);
    }
    EXPECT_TRUE(card.CornerSuit.ActiveSelf());
    EXPECT_EQ(card.CornerSuit.Sprite(), c.cornerSuit);
    EXPECT_EQ(card.CornerSuit.Color(), QColor::fromString(c.glyphColour));
}

// The king has its figure picture only in scheme 0; schemes 1 and 2 give it a suit glyph. Scheme 2
// swaps the colours: the suit colour tints the background and the glyphs turn white. The ace's
// rank 14 maps to poker_1. SuitColor takes the suit in display order, so spades are 0 here
// although their code starts at 4 × 16.
INSTANTIATE_TEST_SUITE_P(
    Schemes, CardFaces,
    ::testing::Values(
        FaceCase{kKingOfClubs, 0, "#ffffff", "poker_13", "", "figure_8", "#000000", "pattern_2"},
        FaceCase{kKingOfClubs, 1, "#ffffff", "poker_13", "pattern_2", "", CardCodes::SuitColor(2, true), "pattern_2"},
        FaceCase{kKingOfClubs, 2, CardCodes::SuitColor(2, true), "poker_13", "pattern_2", "", "#ffffff", "pattern_2"},
        FaceCase{kAceOfHearts, 0, "#ffffff", "poker_1", "pattern_1", "", "#d32f2f", "pattern_1"},
        FaceCase{kSevenOfSpades, 1, "#ffffff", "poker_7", "pattern_0", "", CardCodes::SuitColor(0, true),
                 "pattern_0"}));

TEST_F(CardTest, AContainerScalesItsCardToItsWidth) {
    CardContainer container(place);
    EXPECT_EQ(container.CardInstance()->Root().Scale(), QPointF(0.5, 0.5)) << "63 of the card's 126 units";
    EXPECT_EQ(container.CardInstance()->Root().SiblingIndex(), 0);
    EXPECT_FALSE(container.CardInstance()->Root().ActiveSelf()) << "a container's card starts hidden";
}

TEST_F(CardTest, AContainerWithAFixedIndexShowsItDarkened) {
    // This is a display index held as text, not a card code: 13 is the ace of hearts. Both
    // properties must be in place when the container is built, because the card already carries
    // them right afterwards.
    place.SetProperty("cardIndex", QStringLiteral("13"));
    place.SetProperty("isDark", true);
    CardContainer container(place);
    EXPECT_EQ(container.CardInstance()->Index(), 13);
    EXPECT_TRUE(container.CardInstance()->IsDarkened());
}

TEST_F(CardTest, TheFlipTurnsEdgeOnAtHalfTimeAndCompletesOnce) {
    CardContainer container(place);
    Card& card = *container.CardInstance();
    int completions = 0;
    // The index changes at once, while the picture follows only at the middle of the flip. Code
    // that asks for Index() during the animation therefore gets the new card.
    card.Show(kAceOfHearts, true, [&] { ++completions; });
    EXPECT_EQ(card.Index(), 13);
    // The flip lasts 18 frames. Four frames in, the width follows scaleCurve(4 / 18); five more
    // reach frame 9, where the width is 0 and the picture can be swapped unseen; the last nine
    // open it again.
    StepFrames(4);
    EXPECT_NEAR(card.Flip.Scale().x(), Card::scaleCurve(4 / 18.0), 1e-9);
    EXPECT_EQ(card.cardBg.Sprite(), QStringLiteral("back")) << "the back shows until edge-on";
    StepFrames(5);
    EXPECT_NEAR(card.Flip.Scale().x(), 0, 1e-9);
    EXPECT_EQ(card.cardBg.Sprite(), QStringLiteral("face"));
    EXPECT_EQ(card.Flip.Scale().y(), 1) << "only the width flips";
    StepFrames(9);
    EXPECT_EQ(card.Flip.Scale(), QPointF(1, 1));
    EXPECT_EQ(completions, 1);
    // Frames well past the end show that the finished flip does not call back again.
    StepFrames(30);
    EXPECT_EQ(completions, 1);
}

TEST_F(CardTest, ASettledCardIsLoadedAtItsSizeOnTheScreenAndCopiedUnsmoothed) {
    CardContainer container(place);
    Card& card = *container.CardInstance();
    card.Show(kAceOfHearts);
    // The slot's scale of 0.5 gives 126 × 0.5 = 63 and 172 × 0.5 = 86, both whole. The highlight's
    // 69 × 92 pixels are 138 × 184 units, so it is larger than the card by 12 units each way.
    EXPECT_EQ(card.cardBg.Property("sourceSize").toSize(), QSize(63, 86)) << "half the card's 126 × 172 units";
    EXPECT_EQ(card.darkenCover.Property("sourceSize").toSize(), QSize(63, 86));
    EXPECT_EQ(card.highlight.Property("sourceSize").toSize(), QSize(69, 92));
    EXPECT_FALSE(card.cardBg.Item()->smooth());

    // During a flip the width no longer matches the loaded pixels, so smoothing has to come on.
    // Frames 4 + 14 = 18 end the flip, and the unsmoothed copy returns.
    card.Show(kSevenOfSpades, true);
    StepFrames(4);
    EXPECT_TRUE(card.cardBg.Item()->smooth()) << "narrowed by the flip";
    StepFrames(14);
    EXPECT_FALSE(card.cardBg.Item()->smooth());
}

TEST_F(CardTest, ACardDrawnAtNoWholePixelSizeKeepsItsStoredPictureSmoothed) {
    place.SetProperty("width", 100); // 172 units at 100 / 126 are 136.5 pixels
    CardContainer container(place);
    Card& card = *container.CardInstance();
    card.Show(kAceOfHearts);
    // 172 × 100 / 126 is not whole, so no exact pixel size can be asked for. The picture stays at
    // 252 × 344, twice the card's units, and needs smoothing to be scaled down.
    EXPECT_EQ(card.cardBg.Property("sourceSize").toSize(), QSize(252, 344));
    EXPECT_TRUE(card.cardBg.Item()->smooth());
}

TEST_F(CardTest, TheSameFaceTwiceDoesNotFlipButStillCompletes) {
    CardContainer container(place);
    Card& card = *container.CardInstance();
    card.Show(kAceOfHearts);
    int completions = 0;
    // The callback runs inside Show itself, before any frame is stepped.
    card.Show(kAceOfHearts, true, [&] { ++completions; });
    EXPECT_EQ(completions, 1) << "a queue waiting for this card goes on";
    StepFrames(3);
    EXPECT_EQ(card.Flip.Scale().x(), 1);
}

TEST_F(CardTest, EveryShowCompletesEvenForCodesWithoutAFace) {
    CardContainer container(place);
    Card& card = *container.CardInstance();
    int completions = 0;
    // Zero means a back, -1 no card, and 999 has no face. None of them plays a flip here, so all
    // three callbacks have run by the time the loop ends.
    for (const int code : {0, -1, 999})
        card.Show(code, true, [&] { ++completions; });
    EXPECT_EQ(completions, 3);
    // A flip cut short by the next show still reports its end, before the new one starts.
    card.Show(kAceOfHearts, true, [&] { ++completions; });
    // Three of 18 frames leave the ace's flip unfinished. The king's Show then reports the ace's
    // end, making 4, and its own flip ends within the next 20 frames, making 5.
    StepFrames(3);
    card.Show(kKingOfClubs, true, [&] { ++completions; });
    EXPECT_EQ(completions, 4);
    StepFrames(20);
    EXPECT_EQ(completions, 5);
}

TEST_F(CardTest, CodeZeroTurnsToTheBackAndTurnbackMayHide) {
    CardContainer container(place);
    Card& card = *container.CardInstance();
    card.Show(kKingOfClubs);
    card.Highlight();
    card.Darken();
    // Turning to the back also drops the highlight and the darkening, so neither mark is left over
    // for the next face. The card itself stays visible.
    card.Show(0);
    EXPECT_EQ(card.Index(), -1);
    EXPECT_EQ(card.cardBg.Sprite(), QStringLiteral("back"));
    EXPECT_TRUE(card.Root().ActiveSelf());
    EXPECT_FALSE(card.IsHighlighted());
    EXPECT_FALSE(card.IsDarkened());
    EXPECT_FALSE(card.NumberPic.ActiveSelf());
    card.Show(-1);
    EXPECT_TRUE(card.Root().ActiveSelf()) << "no card: nothing changes";
    card.Turnback(true);
    EXPECT_FALSE(card.Root().ActiveSelf());
}

TEST_F(CardTest, ChangingTheColourSettingRedrawsOnlyFaces) {
    CardContainer a(place);
    View other(templates.Create(Fixture(QStringLiteral("Slot.qml")), stage->UICanvas().Item(), &window));
    CardContainer b(other);
    a.CardInstance()->Show(kKingOfClubs);
    b.CardInstance()->Show(0);
    // No Show follows this line, so the cards must react to the change of the setting themselves.
    // A back has to keep its white tint, or it would take on a suit colour.
    GameSetting::CardColor().Set(2);
    EXPECT_EQ(a.CardInstance()->cardBg.Color(), QColor::fromString(CardCodes::SuitColor(2, true)));
    EXPECT_EQ(b.CardInstance()->cardBg.Sprite(), QStringLiteral("back"));
    EXPECT_EQ(b.CardInstance()->cardBg.Color(), QColor(Qt::white));
}

TEST_F(CardTest, ReShowFlipsOncePerShowingOfTheView) {
    CardContainer container(place);
    Card& card = *container.CardInstance();
    card.Show(kSevenOfSpades);
    // Unlike a flipping Show of the same code, ReShow does turn a face that is already there. Nine
    // frames bring it edge-on.
    card.ReShow();
    StepFrames(9);
    EXPECT_NEAR(card.Flip.Scale().x(), 0, 1e-9);
    StepFrames(9);
    // If this call started a flip, the width would be 0 after nine frames, not 1. Hiding and
    // showing the slot, the card's surroundings and not the card itself, allows the next flip.
    card.ReShow();
    StepFrames(9);
    EXPECT_EQ(card.Flip.Scale().x(), 1) << "a second ReShow in the same showing does nothing";
    place.Hide();
    place.Show();
    card.ReShow();
    StepFrames(9);
    EXPECT_NEAR(card.Flip.Scale().x(), 0, 1e-9);
}

TEST_F(CardTest, HighlightCardsLightsOnlyShownIndicesInTheList) {
    CardContainer a(place);
    View p2(templates.Create(Fixture(QStringLiteral("Slot.qml")), stage->UICanvas().Item(), &window));
    View p3(templates.Create(Fixture(QStringLiteral("Slot.qml")), stage->UICanvas().Item(), &window));
    CardContainer b(p2), c(p3);
    a.CardInstance()->Show(kAceOfHearts);
    b.CardInstance()->Show(kKingOfClubs);
    c.CardInstance()->Show(0);
    // Lit beforehand to prove that HighlightCards also puts out cards that are not in the list.
    // The list holds -1, which equals the index of a back, and the cards include a null pointer,
    // which must be skipped.
    b.CardInstance()->Highlight();
    Card::HighlightCards({a.CardInstance(), b.CardInstance(), c.CardInstance(), nullptr}, {13, -1});
    EXPECT_TRUE(a.CardInstance()->IsHighlighted());
    EXPECT_FALSE(b.CardInstance()->IsHighlighted());
    EXPECT_FALSE(c.CardInstance()->IsHighlighted()) << "a back (index -1) is never lit";
}

} // namespace
} // namespace brivane::test
