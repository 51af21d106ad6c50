/*
 * Exercises the settings page against a real store: switches and choices are changed on the page,
 * then the page is opened again to see what was kept. It also covers the page's layout and the
 * editing of the four raise shortcuts, where a press on a shortcut selects it and a press on a
 * type assigns it. Reopening with a store read afresh separates values that were saved from values
 * that merely stayed in memory.
 */
#include "betting/Option.h"
#include "BettingWorld.h"
#include "state/GameSetting.h"
#include "ui/assets/Assets.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/Image.h"
#include "ui/toolkit/NameTable.h"

#include <QQuickItem>

using namespace brivane;
using namespace brivane::test;

namespace {

class OptionTest : public BettingWorld {
protected:
    // A page that is already up is despawned first, so that Spawn runs its opening steps again and
    // the controls show the stored settings.
    Option& Open() {
        if (Option* page = ui::PoolMan::FirstInstance<Option>(Option::PoolName); page && page->IsSpawned())
            ui::PoolMan::Despawn(page);
        Option* page = Option::Spawn();
        EXPECT_NE(page, nullptr);
        return *page;
    }
    /// Opens the page again on a store read afresh from its folder.
    Option& Reopen() {
        GameSetting::SetDataDirectory(GameSetting::DataDirectory());
        return Open();
    }
};

TEST_F(OptionTest, EverySwitchAndChoiceIsStoredAndReadBack) {
    Option& page = Open();
    for (const ui::Toggle& t : page.Toggles)
        EXPECT_TRUE(t.IsOn()); // nothing stored: everything on
    EXPECT_TRUE(page.TurnAlert.IsOn());
    EXPECT_TRUE(page.PokerCol[0].IsOn());

    for (const ui::Toggle& t : page.Toggles)
        t.SetOn(false);
    page.TurnAlert.SetOn(false);
    page.PokerCol[1].SetOn(true);
    page.BgCol[2].SetOn(true);
    EXPECT_FALSE(page.PokerCol[0].IsOn()) << "one card colour at a time";
    EXPECT_EQ(GameSetting::CardColor().Value(), 1); // the cards restyle at once
    // The host hears of the voice and chat-bubble switches only.
    EXPECT_EQ(Commands().filter("gameMessageIsShowToggle").size(), 2) << Commands().join(", ").toStdString();

    Option& again = Reopen();
    // Most of these flags mean closed or muted, so a switch turned off is stored as true. That
    // fits the start of the test, where nothing stored reads as switched on.
    EXPECT_TRUE(GameSetting::talkSoundClose() && GameSetting::muted() && GameSetting::chatBubbleClose() &&
                GameSetting::emoticonClose() && GameSetting::turnAlertClose());
    for (const ui::Toggle& t : again.Toggles)
        EXPECT_FALSE(t.IsOn());
    EXPECT_FALSE(again.TurnAlert.IsOn());
    EXPECT_TRUE(again.PokerCol[1].IsOn());
    EXPECT_TRUE(again.BgCol[2].IsOn());
    EXPECT_EQ(GameSetting::TableSprite().Value(), 2);

    // Turning the chosen colour off keeps it chosen: there is always one.
    again.PokerCol[1].SetOn(false);
    // Without this rule a second press on the chosen colour would leave the cards with no scheme.
    EXPECT_TRUE(again.PokerCol[1].IsOn());
}

TEST_F(OptionTest, EachCardColourChoiceShowsTheFourAcesOfItsScheme) {
    const Option& page = Open();
    ASSERT_EQ(page.PokerCol.size(), 3u);
    for (std::size_t scheme = 0; scheme < page.PokerCol.size(); ++scheme) {
        const auto faces = ui::NameTable::FindAll(page.PokerCol[scheme].Item(), "Face");
        ASSERT_EQ(faces.size(), 4u);
        // Card numbers run in blocks of 13 with the ace first, so the four faces are cards 0, 13,
        // 26 and 39.
        for (std::size_t block = 0; block < faces.size(); ++block)
            EXPECT_EQ(ui::Image(faces[block]).Source(), Assets::CardFaceUrl(int(block) * 13, int(scheme)))
                << scheme << " " << block;
    }
}

TEST_F(OptionTest, ThePageEndsUnderTheShortcutsUntilTheirTypesAreShown) {
    Option& page = Open();
    // Gives an item's lower edge in the page's coordinates, so items under different parents can
    // be compared with the page's height.
    const auto bottomOf = [&page](const ui::View& v) {
        return v.Item()->mapToItem(page.Root().Item(), QPointF(0, v.Height())).y();
    };
    const double margin = page.Root().Property("bottomMargin").toDouble();
    EXPECT_DOUBLE_EQ(page.Root().Height(), bottomOf(page.RBtnParent.front()) + margin);
    // Selecting a shortcut opens the list of types below it, and the page has to grow to hold it.
    page.RBtnParent[1].SetOn(true);
    EXPECT_DOUBLE_EQ(page.Root().Height(), bottomOf(page.TypesParent) + margin);
    EXPECT_GT(bottomOf(page.TypesParent), bottomOf(page.RBtnParent.front()));
    EXPECT_DOUBLE_EQ(Open().Root().Height(), bottomOf(page.RBtnParent.front()) + margin) << "shut again on reopening";
}

TEST_F(OptionTest, ChoosingATypeThatAnotherButtonHasSwapsTheTwo) {
    Option& page = Open();
    EXPECT_FALSE(page.TypesParent.ActiveSelf());
    page.RBtnParent[0].SetOn(true);
    EXPECT_TRUE(page.TypesParent.ActiveSelf());
    EXPECT_TRUE(page.Triangle.ActiveSelf());
    EXPECT_EQ(page.presentSelect, 0);

    // The shortcuts start as 2, 3, 4, 6. Giving type 4 to the first one takes it from the third,
    // which receives the first one's old type 2, so the result is 4, 3, 2, 6 with no type used
    // twice.
    page.OnClickTypeButton(4); // button 3 has 2/3 pot
    // The label arrives separately from the type and belongs to the shortcut being edited. The
    // swapped one must show 1/3 pot, the name of the type it received.
    page.OnClickTypeBtnNameChange(QString::fromUtf8("2/3\n底池"));
    EXPECT_EQ(data.OpRBtnsTypes.Value(), (QList<int>{4, 3, 2, 6}));
    EXPECT_EQ(page.RBtnTexts[2].PlainText(), QString::fromUtf8("1/3\n底池"));
    EXPECT_EQ(page.RBtnTexts[0].PlainText(), QString::fromUtf8("2/3\n底池"));

    page.RBtnParent[3].SetOn(true);
    EXPECT_FALSE(page.RBtnParent[0].IsOn()) << "one button edited at a time";
    // With no other owner there is nothing to swap: the fourth shortcut goes from 6 to 9, and the
    // other three keep their types.
    page.OnClickTypeButton(9); // a type no button has
    EXPECT_EQ(Reopen().rBtnTypes, (QList<int>{4, 3, 2, 9}));
    EXPECT_EQ(GameSetting::GetAllOpBtnsType(), (QList<int>{4, 3, 2, 9}));
}

} // namespace
