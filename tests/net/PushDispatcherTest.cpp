#include "net/PushDispatcher.h"
#include "support/LogCapture.h"
#include "support/SessionWorld.h"

#include <gtest/gtest.h>

using namespace brivane;
using namespace brivane::test;

namespace {

class PushDispatcherTest : public ::testing::Test {
protected:
    PushDispatcherTest() : world([](const QUrl&) { return std::unique_ptr<ISocket>(); }) { world.data.Room.Set("r1"); }

    void Push(const QString& e, const QJsonObject& args = {}, const QJsonValue& roomid = QJsonValue::Undefined) {
        QJsonObject push{{"e", e}, {"args", args}};
        if (!roomid.isUndefined())
            push.insert("roomid", roomid);
        dispatcher.OnPush(QJsonArray{push});
    }
    /// Records every publication on `subject` as "E:json".
    Disposable Record(Subject<RxData>& subject, QStringList& into) {
        return subject.Subscribe([&into](const RxData& d) {
            into.append(d.E + ":" + QString::fromUtf8(QJsonDocument(d.Data).toJson(QJsonDocument::Compact)));
        });
    }

    SessionWorld world;
    PushDispatcher dispatcher;
};

TEST_F(PushDispatcherTest, EventsReachTheirSubjectWithArgsAndName) {
    const std::pair<const char*, Subject<RxData> RxSubjects::*> table[] = {
        {"takeseat", &RxSubjects::TakeSeat}, {"moveturn", &RxSubjects::MoveTurn},
        {"start", &RxSubjects::Started},     {"un_audit", &RxSubjects::Audit},
        {"game_end", &RxSubjects::GameEnd},  {"half_break", &RxSubjects::HalfBreak},
        {"raise", &RxSubjects::Raise},       {"all_in", &RxSubjects::Raise},
    };
    for (const auto& [name, member] : table) {
        SCOPED_TRACE(name);
        QStringList got;
        auto sub = Record(world.bus.*member, got);
        Push(name, {{"seat", 3}}, "r1");
        EXPECT_EQ(got, QStringList{QString(name) + ":{\"seat\":3}"});
    }
}

TEST_F(PushDispatcherTest, AllInIsNeverPublishedOnItsOwnSubject) {
    QStringList allIn;
    auto sub = Record(world.bus.AllIn, allIn);
    Push("all_in", {{"seat", 1}});
    EXPECT_TRUE(allIn.isEmpty());
}

TEST_F(PushDispatcherTest, RoomCheckDropsForeignEventsButNotEmptyOrMissingRoom) {
    LogCapture log;
    QStringList got;
    auto sub = Record(world.bus.Fold, got);
    Push("fold", {{"seat", 1}}, "r2");
    EXPECT_TRUE(got.isEmpty());
    EXPECT_TRUE(log.Contains("收到异常包,房间ID不一致"));
    Push("fold", {{"seat", 2}}, "");
    Push("fold", {{"seat", 3}});
    EXPECT_EQ(got.size(), 2);
}

TEST_F(PushDispatcherTest, EntrySnapshotDefinesTheRoomAndJoinsTheTournamentChat) {
    QStringList looks;
    auto sub = Record(world.bus.Look, looks);
    Push("look", {{"is_enter_look", 1}, {"options", QJsonObject{{"matchid", "m9"}}}}, "t7");
    EXPECT_EQ(world.data.Room.Value(), "t7");
    EXPECT_EQ(world.data.MatchID, "m9");
    EXPECT_EQ(looks.size(), 1);
    EXPECT_EQ(world.Commands(), QStringList{"initHx[\"t7\"]"});

    // A cash room's entry snapshot has no match: no chat room to join.
    Push("look", {{"is_enter_look", 1}}, "c1");
    EXPECT_EQ(world.data.Room.Value(), "c1");
    EXPECT_EQ(world.Commands().size(), 1);

    // A plain snapshot for another room is dropped.
    Push("look", {{"is_enter_look", 0}}, "x");
    EXPECT_EQ(world.data.Room.Value(), "c1");
    EXPECT_EQ(looks.size(), 2);
}

TEST_F(PushDispatcherTest, CommandFlagsComeFromCmdsOfAnyEventAndFromPrompt) {
    Push("no_such_event", {{"cmds", QJsonObject{{"unseat", 1}}}});
    EXPECT_TRUE(world.data.MyCmd.Unseat);
    EXPECT_FALSE(world.data.MyCmd.Takecoin);
    Push("prompt", {{"takecoin", true}, {"unseat", 0}});
    EXPECT_TRUE(world.data.MyCmd.Takecoin);
    EXPECT_FALSE(world.data.MyCmd.Unseat);
    // A foreign room's flags are not ours.
    Push("prompt", {{"takecoin", 0}}, "r2");
    EXPECT_TRUE(world.data.MyCmd.Takecoin);
}

TEST_F(PushDispatcherTest, UnreadablePushesAreLoggedAndDropped) {
    LogCapture log;
    dispatcher.OnPush({});
    dispatcher.OnPush(QJsonArray{"text"});
    dispatcher.OnPush(QJsonArray{QJsonObject{{"e", 5}, {"args", "not an object"}}});
    EXPECT_TRUE(log.Contains("无法识别的推送"));
}

TEST_F(PushDispatcherTest, EveryPushIsLoggedWithItsRoomAndJson) {
    LogCapture log;
    Push("check", {{"seat", 4}}, "r1");
    EXPECT_TRUE(log.Contains("接收事件：e=check;Room=r1;json="));
    EXPECT_TRUE(log.Contains("执行事件:check"));
}

} // namespace
