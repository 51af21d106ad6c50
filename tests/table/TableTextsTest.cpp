/*
 * Pins the exact wording that the table shows for blinds, room limits, tournament banners, buy-ins
 * and player notices. The functions under test turn plain values into strings, so the tests need
 * no scene, clock or socket. Tables of cases cover the texts with several switches, and single
 * checks cover the rest. Expected strings are compared whole, so a changed space or bracket also
 * fails.
 */
#include "table/TableTexts.h"

#include <gtest/gtest.h>

namespace brivane {
namespace {

TEST(TableTexts, Blinds) {
    struct Case {
        int bb;
        bool straddle;
        int ante;
        const char* text;
    };
    // The small blind is half the big blind, rounded down: 25 gives 12 and 5 gives 2. A straddle
    // appends twice the big blind, so 10 becomes 5/10/20, and an ante is shown in brackets unless
    // it is 0.
    const Case cases[] = {
        {25, false, 0, "12/25"},  {10, true, 2, "5/10/20 (2)"}, {10, false, 2, "5/10 (2)"},
        {10, true, 0, "5/10/20"}, {5, false, 0, "2/5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TableTexts::Blinds(c.bb, c.straddle, c.ante), QString::fromUtf8(c.text)) << c.text;
}

TEST(TableTexts, LimitLines) {
    struct Case {
        bool ip, gps, insurance;
        const char* line1;
        const char* line2;
    };
    // All eight combinations of the three switches. Insurance takes the second line when an IP or
    // GPS limit fills the first, and moves up to the first when there is none.
    const Case cases[] = {
        {true, true, false, "IP 及 GPS 限制", ""}, {true, true, true, "IP 及 GPS 限制", "保险模式"},
        {false, true, false, "GPS 限制", ""},      {false, true, true, "GPS 限制", "保险模式"},
        {true, false, false, "IP 限制", ""},       {true, false, true, "IP 限制", "保险模式"},
        {false, false, true, "保险模式", ""},      {false, false, false, "", ""},
    };
    for (const auto& c : cases) {
        const auto lines = TableTexts::Limits(c.ip, c.gps, c.insurance);
        EXPECT_EQ(lines.Line1, QString::fromUtf8(c.line1)) << c.ip << c.gps << c.insurance;
        EXPECT_EQ(lines.Line2, QString::fromUtf8(c.line2)) << c.ip << c.gps << c.insurance;
    }
}

TEST(TableTexts, TournamentHeaderAndBanner) {
    EXPECT_EQ(TableTexts::RoomName(QStringLiteral("周末局")), QStringLiteral("[ 周末局 ]"));
    // Table number 0 stands for the final table rather than for a number.
    EXPECT_EQ(TableTexts::TableNumber(0), QStringLiteral("决赛桌"));
    EXPECT_EQ(TableTexts::TableNumber(12), QStringLiteral("牌桌12"));
    EXPECT_EQ(TableTexts::MatchRoomBanner(MatchRoomStat::WaitingStart), QStringLiteral("等待全场同步发牌"));
    EXPECT_EQ(TableTexts::MatchRoomBanner(MatchRoomStat::Rest), QStringLiteral("中场休息5分钟"));
    EXPECT_EQ(TableTexts::MatchRoomBanner(MatchRoomStat::WaitingFinal), QStringLiteral("决赛等待中"));
    EXPECT_FALSE(TableTexts::MatchRoomBanner(MatchRoomStat::Default));
    // A state outside the handled ones, here 7, gives no banner, just as the default state does.
    EXPECT_FALSE(TableTexts::MatchRoomBanner(static_cast<MatchRoomStat>(7)));
}

TEST(TableTexts, ApprovedBuyIn) {
    // The amount appears only in the MTT text. The flag adds the note that the chips count from
    // the next hand, but SNG leaves it out even when the flag is true.
    EXPECT_EQ(TableTexts::PassToast(GameType::MTT, true, 3000), QStringLiteral("成功购买3000筹码量（下一手生效）"));
    EXPECT_EQ(TableTexts::PassToast(GameType::SNG, true, 0), QStringLiteral("报名成功"));
    EXPECT_EQ(TableTexts::PassToast(GameType::Normal, false, 0), QStringLiteral("筹码量带入成功"));
    EXPECT_EQ(TableTexts::PassToast(GameType::Omaha, true, 0), QStringLiteral("筹码量带入成功（下一手生效）"));
}

TEST(TableTexts, BlindRise) {
    // The blinds line always comes first. With a last argument of 4, level 5 adds the add-on
    // warning, level 6 the rebuy warning and level 9 neither.
    EXPECT_EQ(TableTexts::BlindRiseToasts(400, true, 5, 4),
              (QStringList{QStringLiteral("盲注已升至200/400"), QStringLiteral("本级别过后将无法再增购")}));
    EXPECT_EQ(TableTexts::BlindRiseToasts(400, true, 6, 4),
              (QStringList{QStringLiteral("盲注已升至200/400"), QStringLiteral("本级别过后将无法再重购")}));
    EXPECT_EQ(TableTexts::BlindRiseToasts(50, true, 9, 4), QStringList{QStringLiteral("盲注已升至25/50")});
    // Outside multi-table tournaments there is no rebuy or add-on to warn about.
    EXPECT_EQ(TableTexts::BlindRiseToasts(400, false, 5, 4), QStringList{QStringLiteral("盲注已升至200/400")});
}

TEST(TableTexts, PlayerNotices) {
    const QString name = QStringLiteral("阿明");
    // Only the name is wrapped in colour markup, so the label that shows this notice has to
    // understand rich text.
    EXPECT_EQ(TableTexts::SeeCardNotice(name), QStringLiteral("<color=#4FC3F7FF>阿明</color>看了剩余公共牌"));
    EXPECT_EQ(TableTexts::KickOut(name), QStringLiteral("阿明被房主请出房间"));
    EXPECT_EQ(TableTexts::StandUp(name), QStringLiteral("阿明被房主强制站起"));
    EXPECT_EQ(TableTexts::NoTalking(name, true), QStringLiteral("阿明被房主禁言"));
    EXPECT_EQ(TableTexts::NoTalking(name, false), QStringLiteral("阿明被解除禁言"));
    EXPECT_EQ(TableTexts::VoiceNotice(name), QStringLiteral("阿明发送了一段语音"));
    EXPECT_EQ(TableTexts::ChatLine(name, QStringLiteral("你好")), QStringLiteral("阿明: 你好"));
}

} // namespace
} // namespace brivane
