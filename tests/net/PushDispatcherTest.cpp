/*
 * Passes socket arguments to the dispatcher and checks where each push ends up: on its raw
 * subject, in the session's data, or in the log alone. The table pairs wire names with subjects
 * and serves both the test of each event and the recorder that listens to all of them. The room
 * held in the world's data decides which pushes are accepted, and an entry snapshot can change it,
 * so the order of pushes within a test matters.
 */
#include "net/PushDispatcher.h"
#include "support/LogCapture.h"
#include "support/SessionWorld.h"

#include <gtest/gtest.h>

using namespace brivane;
using namespace brivane::test;

namespace {

// The wire name of every push event with a raw subject, and that subject: a misspelled name
// on either side fails its row. ("raise_blind", "modify" and "offscore" arrive as records,
// tested with the typed events; the insurance pushes also have their records there.)
const std::pair<const char*, Subject<RxData> RxSubjects::*> kRawSubjects[] = {
    {"takeseat", &RxSubjects::TakeSeat},
    {"takecoin", &RxSubjects::TakeCoin},
    {"unseat", &RxSubjects::UnSeat},
    {"ready", &RxSubjects::Ready},
    {"takemore", &RxSubjects::TakeMore},
    {"gamestart", &RxSubjects::GameStart},
    {"seecard", &RxSubjects::SeeCard},
    {"look", &RxSubjects::Look},
    {"deal", &RxSubjects::Deal},
    {"moveturn", &RxSubjects::MoveTurn},
    {"fold", &RxSubjects::Fold},
    {"check", &RxSubjects::Check},
    {"raise", &RxSubjects::Raise},
    {"call", &RxSubjects::Call},
    {"all_in", &RxSubjects::Raise},
    {"bye", &RxSubjects::Bye},
    {"gameover", &RxSubjects::GameOver},
    {"pausing", &RxSubjects::Pausing},
    {"paused", &RxSubjects::Paused},
    {"start", &RxSubjects::Started},
    {"game_end", &RxSubjects::GameEnd},
    {"un_audit", &RxSubjects::Audit},
    {"unaudit_countdown", &RxSubjects::UnAuditCD},
    {"pass", &RxSubjects::Pass},
    {"un_pass", &RxSubjects::UnPass},
    {"ending", &RxSubjects::Ending},
    {"emoticon", &RxSubjects::Emoticon},
    {"standup", &RxSubjects::StandUp},
    {"kickout", &RxSubjects::KickOut},
    {"showcard", &RxSubjects::ShowCard},
    {"insurance", &RxSubjects::Insurance},
    {"to_insurance", &RxSubjects::ToInsurance},
    {"moretime", &RxSubjects::Moretime},
    {"someone_seecard", &RxSubjects::SomeOneSeeCard},
    {"expression", &RxSubjects::Expression},
    {"gamer_state", &RxSubjects::GamerState},
    {"notalking", &RxSubjects::NoTalking},
    {"show_insurance", &RxSubjects::ShowInsurance},
    {"rsync_insurance", &RxSubjects::RsyncInsurance},
    {"award_27", &RxSubjects::Award27},
    {"match_rank", &RxSubjects::MatchRank},
    {"match_look", &RxSubjects::MatchLook},
    {"to_addon", &RxSubjects::ToAddOn},
    {"to_rebuy", &RxSubjects::ToRebuy},
    {"mtt_match", &RxSubjects::MTTMatch},
    {"current_rank", &RxSubjects::CurrentRank},
    {"half_break", &RxSubjects::HalfBreak},
};

class PushDispatcherTest : public ::testing::Test {
protected:
    // The tests start in room r1, so a push naming another room counts as foreign unless it is an
    // entry snapshot.
    PushDispatcherTest() : world([](const QUrl&) { return std::unique_ptr<ISocket>(); }) { world.data.Room.Set("r1"); }

    // The Undefined default leaves the roomid key out altogether, which is a different case from
    // passing an empty string.
    void Push(const QString& e, const QJsonObject& args = {}, const QJsonValue& roomid = QJsonValue::Undefined) {
        QJsonObject push{{"e", e}, {"args", args}};
        if (!roomid.isUndefined())
            push.insert("roomid", roomid);
        dispatcher.OnPush(QJsonArray{push});
    }
    /// Records every publication on `subject` as "E:json".
    Disposable Record(Subject<RxData>& subject, QStringList& into) {
        // The list is held by reference, so it must outlive the returned subscription; callers
        // declare the list first. Data that is not an object is written as {}, so a record of
        // "fold:{}" does not show whether the subject received an empty object or something else.
        return subject.Subscribe([&into](const RxData& d) {
            into.append(d.E + ":" + QString::fromUtf8(QJsonDocument(d.Data.toObject()).toJson(QJsonDocument::Compact)));
        });
    }

    /// Records every publication on every raw subject.
    std::vector<Disposable> RecordAll(QStringList& into) {
        // The Raise subject stands in two rows, for "raise" and for "all_in", so it gets two
        // subscriptions here and one publication on it is recorded twice.
        std::vector<Disposable> subs;
        for (const auto& row : kRawSubjects)
            subs.push_back(Record(world.bus.*row.second, into));
        return subs;
    }

    SessionWorld world;
    PushDispatcher dispatcher;
};

TEST_F(PushDispatcherTest, EveryEventReachesItsSubjectWithArgsAndName) {
    for (const auto& [name, member] : kRawSubjects) {
        SCOPED_TRACE(name);
        QStringList got;
        auto sub = Record(world.bus.*member, got);
        Push(name, {{"seat", 3}}, "r1");
        // The event's name travels with the data: "all_in" arrives on the Raise subject but is
        // still recorded as "all_in", so a subscriber can tell the two apart.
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
    // The current room is r1, so r2 is foreign: the push is logged and not published. An empty or
    // missing room, as in the two pushes below, is taken as the current one.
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
    // The is_enter_look flag lets this push through although t7 is not the current room, and t7
    // then becomes the current room. The match id comes from the nested options.
    Push("look", {{"is_enter_look", 1}, {"options", QJsonObject{{"matchid", "m9"}}}}, "t7");
    EXPECT_EQ(world.data.Room.Value(), "t7");
    EXPECT_EQ(world.data.MatchID, "m9");
    EXPECT_EQ(looks.size(), 1);
    // The chat is joined under the room's id, t7, and not under the match id, m9.
    EXPECT_EQ(world.Commands(), QStringList{"initHx[\"t7\"]"});

    // A cash room's entry snapshot has no match: no chat room to join.
    Push("look", {{"is_enter_look", 1}}, "c1");
    EXPECT_EQ(world.data.Room.Value(), "c1");
    // Still the one command from t7; the cash room has added none.
    EXPECT_EQ(world.Commands().size(), 1);

    // A plain snapshot for another room is dropped.
    Push("look", {{"is_enter_look", 0}}, "x");
    EXPECT_EQ(world.data.Room.Value(), "c1");
    // The two entry snapshots, for t7 and c1, were published; the plain one for x was not.
    EXPECT_EQ(looks.size(), 2);
}

TEST_F(PushDispatcherTest, CommandFlagsComeFromCmdsOfAnyEventAndFromPrompt) {
    // No subject belongs to this name, yet its cmds are applied, so reading the flags must not
    // depend on the event being known.
    Push("no_such_event", {{"cmds", QJsonObject{{"unseat", 1}}}});
    EXPECT_TRUE(world.data.MyCmd.Unseat);
    EXPECT_FALSE(world.data.MyCmd.Takecoin);
    Push("prompt", {{"takecoin", true}, {"unseat", 0}});
    EXPECT_TRUE(world.data.MyCmd.Takecoin);
    // A flag sent as 0 is cleared, which differs from one left out: the first push did not name
    // takecoin and left it false.
    EXPECT_FALSE(world.data.MyCmd.Unseat);
    // A foreign room's flags are not ours.
    Push("prompt", {{"takecoin", 0}}, "r2");
    // The foreign push carried takecoin 0; had it been applied, the flag would now be false.
    EXPECT_TRUE(world.data.MyCmd.Takecoin);
}

TEST_F(PushDispatcherTest, UnreadablePushesAreLoggedAndDropped) {
    // One row of input with both expected effects, since a push can be dropped without being
    // logged as unrecognised, or published in spite of bad args.
    struct Case {
        const char* what;
        QJsonArray socketArgs;
        bool unrecognised;     // logged as a push that cannot be read at all
        QStringList published; // what reaches the subjects
    };
    // Two kinds of failure are told apart. With no object in the first argument the push cannot be
    // read at all; with an object but no usable name it is readable and simply matches no event.
    // Bad args do not stop a known event, which is published with an empty object in the record.
    const Case cases[] = {
        {"no argument", {}, true, {}},
        {"a text, not an object", QJsonArray{"text"}, true, {}},
        {"no name", QJsonArray{QJsonObject{{"args", QJsonObject{{"seat", 1}}}}}, false, {}},
        {"a number for a name: no such event", QJsonArray{QJsonObject{{"e", 5}}}, false, {}},
        {"args that are not an object", QJsonArray{QJsonObject{{"e", "fold"}, {"args", "x"}}}, false, {"fold:{}"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log and the list are new for each row, so a message or publication from an earlier
        // row cannot satisfy a later one.
        LogCapture log;
        QStringList published;
        // Listening on all the raw subjects in the table catches a push that lands on the wrong
        // one, not just one missing from the expected place.
        const auto subs = RecordAll(published);
        dispatcher.OnPush(c.socketArgs);
        // Compared as a value, so the rows with false also require that the message is absent.
        EXPECT_EQ(log.Contains("无法识别的推送"), c.unrecognised);
        EXPECT_EQ(published, c.published);
    }
}

TEST_F(PushDispatcherTest, EveryPushIsLoggedWithItsRoomAndJson) {
    LogCapture log;
    Push("check", {{"seat", 4}}, "r1");
    // Two entries are expected, one for the receipt and one for the execution. This text ends at
    // "json=", so the form of the JSON after it is left open.
    EXPECT_TRUE(log.Contains("接收事件：e=check;Room=r1;json="));
    EXPECT_TRUE(log.Contains("执行事件:check"));
}

} // namespace
