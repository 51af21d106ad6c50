/*
 * Tests the start-up layer of the UI: the loading screen in front of the table, the clock and
 * battery bar, the sound player and the shell that puts them together. Tests drive the code by
 * pushing messages such as Look, GameReset and MatchLook onto the fixture's bus and by moving its
 * scheduler forward by hand. Results are read from view state, from the list of recorded commands
 * and from counters raised in callbacks. Settings and the current sound player, commander and
 * stage are reached through shared accessors, so tests install their own for a scope or set values
 * back.
 */
#include "UiTestEnv.h"
#include "support/LogCapture.h"

#include "host/startup/GameLoading.h"
#include "host/startup/SoundPlayer.h"
#include "host/startup/StatusBar.h"
#include "host/startup/UiShell.h"
#include "state/GameSetting.h"
#include "ui/dialogs/ModalHelper.h"
#include "ui/toolkit/G.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryDir>

namespace brivane::test {
namespace {

using namespace brivane::ui;

// The ten poker tips of the loading panel, in order.
const QStringList kTips = {
    QStringLiteral("只要你不是最好的牌，就要认真思索对方下重注的理由"),
    QStringLiteral("多总结下你损失大的那些牌局，比一直不停的打下去更重要"),
    QStringLiteral("唯一比凶猛的对手更可怕的，是你错误的打牌方法"),
    QStringLiteral("当你把对手套进去的时候，通常你自己也被套进去了"),
    QStringLiteral("如果你有一手大牌，别忘了对手可能有一手更大的牌"),
    QStringLiteral("当对手给你一个合适的彩池比例时，通常你已经输了"),
    QStringLiteral("那个一直弃牌的傻瓜其实才是能一口吞掉你的巨鲨"),
    QStringLiteral("不要坐在两个比你更有攻击性的对手中间"),
    QStringLiteral("没必要花所有的筹码去验证对手是否偷鸡"),
    QStringLiteral("沉闷的赢总比畅快的输要好"),
};

class GameLoadingTest : public UiTestEnv {
protected:
    GameLoadingTest() {
        // The scene handed to SetTable is the inner item, yet the tests expect its parent to be
        // hidden and shown; the fixture therefore needs a box with a child and not a single item.
        tableParent = View(templates.Create(Fixture(QStringLiteral("Box.qml")), stage->UICanvas().Item(), &window));
        table = tableParent.Find(QStringLiteral("Inner"));
        loading = std::make_unique<GameLoading>(stage->UICanvas());
        loading->SetTable(table, [this] { ++reEnters; });
        loading->SetMatchPanel(
            [this] {
                // Storing the new view in mtt is what lets a test look at the panel. Until this
                // factory runs, mtt is a default View, which the tests expect to report itself as
                // inactive.
                ++panelsMade;
                mtt = View(templates.Create(Fixture(QStringLiteral("Panel.qml")), stage->UICanvas().Item(), &window));
                return mtt;
            },
            [this](const QJsonObject& data) { matchData = data; });
        // Drops whatever was recorded during set-up, so each test sees only the commands it
        // causes.
        commands.clear();
    }
    void Look() { bus.Look.OnNext(RxData{QJsonObject{}, QStringLiteral("look")}); }

    View tableParent, table, mtt;
    std::unique_ptr<GameLoading> loading;
    int reEnters = 0;
    int panelsMade = 0;
    QJsonObject matchData;
};

TEST_F(GameLoadingTest, StartsOnTheLoadingScreenWithATip) {
    EXPECT_TRUE(loading->IsLoadingShown());
    EXPECT_EQ(loading->loadingScene.Parent(), stage->UICanvas());
    EXPECT_EQ(loading->loadingScene.SiblingIndex(), stage->UICanvas().ChildCount() - 1) << "on top of the table";
    EXPECT_FALSE(tableParent.ActiveSelf());
    EXPECT_FALSE(mtt.ActiveSelf());
    EXPECT_TRUE(kTips.contains(loading->Loading->LoadingText.PlainText()));
    EXPECT_EQ(Loading::TextList(), kTips);
}

TEST_F(GameLoadingTest, EveryTipFitsOnOneLineOrWrapsIntoEvenLines) {
    const Text text = loading->Loading->LoadingText;
    const double widest = 640; // the label's width in the template
    for (const QString& tip : Loading::TextList()) {
        loading->Loading->ShowTip(tip);
        const int lines = text.Item()->property("lineCount").toInt();
        const double natural = text.Item()->implicitWidth();
        // The natural width is that of the unwrapped text, so the smallest possible number of
        // lines is its quotient by 640, rounded up. A tip 700 wide gives 1.09 and must take 2
        // lines; one of exactly 640 stays on 1.
        EXPECT_EQ(lines, int(std::ceil(natural / widest))) << tip.toStdString();
        // Allows two characters of slack over a perfectly even split. For a tip 700 wide on 2
        // lines the limit is 350 plus twice the font size, so a label that fills the first line
        // and leaves a short rest on the second fails.
        EXPECT_LE(text.Width(), natural / lines + 2 * text.FontSize())
            << "lines of about even length: " << tip.toStdString();
    }
}

TEST_F(GameLoadingTest, TheFirstLookShowsTheTableOnce) {
    Look();
    EXPECT_FALSE(loading->IsLoadingShown());
    EXPECT_TRUE(table.ActiveInHierarchy());
    EXPECT_EQ(reEnters, 1);
    EXPECT_TRUE(commands.contains(QStringLiteral("VoiceIconToggle(true)")));
    Look();
    EXPECT_EQ(reEnters, 1) << "later snapshots change nothing here";
}

TEST_F(GameLoadingTest, AResetReturnsToTheLoadingScreenAndEveryPooledView) {
    Look();
    ModalHelper* modal = ModalHelper::Create();
    // Forgets the VoiceIconToggle(true) of the first look, so the toggle checked below can only
    // come from the reset.
    commands.clear();
    bus.GameReset.OnNext(true);
    EXPECT_TRUE(loading->IsLoadingShown());
    EXPECT_TRUE(loading->Loading->Root().ActiveSelf());
    EXPECT_FALSE(tableParent.ActiveSelf());
    // The modal is still read after the reset, so a reset has to take it off the screen without
    // destroying the object.
    EXPECT_FALSE(modal->IsSpawned());
    EXPECT_EQ(commands.filter(QStringLiteral("VoiceIconToggle")).last(), QStringLiteral("VoiceIconToggle(false)"));
    Look();
    EXPECT_EQ(reEnters, 2) << "the next start enters the table again";
}

TEST_F(GameLoadingTest, AfterTheTableHasEndedTheLoadingScreenWaitsForNothing) {
    const View spinner = loading->Loading->Spinner;
    EXPECT_TRUE(spinner.ActiveSelf()) << "the first start is on its way";
    Look();
    // The spinner depends on how the loading screen was reached: it turns before the first look,
    // stops once the table has closed, and turns again when an InitGame message announces another
    // start.
    external.ExitCb([] {}); // the close sequence of "game_end"
    scheduler.Advance(90);
    EXPECT_TRUE(loading->IsLoadingShown());
    EXPECT_FALSE(spinner.ActiveSelf());
    external.OnMessage("InitGame", "r2&s2");
    EXPECT_TRUE(spinner.ActiveSelf());
}

TEST_F(GameLoadingTest, AWaitingTournamentShowsItsPanel) {
    Look();
    EXPECT_EQ(panelsMade, 0) << "a cash table never makes the tournament's panel";
    bus.GameReset.OnNext(true);
    // State 9 swaps the tip view for the panel, which is made at this first need and is handed the
    // message's data. The second round below, after a reset, must show the same panel again, so
    // panelsMade stays at 1.
    bus.MatchLook.OnNext(RxData{QJsonObject{{"match_state", 9}, {"match_id", "m1"}}, QStringLiteral("match_look")});
    EXPECT_FALSE(loading->Loading->Root().ActiveSelf());
    EXPECT_TRUE(mtt.ActiveSelf());
    EXPECT_EQ(matchData.value("match_id").toString(), QStringLiteral("m1"));
    bus.GameReset.OnNext(true);
    EXPECT_FALSE(mtt.ActiveSelf());
    EXPECT_TRUE(loading->Loading->Root().ActiveSelf());
    bus.MatchLook.OnNext(RxData{QJsonObject{{"match_state", 9}, {"match_id", "m2"}}, QStringLiteral("match_look")});
    EXPECT_EQ(panelsMade, 1);
    EXPECT_TRUE(mtt.ActiveSelf());
}

TEST_F(GameLoadingTest, WithoutAWaitingPanelAWaitingTournamentKeepsTheTip) {
    // A second loading screen on the same bus that never gets SetMatchPanel. The waiting state
    // must then leave the tip in place and not call an empty factory.
    GameLoading alone(stage->UICanvas());
    alone.SetTable(table, [] {});
    bus.MatchLook.OnNext(RxData{QJsonObject{{"match_state", 9}}, QStringLiteral("match_look")});
    EXPECT_TRUE(alone.Loading->Root().ActiveInHierarchy());
    EXPECT_TRUE(kTips.contains(alone.Loading->LoadingText.PlainText()));
}

TEST_F(GameLoadingTest, ATournamentWithoutASeatLeavesWithAToast) {
    bus.MatchLook.OnNext(RxData{QJsonObject{{"match_state", 10}}, QStringLiteral("match_look")});
    EXPECT_FALSE(mtt.ActiveSelf());
    // Asserted, not just expected, because the next line reads child 0 of the stack.
    ASSERT_EQ(stage->ToastStack().ChildCount(), 1);
    EXPECT_EQ(Text(stage->ToastStack().Child(0).Find(QStringLiteral("Text")).Item()).PlainText(),
              QStringLiteral("未匹配到您的比赛信息"));
    // Leaving takes two stages, first the 2000 ms of the toast and then the close sequence, so the
    // exit command is looked for only after their sum.
    scheduler.Advance(2000 + External::kCloseSequenceMs);
    EXPECT_TRUE(commands.contains(QStringLiteral("Exit()")));
}

TEST_F(GameLoadingTest, TheBackgroundIsTheChosenTableFelt) {
    QTemporaryDir dir;
    // Must come before the first Set, so that the choice is stored in the temporary directory.
    GameSetting::SetDataDirectory(dir.path());
    GameSetting::TableSprite().Set(2);
    GameLoading purple(stage->UICanvas());
    const Image background(purple.Root().Find(QStringLiteral("TableBg")).Item());
    EXPECT_EQ(background.Sprite(), QStringLiteral("table_purple")) << "the stored choice at the first frame";
    GameSetting::TableSprite().Set(1);
    EXPECT_EQ(background.Sprite(), QStringLiteral("table_green")) << "a change on the settings page";
    // The setting is shared by the whole process and outlives this test, so it is left at 0 for
    // those that follow.
    GameSetting::TableSprite().Set(0);
}

TEST_F(GameLoadingTest, TheBackButtonLeaves) {
    Tap(loading->Root().Find(QStringLiteral("BackButton")).Item());
    scheduler.Advance(External::kCloseSequenceMs);
    EXPECT_TRUE(commands.contains(QStringLiteral("Exit()")));
}

class StatusBarTest : public UiTestEnv {};

TEST_F(StatusBarTest, TheBatteryBarShowsTheLevelAsAShareOfItsWidth) {
    auto recorder = std::make_unique<RecordingCommander>(commands);
    // The raw pointer is taken before the move, since the Commander owns the recorder afterwards
    // and the test still has to change its battery level.
    RecordingCommander* power = recorder.get();
    Commander battery(std::move(recorder));
    Commander::Scope scope(battery);
    // Set before the bar is built, because the bar already shows a level when its constructor
    // returns.
    power->power = 50;
    // The injected clock makes the time fixed: 13:05 has to appear as 01:05.
    StatusBar bar(stage->UICanvas(), [] { return QTime(13, 5); });
    EXPECT_EQ(bar.power.PlainText(), QStringLiteral("50%"));
    EXPECT_DOUBLE_EQ(bar.rect.Width(), bar.width / 2);
    EXPECT_DOUBLE_EQ(bar.rect.Height(), bar.height);
    EXPECT_EQ(bar.timeText.PlainText(), QStringLiteral("01:05"));
    power->power = 100;
    // The new level of 100 is picked up by the periodic refresh, so one full interval must pass
    // before the bar is measured again.
    scheduler.Advance(StatusBar::kRefreshMs);
    EXPECT_DOUBLE_EQ(bar.rect.Width(), bar.width);
}

// Hours 0 and 12 both read as 12, later hours lose 12 and single digits keep a leading zero: 0:30
// gives 12:30 and 23:59 gives 11:59.
TEST(StatusBarClock, TwelveHourWithoutMark) {
    EXPECT_EQ(StatusBar::ClockText(QTime(0, 30)), QStringLiteral("12:30"));
    EXPECT_EQ(StatusBar::ClockText(QTime(9, 7)), QStringLiteral("09:07"));
    EXPECT_EQ(StatusBar::ClockText(QTime(12, 0)), QStringLiteral("12:00"));
    EXPECT_EQ(StatusBar::ClockText(QTime(23, 59)), QStringLiteral("11:59"));
}

class SoundTest : public UiTestEnv {
protected:
    SoundTest() { GameSetting::SetDataDirectory(dir.path()); }
    // The mute flag is static state, so it is cleared even when a test fails midway. The body runs
    // before the members go, while the temporary directory still exists.
    ~SoundTest() override { GameSetting::setMuted(false); }
    QTemporaryDir dir;
    SoundPlayer player;
    // Declared after the player so that it is destroyed first, and the shared sound player is
    // switched back before this one is gone.
    ISoundPlayer::Scope scope{player};
};

TEST_F(SoundTest, MutedSoundLoadsNothing) {
    GameSetting::setMuted(true);
    G::PlaySound(QStringLiteral("fapai_1"));
    // Zero requests, not merely zero clips: muting has to stop the call before the player counts
    // it.
    EXPECT_EQ(player.Requests(), 0);
    EXPECT_EQ(player.LoadedClips(), 0);
}

TEST_F(SoundTest, ASoundIsPlayedOrSkippedWithoutAnError) {
    GameSetting::setMuted(false);
    warnings.Clear();
    G::PlaySound(QStringLiteral("chip"));
    G::PlaySound(QStringLiteral("chip"));
    EXPECT_EQ(player.Requests(), 2);
    // The audio backend itself may note once that there is no sound server; nothing else.
    QStringList ours = warnings.Lines();
    ours.removeIf([](const QString& line) { return line.startsWith(QLatin1String("PulseAudioService")); });
    EXPECT_TRUE(ours.isEmpty()) << ours.join(QLatin1Char('\n')).toStdString();
}

// Voices that sound until the test ends them, on any machine, audio device or not.
class SoundVoicesTest : public UiTestEnv {
protected:
    // The state of one fake voice, kept on the test's side so that a test can end a sound or count
    // its plays while the player owns the voice itself.
    struct Played {
        QString clip;
        bool sounding = false;
        int plays = 0;
    };
    class FakeVoice final : public SoundPlayer::Voice {
    public:
        explicit FakeVoice(Played& played) : played_(played) {}
        void Play() override {
            played_.sounding = true;
            ++played_.plays;
        }
        // Stays busy until the test clears the flag, so overlap does not depend on real playing
        // time.
        bool IsBusy() const override { return played_.sounding; }

    private:
        Played& played_;
    };

    SoundVoicesTest() { GameSetting::SetDataDirectory(dir.path()); }
    void Play(int times, const QString& name = QStringLiteral("chip")) {
        for (int i = 0; i < times; ++i)
            G::PlaySound(name);
    }
    // Play counts in the order in which the voices were made, which lets a test name the copy that
    // was reused.
    std::vector<int> Plays() const {
        std::vector<int> plays;
        for (const auto& v : voices)
            plays.push_back(v->plays);
        return plays;
    }
    void EndAll() {
        for (const auto& v : voices)
            v->sounding = false;
    }

    QTemporaryDir dir;
    LogCapture log;
    // Held by pointer because each FakeVoice keeps a reference to its Played; growing a vector of
    // plain values would move them and leave those references dangling. It is declared before the
    // player, so it also outlives the player's voices.
    std::vector<std::unique_ptr<Played>> voices;
    SoundPlayer player{[this](const QUrl& url) {
        // The clip name is the file name without directory and suffix, which is how a test can
        // check which sound was asked for.
        voices.push_back(std::make_unique<Played>(Played{QFileInfo(url.path()).baseName()}));
        return std::make_unique<FakeVoice>(*voices.back());
    }};
    ISoundPlayer::Scope scope{player};
};

TEST_F(SoundVoicesTest, QuickRepeatsOverlapAndFinishedCopiesAreReused) {
    Play(3);
    EXPECT_EQ(Plays(), (std::vector<int>{1, 1, 1})) << "each repeat sounds on its own copy";
    // LoadedClips counts names, not copies: three voices of one sound are still one clip.
    EXPECT_EQ(player.LoadedClips(), 1);
    EndAll();
    Play(2);
    EXPECT_EQ(Plays(), (std::vector<int>{2, 2, 1})) << "finished copies play again, none is made";
    Play(1, QStringLiteral("fapai"));
    EXPECT_EQ(player.LoadedClips(), 2);
    EXPECT_EQ(voices.back()->clip, QStringLiteral("fapai"));
}

TEST_F(SoundVoicesTest, PastTheLimitTheOldestCopyStartsAgain) {
    Play(SoundPlayer::kVoicesPerClip);
    // The four copies start at 1, 1, 1, 1. Copy 1 is freed, so the next play goes there and gives
    // 1, 2, 1, 1. With all busy again, copy 0 has the earliest start and is restarted, giving 2,
    // 2, 1, 1.
    voices[1]->sounding = false;
    Play(1); // the free one
    Play(1); // all busy: the one started longest ago
    EXPECT_EQ(player.Voices(QStringLiteral("chip")), SoundPlayer::kVoicesPerClip);
    EXPECT_EQ(Plays(), (std::vector<int>{2, 2, 1, 1}));
}

TEST_F(SoundVoicesTest, AnUnknownNameIsLoggedAndPlaysNothing) {
    Play(1, QStringLiteral("no_such_sound"));
    // The name is rejected before the voice factory is called, and it leaves no entry among the
    // loaded clips.
    EXPECT_TRUE(voices.empty());
    EXPECT_EQ(player.LoadedClips(), 0);
    EXPECT_TRUE(log.Contains(QStringLiteral("没有这个音效 no_such_sound")));
}

class StartupContractTest : public UiTestEnv {};

TEST_F(StartupContractTest, TheTemplatesLoadCleanlyAndMatchTheirClasses) {
    QDirIterator it(QStringLiteral(":/brivane/startup"), {QStringLiteral("*.qml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int count = 0;
    while (it.hasNext()) {
        // The iterator yields paths starting with ":/", so the prefix "qrc" turns them into
        // "qrc:/" URLs.
        const QUrl url(QStringLiteral("qrc") + it.next());
        QQuickItem* item = templates.Create(url, stage->UICanvas().Item(), &window);
        ASSERT_NE(item, nullptr) << url.toString().toStdString();
        EXPECT_EQ(item->objectName(), QFileInfo(url.path()).baseName());
        delete item;
        ++count;
    }
    // Keeps the loop from passing on an empty folder. Adding or removing a template under this
    // prefix means changing the number.
    EXPECT_EQ(count, 3);
    GameLoading loading(stage->UICanvas());
    StatusBar bar(stage->UICanvas());
    EXPECT_TRUE(loading.BindErrors().isEmpty());
    EXPECT_TRUE(loading.Loading->BindErrors().isEmpty());
    EXPECT_TRUE(bar.BindErrors().isEmpty());
    // Lets queued work run first, so that warnings raised late are also in the list checked next.
    QCoreApplication::processEvents();
    EXPECT_TRUE(warnings.Lines().isEmpty()) << warnings.Lines().join(QLatin1Char('\n')).toStdString();
}

TEST_F(StartupContractTest, TheShellSetsUpTheViewLayerOverAWindow) {
    QQuickWindow other;
    // Half of the 750 canvas units in width, so the scale is 375 / 750 = 0.5 and the height of 667
    // pixels becomes 667 / 0.5 = 1334 units.
    other.resize(375, 667);
    other.contentItem()->setSize({375, 667});
    QQmlEngine otherEngine;
    {
        // The inner block limits the shell's life: while it exists its stage, notices and sounds
        // are the shared ones, and its end must bring back the fixture's stage.
        UiShell shell(other, otherEngine);
        EXPECT_EQ(&ui::Stage::Shared(), &shell.Stage());
        EXPECT_EQ(G::UICvs().Parent(), shell.Stage().Canvas());
        EXPECT_EQ(G::CanvasSize(), QSizeF(750, 1334)) << "the canvas keeps 750 units across half the pixels";
        EXPECT_DOUBLE_EQ(shell.Stage().ScaleFactor(), 0.5);
        EXPECT_TRUE(shell.Loading().IsLoadingShown());
        EXPECT_NE(dynamic_cast<UserNotice*>(&IUserNotice::Shared()), nullptr);
        EXPECT_NE(dynamic_cast<SoundPlayer*>(&ISoundPlayer::Shared()), nullptr);
        IUserNotice::Shared().Toast(QStringLiteral("x"), 1);
        EXPECT_EQ(shell.Stage().ToastStack().ChildCount(), 1);
    }
    EXPECT_EQ(&ui::Stage::Shared(), stage) << "the test's own stage is back";
    // Runs while the second window and engine are still alive, as both are destroyed only when the
    // test returns.
    FlushDeletes();
}

TEST_F(StartupContractTest, TheShellPutsTheClockAndBatteryOnTheTable) {
    QQuickWindow other;
    other.resize(750, 1334);
    other.contentItem()->setSize({750, 1334});
    QQmlEngine otherEngine;
    UiShell shell(other, otherEngine);
    EXPECT_EQ(shell.StatusBar(), nullptr);
    // A table as the controller makes it: a parent over the whole canvas holding the scene.
    View tableParent(templates.Create(Fixture(QStringLiteral("Box.qml")), G::UICvs().Item(), &other));
    // The bar is placed inside this parent, so the parent must cover the canvas for the corner
    // check below to hold.
    tableParent.FillParent();
    const View scene = tableParent.Find(QStringLiteral("Inner"));
    shell.SetTable(scene, [] {});

    // The bar exists only once a table is set; the assertion guards the dereferences that follow.
    ASSERT_NE(shell.StatusBar(), nullptr);
    const View bar = shell.StatusBar()->Root();
    EXPECT_EQ(bar.Parent(), tableParent);
    EXPECT_GT(bar.SiblingIndex(), scene.SiblingIndex()) << "drawn over the table scene";
    EXPECT_EQ(shell.StatusBar()->power.PlainText(), QStringLiteral("50%"));
    // The bar has no visibility logic to test here: as a child of the table's parent it disappears
    // and returns with it, which the look message then shows.
    EXPECT_FALSE(bar.ActiveInHierarchy()) << "hidden with the table under the loading screen";
    bus.Look.OnNext(RxData{QJsonObject{}, QStringLiteral("look")});
    EXPECT_TRUE(bar.ActiveInHierarchy());
    const QRectF onScreen = bar.Item()->mapRectToScene(QRectF(QPointF(), bar.Size()));
    // At 750 pixels wide the canvas scale is 1, so scene and canvas units agree. The allowed area
    // is the right half, x from 375 to 750, and the top 120 units.
    EXPECT_TRUE(QRectF(375, 0, 375, 120).contains(onScreen)) << "in the table's top right corner";
    FlushDeletes();
}

} // namespace
} // namespace brivane::test
