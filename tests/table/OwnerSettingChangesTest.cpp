/*
 * Feeds owner setting messages, written as JSON, to OwnerSettingChanges::Apply and checks both
 * results: the toasts it returns and the room state it leaves behind. The fixture owns a clock, a
 * bus and a room, and the tests seed the room by hand before applying a message where the old
 * value matters. Unknown keys and unusable lists must leave no toast.
 */
#include "table/OwnerSettingChanges.h"
#include "core/VirtualScheduler.h"
#include "net/bus/RxSubjects.h"
#include "state/GameData.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>

namespace brivane {
namespace {

class OwnerSettingChangesTest : public ::testing::Test {
protected:
    // Each scope takes a reference to the object declared just before it. Members are built in
    // this order and destroyed in reverse, so no scope outlives what it refers to.
    VirtualScheduler clock;
    Scheduler::Scope clockScope{clock};
    RxSubjects bus;
    RxSubjects::Scope busScope{bus};
    GameData room;
    GameData::Scope roomScope{room};

    QStringList Apply(const char* json) {
        return OwnerSettingChanges::Apply(QJsonDocument::fromJson(json).object(), room);
    }
};

TEST_F(OwnerSettingChangesTest, EveryKnownKeyChangesTheRoomAndGivesOneToast) {
    struct Case {
        const char* json;
        const char* toast;
        std::function<bool(const GameData&)> changed;
    };
    // The cases run in order on one room that is not reset between them. Each "off" case follows
    // its "on" case, so it has a set flag to clear. The number 2 turns straddle on but enter_audit
    // off.
    const Case cases[] = {
        {R"({"bankroll_multiple":[2,5]})", "房主将筹码量倍数改为：2-5",
         [](const GameData& r) {
             return r.BankrollMul == QList<int>{2, 5};
         }},
        {R"({"ante":3})", "房主将前注改为：3", [](const GameData& r) { return r.Ante.Value() == 3; }},
        {R"({"need_audit":1})", "房主开启了授权带入", [](const GameData& r) { return r.NeedAudit; }},
        {R"({"need_audit":0})", "房主关闭了授权带入", [](const GameData& r) { return !r.NeedAudit; }},
        {R"({"enter_audit":1})", "房主开启了授权进入", [](const GameData& r) { return r.EnterAudit; }},
        {R"({"enter_audit":2})", "房主关闭了授权进入", [](const GameData& r) { return !r.EnterAudit; }},
        {R"({"straddle":2})", "房主开启了Straddle", [](const GameData& r) { return r.Straddle.Value(); }},
        {R"({"straddle":0})", "房主关闭了Straddle", [](const GameData& r) { return !r.Straddle.Value(); }},
        {R"({"turn_countdown":20})", "房主将思考时间改为20秒",
         [](const GameData& r) { return r.SettingThinkTime == 20; }},
        {R"({"off_score":1})", "房主开启了提前下分", [](const GameData& r) { return r.OffScore; }},
        {R"({"off_score":0})", "房主关闭了提前下分", [](const GameData& r) { return !r.OffScore; }},
    };
    for (const auto& c : cases) {
        // Comparing with a whole one-entry list also fails on a second, unexpected toast.
        EXPECT_EQ(Apply(c.json), QStringList{QString::fromUtf8(c.toast)}) << c.json;
        EXPECT_TRUE(c.changed(room)) << c.json;
    }
}

// The extension is in seconds and is added to both values: 7200 + 1800 = 9000 for the duration,
// 600 + 1800 = 2400 for the time left. The second message adds to that result, 2400 + 5400 = 7800.
TEST_F(OwnerSettingChangesTest, ExtensionAddsToTheDurationAndTheTimeLeft) {
    room.Duration = 7200;
    room.LeftTime.OnNext(600);
    EXPECT_EQ(Apply(R"({"time_limit":1800})"), QStringList{QStringLiteral("房主将牌局延长了30分钟")});
    EXPECT_EQ(room.Duration, 9000);
    EXPECT_EQ(room.LeftTime.Value(), 2400);
    EXPECT_EQ(Apply(R"({"time_limit":5400})"), QStringList{QStringLiteral("房主将牌局延长了1.5小时")});
    EXPECT_EQ(room.LeftTime.Value(), 7800);
}

TEST_F(OwnerSettingChangesTest, ExtensionTexts) {
    EXPECT_EQ(OwnerSettingChanges::ExtensionText(3600), QStringLiteral("房主将牌局延长了1小时"));
    EXPECT_EQ(OwnerSettingChanges::ExtensionText(7200), QStringLiteral("房主将牌局延长了2小时"));
    EXPECT_EQ(OwnerSettingChanges::ExtensionText(900), QStringLiteral("房主将牌局延长了15分钟"));
}

TEST_F(OwnerSettingChangesTest, UnknownKeysAreSkippedAndSeveralKeysGiveSeveralToasts) {
    const QStringList toasts = Apply(R"({"ante":4,"colour":"red","straddle":1})");
    EXPECT_EQ(toasts, (QStringList{QStringLiteral("房主将前注改为：4"), QStringLiteral("房主开启了Straddle")}));
    EXPECT_TRUE(Apply(R"({"nothing":1})").isEmpty());
}

// Text in place of the ante reads as 0 and still gives a toast, while a multiple that is not a
// pair of numbers is dropped without one.
TEST_F(OwnerSettingChangesTest, UnusableValues) {
    // Starting from 5 shows that the 0 in the toast is not the room's old ante.
    room.Ante.Set(5);
    EXPECT_EQ(Apply(R"({"ante":"lots"})"), QStringList{QStringLiteral("房主将前注改为：0")});
    room.BankrollMul = {1, 3};
    EXPECT_TRUE(Apply(R"({"bankroll_multiple":"x"})").isEmpty());
    EXPECT_TRUE(Apply(R"({"bankroll_multiple":[4]})").isEmpty());
    EXPECT_EQ(room.BankrollMul, (QList<int>{1, 3}));
}

} // namespace
} // namespace brivane
