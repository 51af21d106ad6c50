/*
 * Hands JSON pushes to a PushDispatcher and compares the typed records that come out at the bus
 * with the expected ones. Tables pair the text of the args with a record, or with nullopt where
 * the decoder must refuse; each row subscribes anew and pushes once, so rows do not see one
 * another's records. No network takes part: the socket factory returns null and the dispatcher is
 * called directly.
 */
#include "net/PushDispatcher.h"
#include "support/LogCapture.h"
#include "support/SessionWorld.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <optional>

using namespace brivane;
using namespace brivane::test;

namespace {

// Typed events are decoded once, at the dispatcher: every subscriber gets the same checked
// record, and input the decoder refuses reaches nobody.
class TypedEventsTest : public ::testing::Test {
protected:
    // No session enters a room here, so the room is set by hand to the one Push names; otherwise
    // the pushes would count as foreign.
    TypedEventsTest() : world([](const QUrl&) { return std::unique_ptr<ISocket>(); }) { world.data.Room.Set("r1"); }

    void Push(const QString& e, const char* args) {
        // object() gives an empty object for JSON that is not one, so the args text "[]" is pushed
        // as empty args.
        const QJsonObject push{{"e", e}, {"roomid", "r1"}, {"args", QJsonDocument::fromJson(args).object()}};
        dispatcher.OnPush(QJsonArray{push});
    }
    /// The records `subject` receives for one push of `e` with `args`.
    template <typename T> std::vector<T> Received(Subject<T>& subject, const QString& e, const char* args) {
        // Records are delivered during the push itself, so they can be returned without waiting;
        // the subscription ends with this method.
        std::vector<T> got;
        auto sub = subject.Subscribe([&got](const T& record) { got.push_back(record); });
        Push(e, args);
        return got;
    }

    /// Each case's args pushed as `e`: the record expected, or none and the `refused` log line.
    template <typename T, std::size_t N>
    void ExpectDecoded(Subject<T>& subject, const QString& e,
                       const std::pair<const char*, std::optional<T>> (&cases)[N], const char* refused) {
        for (const auto& [args, expected] : cases) {
            SCOPED_TRACE(args);
            // A fresh capture for each row, so that the line logged for an earlier refusal cannot
            // satisfy a later one.
            LogCapture log;
            const auto got = Received(subject, e, args);
            if (expected) {
                // Comparing with a list of one also checks that the record is delivered just once.
                EXPECT_EQ(got, std::vector<T>{*expected});
            } else {
                EXPECT_TRUE(got.empty());
                EXPECT_TRUE(log.Contains(refused));
            }
        }
    }

    SessionWorld world;
    PushDispatcher dispatcher;
};

TEST_F(TypedEventsTest, BlindRises) {
    // A level of zero or more and a big blind above zero are required. A missing ante or countdown
    // becomes 0, but a negative one refuses the whole record. Numbers in strings count, so "60" is
    // read as 60.
    const std::pair<const char*, std::optional<BlindRise>> cases[] = {
        {R"({"blind_lv": 4, "big_blind": 200, "ante": 20, "blind_countdown": 600})", BlindRise{4, 200, 20, 600}},
        {R"({"blind_lv": 2, "big_blind": 40})", BlindRise{2, 40, 0, 0}},
        {R"({"blind_lv": "3", "big_blind": "60"})", BlindRise{3, 60, 0, 0}},
        {R"({"blind_lv": 5})", std::nullopt},
        {R"({"blind_lv": 5, "big_blind": 0})", std::nullopt},
        {R"({"blind_lv": 5, "big_blind": "lots"})", std::nullopt},
        {R"({"blind_lv": 5, "big_blind": 100, "blind_countdown": -1})", std::nullopt},
        {R"({"blind_lv": 5, "big_blind": 100, "ante": -5})", std::nullopt},
        {R"({"blind_lv": -1, "big_blind": 100})", std::nullopt},
        {R"([])", std::nullopt},
    };
    ExpectDecoded(world.bus.RaiseBlind, "raise_blind", cases, "raise_blind without usable blinds");
}

TEST_F(TypedEventsTest, MatchResults) {
    // Only the rank decides whether there is a record: 0 passes, while a missing, null, negative
    // or non-numeric one is refused. Other bad fields fall back to defaults: score "x" gives 0,
    // is_end 2 gives false, and an award that is plain text instead of an object is dropped.
    const std::pair<const char*, std::optional<MatchResult>> cases[] = {
        {R"({"rank": 1, "score": 780, "is_end": 1, "win": 1, "award": {"award": ""}})",
         MatchResult{1, 780, true, 1, {}}},
        {R"({"rank": 4, "award": {"award": "门票一张"}})", MatchResult{4, 0, false, 0, "门票一张"}},
        {R"({"rank": "12", "score": "x", "is_end": 2, "award": "门票"})", MatchResult{12, 0, false, 0, {}}},
        {R"({"rank": 0})", MatchResult{}},
        {R"({"score": 500})", std::nullopt},
        {R"({"rank": "first"})", std::nullopt},
        {R"({"rank": -2})", std::nullopt},
        {R"({"rank": null})", std::nullopt},
    };
    ExpectDecoded(world.bus.MatchResults, "match_rank", cases, "match_rank without a place");
}

TEST_F(TypedEventsTest, OwnerSettingChanges) {
    // The flags are not all read alike: the first row below gives enter_audit as 2 and expects
    // false, yet straddle as 2 and expects true.
    OwnerSettingChanges all;
    all.Ante = 3;
    all.BankrollMultiple = QList<int>{2, 5};
    all.EnterAudit = false;
    all.NeedAudit = true;
    all.OffScore = true;
    all.Straddle = true;
    all.TimeLimit = 1800;
    all.TurnCountdown = 20;
    OwnerSettingChanges auditOnly;
    auditOnly.NeedAudit = true;
    // The records are not optional here, because one bad setting does not refuse the change. In
    // the second row ante and turn_countdown stay unset while need_audit "1" is kept, and the last
    // three rows still deliver an empty record.
    const std::pair<const char*, OwnerSettingChanges> cases[] = {
        {R"({"ante": 3, "bankroll_multiple": [2, 5], "enter_audit": 2, "need_audit": 1, "off_score": 1,
             "straddle": 2, "time_limit": 1800, "turn_countdown": 20})",
         all},
        {R"({"ante": "lots", "turn_countdown": [20], "need_audit": "1"})", auditOnly},
        {R"({"bankroll_multiple": [4]})", {}},
        {R"({"bankroll_multiple": "x"})", {}},
        {R"({"colour": "red"})", {}},
    };
    for (const auto& [args, expected] : cases) {
        SCOPED_TRACE(args);
        EXPECT_EQ(Received(world.bus.Modify, "modify", args), std::vector<OwnerSettingChanges>{expected});
    }
    LogCapture log;
    Received(world.bus.Modify, "modify", R"({"ante": "lots", "colour": "red"})");
    EXPECT_TRUE(log.Contains("modify ante is not a number"));
    EXPECT_TRUE(log.Contains("unknown setting colour"));
}

TEST_F(TypedEventsTest, EarlyCashOuts) {
    // Type 1 gives true and 0 gives false; any other type tried is refused. Data that is not an
    // object leaves both amounts at 0.
    const std::pair<const char*, std::optional<EarlyCashOut>> cases[] = {
        {R"({"type": 1, "avatar": "a.png", "data": {"takecoin": 300, "bankroll": 1000}})",
         EarlyCashOut{true, "a.png", 300, 1000}},
        {R"({"type": 0})", EarlyCashOut{}},
        {R"({"type": 1, "data": "junk"})", EarlyCashOut{true, {}, 0, 0}},
        {R"({"type": 7})", std::nullopt},
    };
    for (const auto& [args, expected] : cases) {
        SCOPED_TRACE(args);
        LogCapture log;
        const auto got = Received(world.bus.OffScore, "offscore", args);
        EXPECT_EQ(got, expected ? std::vector<EarlyCashOut>{*expected} : std::vector<EarlyCashOut>{});
        // Checked in both directions, which ExpectDecoded does not do: accepted rows, even the one
        // with junk data, must not log this line.
        EXPECT_EQ(log.Contains("offscore of unknown type"), !expected);
    }
}

TEST_F(TypedEventsTest, AnEventReadOnlyIntoARecordHasNoRawSubject) {
    EXPECT_EQ(world.bus.ForEvent("raise_blind"), nullptr);
    // Empty args are enough for "modify", since no setting is required; "prompt" has no subject
    // and is reported as not published.
    EXPECT_TRUE(PushDispatcher::Publish(RxData{{}, "modify"}));
    EXPECT_FALSE(PushDispatcher::Publish(RxData{{}, "prompt"}));
}

} // namespace
