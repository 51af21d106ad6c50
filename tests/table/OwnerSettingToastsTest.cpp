/*
 * Turns owner setting messages into toasts in two steps, with no room involved: FromArgs reads the
 * JSON object into changes, and Of words those changes. A key or value that the first step drops
 * therefore gives no toast.
 */
#include "table/OwnerSettingToasts.h"
#include "net/bus/OwnerSettingChanges.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace brivane {
namespace {

// Runs both steps, so a failing case may come from the reading or from the wording.
QStringList ToastsOf(const char* json) {
    return OwnerSettingToasts::Of(OwnerSettingChanges::FromArgs(QJsonDocument::fromJson(json).object()));
}

TEST(OwnerSettingToastsTest, EveryKnownKeyGivesOneToast) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"bankroll_multiple":[2,5]})", "房主将筹码量倍数改为：2-5"},
        {R"({"ante":3})", "房主将前注改为：3"},
        {R"({"need_audit":1})", "房主开启了授权带入"},
        {R"({"need_audit":0})", "房主关闭了授权带入"},
        {R"({"enter_audit":1})", "房主开启了授权进入"},
        {R"({"enter_audit":2})", "房主关闭了授权进入"},
        {R"({"straddle":2})", "房主开启了Straddle"},
        {R"({"straddle":0})", "房主关闭了Straddle"},
        {R"({"turn_countdown":20})", "房主将思考时间改为20秒"},
        {R"({"off_score":1})", "房主开启了提前下分"},
        {R"({"off_score":0})", "房主关闭了提前下分"},
        {R"({"time_limit":1800})", "房主将牌局延长了30分钟"},
        {R"({"time_limit":5400})", "房主将牌局延长了1.5小时"},
    };
    for (const auto& [json, toast] : cases)
        EXPECT_EQ(ToastsOf(json), QStringList{QString::fromUtf8(toast)}) << json;
    // A value that is not a number is no change at all.
    EXPECT_EQ(ToastsOf(R"({"ante":"lots"})"), QStringList{});
}

// Straddle is written first, yet the ante's toast comes first: the order of keys in the message
// text does not decide the order of toasts.
TEST(OwnerSettingToastsTest, SeveralKeysInTheEventsOrderAndNoneForWhatWasSkipped) {
    EXPECT_EQ(ToastsOf(R"({"straddle":1,"colour":"red","ante":4})"),
              (QStringList{QStringLiteral("房主将前注改为：4"), QStringLiteral("房主开启了Straddle")}));
    EXPECT_TRUE(ToastsOf(R"({"nothing":1})").isEmpty());
    EXPECT_TRUE(ToastsOf(R"({"bankroll_multiple":[4]})").isEmpty());
}

// Whole hours are given in hours (7200 is 2) and less than an hour in minutes (900 / 60 = 15).
TEST(OwnerSettingToastsTest, ExtensionTexts) {
    EXPECT_EQ(OwnerSettingToasts::ExtensionText(3600), QStringLiteral("房主将牌局延长了1小时"));
    EXPECT_EQ(OwnerSettingToasts::ExtensionText(7200), QStringLiteral("房主将牌局延长了2小时"));
    EXPECT_EQ(OwnerSettingToasts::ExtensionText(900), QStringLiteral("房主将牌局延长了15分钟"));
}

} // namespace
} // namespace brivane
