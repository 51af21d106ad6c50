/*
 * Checks the widgets on live views: a setting, game type, tap or stretch of time changes, and the
 * result is read back from the items. The base fixture holds the themed template, and the
 * scrolling and avatar fixtures add a timed run and a prepared picture store. Time is virtual, so
 * it moves only when a test advances the scheduler. Destroyed items are checked after
 * FlushDeletes, because their deletion is deferred.
 */
#include "UiTestEnv.h"

#include "state/GameSetting.h"
#include "support/LogCapture.h"
#include "ui/dialogs/ModalHelper.h"
#include "ui/pictures/PictureCache.h"
#include "ui/pool/PoolMan.h"
#include "ui/widgets/Avatar.h"
#include "ui/widgets/BackgroundSprite.h"
#include "ui/widgets/ButtonColor.h"
#include "ui/widgets/CButton.h"
#include "ui/widgets/CustomIconHelper.h"
#include "ui/widgets/ExplainEvent.h"
#include "ui/widgets/NoviceBoot.h"
#include "ui/widgets/ScrollText.h"
#include "ui/widgets/TexturePool.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace brivane::test {
namespace {

using namespace brivane::ui;

// Members are built before the constructor body and destroyed after the destructor body, so the
// settings directory exists for both writes of the table setting.
class WidgetsTest : public UiTestEnv {
protected:
    WidgetsTest() {
        GameSetting::SetDataDirectory(dir.path());
        GameSetting::TableSprite().Set(0);
        themed = View(templates.Create(Fixture(QStringLiteral("Themed.qml")), stage->UICanvas().Item(), &window));
    }
    // The setting is reached through a static call and outlives the fixture, so it goes back to 0
    // here; otherwise the last value a test chose would carry over to the next one.
    ~WidgetsTest() override { GameSetting::TableSprite().Set(0); }
    View Named(const char* name) const { return themed.Find(QLatin1String(name)); }

    QTemporaryDir dir;
    View themed;
};

TEST_F(WidgetsTest, TheThemeRecoloursButtonsAndSwapsTheTablePicture) {
    const View button = Named("ButtonBg");
    const Image table(Named("TableBg").Item());
    ButtonColor::Attach(button);
    BackgroundSprite::Attach(table);
    // Reads the colour through the item's grouped `border` object on every call, so each case sees
    // the current value and not a copy taken before the theme changed.
    const auto border = [&] { return button.Property("border").value<QObject*>()->property("color").value<QColor>(); };
    struct ThemeCase {
        int value;
        const char* background;
        const char* border;
        const char* picture;
    };
    // The order counts: the two values without a theme come after 2, so purple left over from the
    // step before would be caught, and the closing 0 shows that the fallback can be left again.
    const ThemeCase cases[] = {
        {0, "#2196F3", "#4FC3F7", "table"},
        {1, "#3fa360", "#5fce83", "table_green"},
        {2, "#7E57C2", "#B39DDB", "table_purple"},
        // A value with no theme of its own: blue buttons on the green table.
        {7, "#2196F3", "#4FC3F7", "table_green"},
        {-1, "#2196F3", "#4FC3F7", "table_green"},
        {0, "#2196F3", "#4FC3F7", "table"},
    };
    for (const ThemeCase& c : cases) {
        GameSetting::TableSprite().Set(c.value);
        EXPECT_EQ(Image(button.Item()).Color(), QColor::fromString(c.background)) << c.value;
        EXPECT_EQ(border(), QColor::fromString(c.border)) << c.value;
        EXPECT_EQ(table.Sprite(), QLatin1String(c.picture)) << c.value;
        // Source() is a resource address; ":" plus its path is the form QFile opens, as in
        // "qrc:/x.png" to ":/x.png".
        EXPECT_TRUE(QFile::exists(":" + table.Source().path())) << c.value; // the picture is drawn
    }
}

TEST_F(WidgetsTest, ADisabledButtonDimsItsTextsAndBackground) {
    QQuickItem* root = templates.Create(Fixture(QStringLiteral("Sample.qml")), stage->UICanvas().Item(), &window);
    // The button is assembled from two templates: the clickable item comes from Sample.qml, the
    // background and label from the themed one.
    const CButton button(Button(View(root).Find(QStringLiteral("Ok")).Item()), Image(Named("ButtonBg").Item()),
                         {Text(Named("Label").Item())});
    button.setInteractable(false);
    EXPECT_FALSE(button.interactable());
    EXPECT_EQ(button.Texts[0].Color(), CButton::kDisable);
    EXPECT_EQ(button.image.Color(), CButton::kDisable);
    button.setInteractable(true);
    EXPECT_TRUE(button.interactable());
    EXPECT_EQ(button.Texts[0].Color(), CButton::kNormal);
}

TEST_F(WidgetsTest, IconsAreFoundWhateverTheLetterCase) {
    EXPECT_FALSE(CustomIconHelper::GetIcon(QStringLiteral("poker_1")).isEmpty());
    EXPECT_EQ(CustomIconHelper::GetIcon(QStringLiteral("POKER_1")),
              CustomIconHelper::GetIcon(QStringLiteral("poker_1")));
    // Capturing starts after the successful lookups, so the message found below can only come from
    // the missing icon.
    LogCapture log;
    EXPECT_TRUE(CustomIconHelper::GetIcon(QStringLiteral("no_such_icon")).isEmpty());
    EXPECT_TRUE(log.Contains(QStringLiteral("no_such_icon")));
}

class ScrollTextTest : public WidgetsTest {
protected:
    // Runs time on in 1 ms steps; returns the time of the text's last move and of the end.
    std::pair<qint64, qint64> RunToCompletion(ScrollText& scroll) {
        // `completed` stays -1 until the callback runs. The 60000 ms limit is virtual time, so a
        // text that never ends gives back -1 and fails the caller's check instead of hanging the
        // run.
        qint64 lastMove = scheduler.NowMs(), completed = -1;
        scroll.OnComplete = [&] { completed = scheduler.NowMs(); };
        double y = scroll.text.AnchoredPosition().y();
        while (completed < 0 && scheduler.NowMs() < 60000) {
            scheduler.Advance(1);
            // A move is dated by the first 1 ms step at which the new position is seen, so
            // `lastMove` is exact to one step.
            if (scroll.text.AnchoredPosition().y() != y) {
                y = scroll.text.AnchoredPosition().y();
                lastMove = scheduler.NowMs();
            }
        }
        return {lastMove, completed};
    }
};

TEST_F(ScrollTextTest, OneLineNeverStepsAndEndsAfterThePause) {
    ScrollText scroll(Text(Named("Scroll").Item()));
    scroll.SetText(QStringLiteral("一行"));
    const auto [lastMove, completed] = RunToCompletion(scroll);
    // `lastMove` begins as the current time, so 0 says both that the clock had not moved before
    // the run and that no step followed.
    EXPECT_EQ(lastMove, 0);
    EXPECT_EQ(completed, ScrollText::kPauseMs);
}

TEST_F(ScrollTextTest, LongTextStepsALineAtATimeThenEnds) {
    ScrollText scroll(Text(Named("Scroll").Item()));
    scroll.SetText(QStringLiteral("1\n2\n3\n4"));
    // Four lines of 42 units make 168. The text climbs one line per step until the last line is at
    // the top, which is 3 steps or 126 units.
    ASSERT_DOUBLE_EQ(scroll.text.Height(), 4 * 42);
    const auto [lastMove, completed] = RunToCompletion(scroll);
    EXPECT_DOUBLE_EQ(scroll.text.AnchoredPosition().y(), 3 * 42) << "three steps for four lines";
    EXPECT_NEAR(double(completed - lastMove), ScrollText::kPauseMs, 1);
    scroll.SetText(QStringLiteral("again"));
    EXPECT_EQ(scroll.text.AnchoredPosition(), QPointF(0, 0)) << "a new text starts from the top";
}

// Serves avatars from a store on disk, so no network is needed: a picture is saved where the cache
// would have put it, and the cache then finds it there.
class AvatarTest : public WidgetsTest {
protected:
    AvatarTest() : cache(store.path()) {}
    // A picture the store already holds for `url`.
    QString Stored(int i) {
        const QString url = QStringLiteral("http://img.example/u%1.png").arg(i);
        // The path must come from the cache's own key function; a file under another name would be
        // missed and the address would be downloaded.
        const QString path = cache.StorePath(PictureCache::url2Filename(url));
        QDir().mkpath(QFileInfo(path).path());
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(Qt::red);
        image.save(path, "PNG");
        return url;
    }

    // Declaration order matters: the cache is built from the store's path, and each scope refers
    // to the object above it, so the scopes end before the cache and pool they install.
    QTemporaryDir store;
    PictureCache cache;
    PictureCache::Scope cacheScope{cache};
    TexturePool pool;
    TexturePool::Scope poolScope{pool};
};

TEST_F(AvatarTest, AnAvatarShowsTheSharedPictureAndCountsItsUse) {
    const QString url = Stored(1);
    // The two avatars arise in different ways, one over an item already in the template and one
    // with an item of its own, yet share one pool entry.
    Avatar a(View(Named("AvatarPlace").Item()));
    auto b = Avatar::Create(stage->UICanvas());
    a.SetImage(url);
    b->SetImage(url);
    EXPECT_EQ(pool.Users(url), 2);
    EXPECT_EQ(pool.textures.size(), 1) << "one picture per address";
    EXPECT_TRUE(b->Root()
                    .Find(QStringLiteral("Picture"))
                    .Property("source")
                    .toUrl()
                    .toString()
                    .startsWith(QStringLiteral("image://avatar/")));
    b->SetImage(url);
    EXPECT_EQ(pool.Users(url), 2) << "the same address again: released and taken again";
    // Destroying an avatar gives back its use, which takes the count from 2 to 1.
    b.reset();
    EXPECT_EQ(pool.Users(url), 1);
    EXPECT_TRUE(pool.Exists(url)) << "100 or fewer pictures stay cached";
    a.SetImage(QString());
    EXPECT_EQ(a.url, url) << "an empty address changes nothing";
}

TEST_F(AvatarTest, BeyondAHundredPicturesTheLastReleaseFreesIt) {
    // Fills the pool exactly to its limit with one user each, pictures 0 to 99. Releasing picture
    // 0 then leaves it cached without a user.
    for (int i = 0; i < TexturePool::kMax; ++i)
        pool.Spawn(Stored(i), [](const QImage&) {});
    pool.Despawn(Stored(0));
    EXPECT_TRUE(pool.Exists(Stored(0))) << "a hundred pictures: an unused one stays";
    // Picture 100 is the 101st entry. Releasing picture 1 now frees it, and the pool is back at
    // 100 with the unused picture 0 still among them.
    pool.Spawn(Stored(100), [](const QImage&) {});
    LogCapture log;
    pool.Despawn(Stored(1));
    EXPECT_FALSE(pool.Exists(Stored(1)));
    EXPECT_TRUE(log.Contains(QStringLiteral("回收Texture")));
    EXPECT_EQ(pool.textures.size(), TexturePool::kMax);
}

TEST(AvatarAddress, AsksForTheSmallPng) {
    // Both sizes become 124 and the format becomes png, while the rest of the address stays; an
    // address without such a part comes back unchanged.
    EXPECT_EQ(Avatar::Normalize(QStringLiteral("http://i.example/a.jpg?x/w/640/h/480/format/jpg")),
              QStringLiteral("http://i.example/a.jpg?x/w/124/h/124/format/png"));
    EXPECT_EQ(Avatar::Normalize(QStringLiteral("http://i.example/a.png")), QStringLiteral("http://i.example/a.png"));
}

TEST_F(AvatarTest, ATapOpensTheProfileOfAPlayer) {
    QStringList opened;
    plugins.OpenProfile = [&](const QString& uid) { opened << uid; };
    auto avatar = Avatar::Create(stage->UICanvas());
    // The avatar has no Uid yet, so this tap must open nothing. The list compared at the end would
    // otherwise hold two entries.
    Tap(avatar->ClickObject.Item());
    avatar->Uid = QStringLiteral("u7");
    Tap(avatar->ClickObject.Item());
    EXPECT_EQ(opened, QStringList{QStringLiteral("u7")});
}

TEST_F(WidgetsTest, RulePagesFollowTheGameType) {
    ExplainEvent rules(stage->UICanvas());
    ASSERT_TRUE(rules.BindErrors().isEmpty()) << rules.BindErrors().join(QLatin1Char('\n')).toStdString();
    // Before Omaha is chosen there is a single tab, and it belongs to page 1; page 0 is the Omaha
    // page and gets its tab only for that type.
    EXPECT_EQ(rules.tabView.Count(), 1);
    EXPECT_TRUE(rules.Pages[1].ActiveSelf());
    EXPECT_TRUE(rules.Pages[1].Find(QStringLiteral("NormalRules")).ActiveSelf());
    data.Type.Set(GameType::Omaha);
    EXPECT_EQ(rules.tabView.Count(), 2);
    EXPECT_TRUE(rules.Pages[0].ActiveSelf());
    EXPECT_TRUE(rules.Pages[0].Find(QStringLiteral("OmahaRules")).IsValid()) << "made on first showing";
    rules.tabView.Select(1);
    EXPECT_FALSE(rules.Pages[0].ActiveSelf());
    EXPECT_TRUE(rules.Pages[1].ActiveSelf());
    // Page 1 is shared by the other types: King Three swaps the rules inside it and hides the
    // normal ones.
    data.Type.Set(GameType::KingThree);
    EXPECT_FALSE(rules.NormalText.ActiveSelf());
    EXPECT_TRUE(rules.Pages[1].Find(QStringLiteral("KingThreeRules")).ActiveSelf());
    EXPECT_FALSE(rules.Pages[1].Find(QStringLiteral("NormalRules")).ActiveSelf());
    data.Type.Set(GameType::Omaha);
    // This is the second showing of Omaha, so a count of one proves that the rules made the first
    // time are used again.
    EXPECT_EQ(NameTable::FindAll(rules.Pages[0].Item(), QStringLiteral("OmahaRules")).size(), 1u)
        << "later showings make nothing";
    EXPECT_EQ(rules.tabView.AnchoredPosition(), QPointF(0, 0));
}

TEST_F(WidgetsTest, TheGuideClosesOnTheTapAfterItsLastPage) {
    NoviceBoot* guide = NoviceBoot::Create(stage->UICanvas());
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(guide->BindErrors().isEmpty()) << guide->BindErrors().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(guide->Pages().size(), 3u);
    // The view is kept apart from the guide, because the guide is not to be touched once the last
    // tap has closed it; the view can still be asked whether its item exists.
    const View root = guide->Root();
    EXPECT_TRUE(ModalHelper::HasModal());
    // Three pages take three taps: the first shows page 1, the second page 2, and the third closes
    // the guide.
    Tap(root.Item());
    EXPECT_FALSE(guide->Pages()[0].ActiveSelf());
    EXPECT_TRUE(guide->Pages()[1].ActiveSelf());
    Tap(root.Item());
    EXPECT_TRUE(guide->Pages()[2].ActiveSelf());
    Tap(root.Item());
    EXPECT_FALSE(ModalHelper::HasModal()) << "the backdrop goes back to the pool";
    FlushDeletes();
    EXPECT_FALSE(root.IsValid());
}

TEST_F(WidgetsTest, AResetDestroysTheGuide) {
    const View root = NoviceBoot::Create(stage->UICanvas())->Root();
    // The reset has to remove the backdrop at once, while the guide's item goes with the deferred
    // deletions.
    bus.GameReset.OnNext(true);
    EXPECT_FALSE(ModalHelper::HasModal());
    FlushDeletes();
    EXPECT_FALSE(root.IsValid());
}

} // namespace
} // namespace brivane::test
