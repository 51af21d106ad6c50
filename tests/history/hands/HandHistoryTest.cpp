#include "core/VirtualScheduler.h"
#include "history/hands/HandHistoryFiles.h"
#include "history/hands/HandHistoryText.h"
#include "history/hands/HandRecorder.h"
#include "host/Instances.h"
#include "net/PushDispatcher.h"
#include "state/GameSetting.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <optional>

namespace brivane::test {
namespace {

QString FixturePath(const QString& name) {
    const QString root = qEnvironmentVariable("BRIVANE_SOURCE_DIR", QStringLiteral(BRIVANE_TEST_SOURCE_DIR));
    return root + QStringLiteral("/tests/history/hands/fixtures/") + name;
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "cannot read " << path.toStdString();
    return file.readAll();
}

const QDateTime kStart(QDate(2026, 12, 24), QTime(8, 0, 0), Qt::UTC);

/// The room state and bus of the program with a recorder on them; a fixture's pushes (the
/// hand one player received from the dev server, fixtures/record-hand.js) are published as
/// the dispatcher publishes them.
class HandHistoryTest : public ::testing::Test {
protected:
    HandHistoryTest() {
        GameSetting::SetDataDirectory(settings.path());
        data.Room.Set(QStringLiteral("r7"));
    }

    /// The pushes of fixture `name`.json, the local user set to its player.
    QJsonArray Pushes(const QString& name) {
        const QJsonObject fixture = QJsonDocument::fromJson(ReadFile(FixturePath(name + ".json"))).object();
        data.Uid = fixture.value("uid").toString();
        return fixture.value("events").toArray();
    }
    void Publish(const QJsonObject& push) {
        ASSERT_TRUE(PushDispatcher::Publish(RxData{push.value("args").toObject(), push.value("e").toString()}));
    }
    /// Plays fixture `name` and returns the hand recorded.
    HandRecord Play(const QString& name) {
        for (const QJsonValue& push : Pushes(name))
            Publish(push.toObject());
        EXPECT_EQ(recorded.size(), 1u) << name.toStdString();
        return recorded.empty() ? HandRecord{} : recorded.back();
    }

    VirtualScheduler scheduler;
    QTemporaryDir settings;
    Instances instances{Instances::Offline(scheduler)};
    GameData& data = instances.Data();
    std::vector<HandRecord> recorded;
    HandRecorder recorder{instances.Bus(), data, [this](const HandRecord& hand) { recorded.push_back(hand); },
                          [] { return kStart; }};
};

// Each game's hand gives exactly its fixture's text: the posts, the re-raises, the fold, the
// streets with their boards (king-three's three streets of one card each), the showdown with
// the hand names of the game's table and the summary.
TEST_F(HandHistoryTest, RecordedHandsOfEachGameGiveTheirText) {
    for (const char* game : {"holdem", "six_plus", "omaha", "king_three"}) {
        recorded.clear();
        const QString text = HandHistoryText::Write(Play(QString::fromLatin1(game)));
        const QString expected = QString::fromUtf8(ReadFile(FixturePath(QStringLiteral("%1.txt").arg(game))));
        EXPECT_EQ(text.toStdString(), expected.toStdString()) << game;
    }
}

// A hand won without a showdown gives the unmatched bet back and shows no cards; all-in
// players' side pots are paid pot by pot.
TEST_F(HandHistoryTest, UncalledBetsAndSidePots) {
    using Kind = HandRecord::Action::Kind;
    HandRecord hand;
    hand.handId = 9;
    hand.tableName = QStringLiteral("T");
    hand.smallBlind = 5;
    hand.bigBlind = 10;
    hand.maxSeats = 6;
    hand.buttonSeat = 0;
    hand.start = kStart;
    hand.heroUid = QStringLiteral("a");
    hand.seats = {{0, "a", "安", 100}, {1, "b", "鲍", 300}, {2, "c", "陈", 300}};
    hand.heroCards = {78, 77};
    hand.actions = {{HandRecord::Street::Preflop, 1, Kind::SmallBlind, 5},
                    {HandRecord::Street::Preflop, 2, Kind::BigBlind, 10},
                    {HandRecord::Street::Preflop, 0, Kind::Raise, 90, 100, true},
                    {HandRecord::Street::Preflop, 1, Kind::Raise, 200, 300, true},
                    {HandRecord::Street::Preflop, 2, Kind::Call, 290, 0, true}};
    hand.board = {{66, 71, 57}, {40}, {23}};
    hand.results = {{0, {78, 77}, 2 << 20, 100, 300}, {1, {60, 59}, 1 << 20, 300, 0}, {2, {44, 43}, 3 << 20, 300, 400}};
    hand.pots = {{300, {"a"}}, {400, {"c"}}};
    const QString text = HandHistoryText::Write(hand);
    for (const char* line :
         {"安: raises 90 to 100 and is all-in", "陈: calls 290 and is all-in", "陈 collected 400 from side pot-1",
          "安 collected 300 from main pot", "Total pot 700 Main pot 300. Side pot-1 400. | Rake 0",
          "Seat 2: 鲍 (small blind) showed [Qh Jh] and lost with high card"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();

    // Everybody folds to a raise: what nobody matched comes back, the pot is the rest.
    hand.actions = {{HandRecord::Street::Preflop, 1, Kind::SmallBlind, 5},
                    {HandRecord::Street::Preflop, 2, Kind::BigBlind, 10},
                    {HandRecord::Street::Preflop, 0, Kind::Raise, 30, 40},
                    {HandRecord::Street::Preflop, 1, Kind::Fold, 0},
                    {HandRecord::Street::Preflop, 2, Kind::Fold, 0}};
    hand.board.clear();
    // 陈 left the room before the result: no result of theirs, their blind still in the pot.
    hand.results = {{0, {78, 77}, 0, 40, 55}, {1, {0, 0}, 0, 5, 0}};
    hand.pots = {{15, {"a"}}};
    const QString folded = HandHistoryText::Write(hand);
    for (const char* line : {"Uncalled bet (30) returned to 安", "安 collected 25 from pot", "Total pot 25 | Rake 0",
                             "Seat 1: 安 (button) collected (25)", "Seat 3: 陈 (big blind) folded before Flop"})
        EXPECT_TRUE(folded.contains(QString::fromUtf8(line))) << line << "\n" << folded.toStdString();
    EXPECT_FALSE(folded.contains("SHOW DOWN"));
    EXPECT_FALSE(folded.contains("Board"));
}

// Only hands the user is dealt into and saw whole are handed on.
TEST_F(HandHistoryTest, HandsNotDealtIntoOrWithAGapAreLeftOut) {
    const QJsonArray pushes = Pushes("holdem");
    data.Uid = QStringLiteral("onlooker");
    for (const QJsonValue& push : pushes)
        Publish(push.toObject());
    EXPECT_TRUE(recorded.empty()) << "an onlooker has no hand of their own";

    data.Uid = QStringLiteral("1059852");
    for (int i = 0; i < pushes.size(); ++i) {
        if (i == 5) // the connection dropped and the room was entered again mid-hand
            Publish(QJsonObject{{"e", "look"}, {"args", pushes[0].toObject().value("args").toObject().value("room")}});
        Publish(pushes[i].toObject());
    }
    EXPECT_TRUE(recorded.empty()) << "a hand with a gap is not written";
    EXPECT_FALSE(recorder.Recording());
}

// Hands go to one file per table and day, each once, also across a restart; a table name
// from the server cannot steer the file out of the folder.
TEST_F(HandHistoryTest, FilesPerTableAndDayEachHandOnce) {
    QTemporaryDir dir;
    HandRecord hand = Play("holdem");
    hand.tableName = QStringLiteral("../../etc/passwd");
    {
        HandHistoryFiles files(dir.filePath("hands"));
        EXPECT_TRUE(files.Append(hand));
        EXPECT_FALSE(files.Append(hand)) << "the same hand twice";
        HandRecord next = hand;
        next.handId = 2;
        EXPECT_TRUE(files.Append(next));
        next.start = kStart.addDays(1);
        EXPECT_TRUE(files.Append(next));
    }
    HandHistoryFiles restarted(dir.filePath("hands"));
    EXPECT_FALSE(restarted.Append(hand)) << "a restart does not write it again";
    const QStringList names = QDir(dir.filePath("hands")).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(names, (QStringList{"HH20261224 etc_passwd r7.txt", "HH20261225 etc_passwd r7.txt"}));
    const QString text = QString::fromUtf8(ReadFile(dir.filePath("hands/" + names[0])));
    EXPECT_EQ(text.count(HandHistoryText::HandPrefix), 2);
    EXPECT_TRUE(text.startsWith(HandHistoryText::Write(hand) + "\n\n" + HandHistoryText::HandPrefix + "2:"));
}

} // namespace
} // namespace brivane::test
