/*
 * Checks that the player's settings live in one JSON file, persist.txt, and come back from it
 * after a restart, after damage and after a failed write. The tests act through the static
 * GameSetting or through a SettingsStore of their own, then read the file directly, which tells a
 * saved value from one held only in memory. GameSetting keeps its folder for the whole process, so
 * the fixture points it at a fresh temporary folder before each test body runs.
 */
#include "state/GameSetting.h"
#include "state/SettingsStore.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace brivane::test {
namespace {

class GameSettingTest : public ::testing::Test {
protected:
    GameSettingTest() { GameSetting::SetDataDirectory(dir.path()); }

    QString StorePath() const { return dir.filePath("persist.txt"); }
    // A missing file gives empty bytes, which FileObject() turns into an empty object, so a lookup
    // then yields 0 or false instead of stopping the test.
    QByteArray FileBytes() const {
        QFile f(StorePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QJsonObject FileObject() const { return QJsonDocument::fromJson(FileBytes()).object(); }
    // Opening with WriteOnly empties the file first, and the bytes are on disk once f closes at
    // the end of the function.
    void WriteFile(const QByteArray& bytes) {
        QFile f(StorePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    /// What the app sees after a restart on the same folder.
    void Restart() { GameSetting::SetDataDirectory(dir.path()); }
    /// A folder the store cannot create: a file stands where it should be.
    QString BlockedFolder() const { return dir.filePath("blocked"); }
    // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    void BlockFolder() {
        QFile blocker(BlockedFolder());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }

    QTemporaryDir dir;
};

TEST_F(GameSettingTest, FreshInstallHasEverythingOnAndDefaultShortcuts) {
    EXPECT_FALSE(GameSetting::muted());
    EXPECT_FALSE(GameSetting::talkSoundClose());
    EXPECT_FALSE(GameSetting::chatBubbleClose());
    EXPECT_FALSE(GameSetting::emoticonClose());
    EXPECT_FALSE(GameSetting::Opened());
    EXPECT_EQ(GameSetting::CardColor().Value(), 0);
    EXPECT_EQ(GameSetting::TableSprite().Value(), 0);
    // This has to come before GetAllOpBtnsType(), because reading the shortcuts saves their
    // defaults and creates the file.
    EXPECT_FALSE(QFile::exists(StorePath())) << "reading writes nothing";
    EXPECT_EQ(GameSetting::GetAllOpBtnsType(), (QList<int>{2, 3, 4, 6}));
    // Keys count from 1, so OpBtn3 holds the third default of 2, 3, 4, 6.
    EXPECT_EQ(FileObject().value("OpBtn3").toInt(), 4) << "the default is saved under its key";
}

TEST_F(GameSettingTest, ShortcutsOutsideOneToFourAreZeroAndNotSaved) {
    EXPECT_EQ(GameSetting::GetOpBtnValue(5), 0);
    EXPECT_EQ(GameSetting::GetOpBtnValue(0), 0);
    EXPECT_FALSE(QFile::exists(StorePath()));
}

TEST_F(GameSettingTest, StoredZeroShortcutIsReplacedByTheDefault) {
    // The value comes first and the button second: button 2 is given 0 and answers with its
    // default, 3.
    GameSetting::SetOpBtnValue(0, 2);
    EXPECT_EQ(GameSetting::GetOpBtnValue(2), 3);
    GameSetting::SetOpBtnValue(7, 2);
    EXPECT_EQ(GameSetting::GetOpBtnValue(2), 7);
}

TEST_F(GameSettingTest, AssigningCardColorSavesAtOnce) {
    GameSetting::CardColor().Set(2);
    EXPECT_EQ(FileObject().value("cardColor").toInt(), 2);
}

TEST_F(GameSettingTest, ValuesSurviveARestart) {
    GameSetting::setMuted(true);
    GameSetting::setEmoticonClose(true);
    GameSetting::TableSprite().Set(3);
    GameSetting::SetOpBtnValue(8, 1);
    GameSetting::setValue(QJsonValue("text"), "custom");

    int notified = 0;
    // SubscribeChanges does not report the current value. The count reaches 2 from 3 to 0 in the
    // other folder and 0 back to 3 after Restart().
    auto sub = GameSetting::TableSprite().SubscribeChanges([&](const int&) { ++notified; });
    GameSetting::SetDataDirectory(QDir(dir.path()).filePath("elsewhere"));
    EXPECT_EQ(GameSetting::TableSprite().Value(), 0);
    EXPECT_FALSE(GameSetting::muted());
    Restart();
    EXPECT_EQ(notified, 2) << "views follow the store they are shown";
    EXPECT_TRUE(GameSetting::muted());
    EXPECT_TRUE(GameSetting::emoticonClose());
    EXPECT_FALSE(GameSetting::chatBubbleClose());
    EXPECT_EQ(GameSetting::TableSprite().Value(), 3);
    EXPECT_EQ(GameSetting::GetOpBtnValue(1), 8);
    EXPECT_EQ(GameSetting::getValue("custom").toString(), "text");
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath("elsewhere/persist.txt"))) << "following saves nothing";
}

TEST_F(GameSettingTest, DamagedStoreReadsAsEmptyAndIsKeptUntilTheUserChangesAValue) {
    // In order: JSON cut short, valid JSON that is an array, bytes that are not text, and valid
    // JSON that is null. The third needs its length of 3 because its first byte is 0 and would end
    // a C string.
    const std::vector<QByteArray> damaged{"{\"mute\": tr", "[1, 2]", QByteArray("\x00\xff\xfe", 3), "null"};
    for (const QByteArray& bytes : damaged) {
        // Removes the copy of the round before, so that the last check reads the one made in this
        // round.
        QFile::remove(StorePath() + ".bad");
        WriteFile(bytes);
        LogCapture log;
        Restart();
        EXPECT_TRUE(log.Contains("settings damaged")) << bytes.toStdString();
        EXPECT_FALSE(GameSetting::muted());
        EXPECT_EQ(GameSetting::GetAllOpBtnsType(), (QList<int>{2, 3, 4, 6}));
        EXPECT_EQ(FileBytes(), bytes) << "defaults do not overwrite the damaged file";

        GameSetting::setMuted(true);
        EXPECT_TRUE(FileObject().value("mute").toBool());
        EXPECT_EQ(FileObject().value("OpBtn4").toInt(), 6) << "the defaults are written with it";
        QFile aside(StorePath() + ".bad");
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), bytes) << "the damaged file is kept aside";
    }
}

TEST_F(GameSettingTest, UnwritableFolderKeepsValuesInMemoryAndLogs) {
    ASSERT_NO_FATAL_FAILURE(BlockFolder());
    const QString blocked = BlockedFolder();
    LogCapture log;
    SettingsStore store(blocked);
    store.Save("mute", true);
    EXPECT_TRUE(store.Value("mute").toBool());
    EXPECT_TRUE(log.Contains("settings")) << log.Lines().join('\n').toStdString();
}

// Every write waits for the disk (the program sets the same values at each start), so only a
// change is written; a value whose write failed is written when it is set again.
TEST_F(GameSettingTest, OnlyAChangeOrAnUnwrittenValueIsWrittenAgain) {
    {
        SettingsStore store(dir.path());
        store.Save("mute", true);
        store.SaveDefault("OpBtn1", 2);
        // byHand is a marker that the store does not hold in memory. It stays in the file only as
        // long as neither of the next two calls rewrites it.
        WriteFile(R"({"mute": true, "OpBtn1": 2, "byHand": 1})"); // behind the store's back
        store.Save("mute", true);
        store.SaveDefault("OpBtn1", 2);
        EXPECT_EQ(FileObject().value("byHand").toInt(), 1) << "rewritten for values it already held";
        store.Save("mute", false);
        // The fallback is true, so a missing key fails here just as a wrong value would.
        EXPECT_FALSE(FileObject().value("mute").toBool(true));
    }

    ASSERT_NO_FATAL_FAILURE(BlockFolder());
    const QString blocked = BlockedFolder();
    LogCapture log;
    SettingsStore store(blocked);
    store.Save("mute", true);
    // With the blocking file gone the folder can be created. The next call passes the value the
    // store already holds, so it reaches the disk only because the first write failed.
    ASSERT_TRUE(QFile::remove(blocked));
    store.Save("mute", true);
    EXPECT_TRUE(QFile::exists(blocked + "/persist.txt"));
}

} // namespace
} // namespace brivane::test
