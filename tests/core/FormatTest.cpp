/*
 * Fixes the exact texts and colours that numbers, durations and colour codes are shown as. Amounts
 * are shortened with the Chinese units 万 (ten thousand) and 亿 (hundred million); the tests start
 * with that conversion and its choice of decimals, then cover the wrappers that feed it other
 * number types or coin amounts. The remaining tests cover percentages, clock texts, integer checks
 * and colours. The date test depends on the process time zone, so it sets one for its own duration
 * and puts the old one back.
 */
#include "core/Format.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <QJsonObject>

#include <cmath>
#include <ctime>
#include <limits>
#include <ostream>

using namespace brivane;

// Makes failed comparisons show readable text. Being static, it cannot clash at link time with a
// function of the same signature in another test source.
static void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

// The value is divided by its unit, and the size of the quotient sets the decimals: 12345 gives
// 1.2345 and so 1.23万, 123456 gives 12.3万. Trailing zeros are dropped, so 99999 (9.9999, rounded
// to 10.00) reads 10万. There is no unit above 亿, which lets 1e12 grow to 10000亿. The symbol flag
// adds a plus to positive values only, never to zero, and infinity gives an empty text.
TEST(ToCnDigit, UsesChineseUnitsWithAtMostThreeSignificantDigits) {
    struct Case {
        float value;
        bool symbol;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {12345, false, "1.23万"},
        {123456, false, "12.3万"},
        {1234567, false, "123万"},
        {250000000, false, "2.5亿"},
        {10000, false, "1万"},
        {15000, false, "1.5万"},
        {99999, false, "10万"},
        {-123456789.0f, false, "-1.23亿"},
        {1e12f, false, "10000亿"},
        // Halves round to even: 2.125 and 2.375 are exact in 32 bits...
        {21250, false, "2.12万"},
        {23750, false, "2.38万"},
        // ...but 1.225 is not: its 32-bit quotient lies above the half.
        {12250, false, "1.23万"},
        {9999, true, "+9999"},
        {-20000, true, "-2万"},
        {20000, true, "+2万"},
        {0, true, "0"},
        {-0.0f, false, "0"},
        {0.5f, true, "+0.5"},
        {1234.5678f, false, "1234.568"},
        {0.1f, false, "0.1"},
        {0.00001f, false, "1E-05"},
        {kInf, true, ""},
        {-kInf, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << (c.symbol ? " with symbol" : ""));
        EXPECT_EQ(_::ToCnDigit(c.value, c.symbol), QString::fromUtf8(c.expected));
    }
}

// Only the magnitude matters: two decimals below 10, one from 10, none from 100. That keeps a
// shortened quotient under 1000 at three significant digits.
TEST(ToCnDigit, CountDigitsKeepsFewerDecimalsForLargerQuotients) {
    EXPECT_EQ(_::countDigits(100), 0);
    EXPECT_EQ(_::countDigits(-100), 0);
    EXPECT_EQ(_::countDigits(99.9f), 1);
    EXPECT_EQ(_::countDigits(10), 1);
    EXPECT_EQ(_::countDigits(9.99f), 2);
    EXPECT_EQ(_::countDigits(-10), 1);
}

// A double beyond the float range, such as 1e300, turns into infinity on the way and therefore
// shows as an empty text. JSON values are converted first, so the text "12345" works like the
// number.
TEST(Num2CnDigit, EveryNumberTypeGoesThroughA32BitFloat) {
    EXPECT_EQ(_::Num2CnDigit(12345), "1.23万");
    EXPECT_EQ(_::Num2CnDigit(std::int64_t{12345678901}), "123亿");
    EXPECT_EQ(_::Num2CnDigit(0.5f), "0.5");
    EXPECT_EQ(_::Num2CnDigit(1e300), "");
    EXPECT_EQ(_::Num2CnDigit(QJsonValue("12345")), "1.23万");
    EXPECT_EQ(_::Num2CnDigit(QJsonValue(250), true), "+250");
    // Starts capturing only here, so the single expected line comes from the object that cannot be
    // read as a number.
    test::LogCapture log;
    EXPECT_EQ(_::Num2CnDigit(QJsonValue(QJsonObject{})), "0");
    EXPECT_EQ(log.Lines().size(), 1);

    // Number2Text gives the signed form, with a plus on gains and none on zero.
    EXPECT_EQ(_::Number2Text(12345), "+1.23万");
    EXPECT_EQ(_::Number2Text(-5), "-5");
    EXPECT_EQ(_::Number2Text(0), "0");
}

// A coin amount is divided by 100 and trailing zeros are dropped, so 100 reads "1" and -250 reads
// "-2.5". Very large amounts keep 15 significant digits and switch to exponent form.
TEST(DiamondTexts, ShowCoinHundredthsAsDiamonds) {
    EXPECT_EQ(_::Coin2Diamond(12345), "123.45");
    EXPECT_EQ(_::Coin2Diamond(100), "1");
    EXPECT_EQ(_::Coin2Diamond(5), "0.05");
    EXPECT_EQ(_::Coin2Diamond(-250), "-2.5");
    EXPECT_EQ(_::Coin2Diamond(0), "0");
    EXPECT_EQ(_::Coin2Diamond(123456789012345678), "1.23456789012346E+15");

    // Here the division comes before the unit is chosen: 1234567 coins are 12345.67 diamonds,
    // hence 1.23万 and not 123万.
    EXPECT_EQ(_::Diamond2CnDigit(12345), "123.45");
    EXPECT_EQ(_::Diamond2CnDigit(100), "1");
    EXPECT_EQ(_::Diamond2CnDigit(1234567), "1.23万");
    EXPECT_EQ(_::Diamond2CnDigit(-2000000), "-2万");
}

// The input is a ratio, so 0.1234 means 12.3%, and ratios above 1 are not capped. A zero decimal
// is dropped (1 gives "100%"), and 7.5e-4, which is 0.075%, rounds up to 0.1%.
TEST(PercentStr, OneDecimalHalvesToEvenAndNonFiniteAsZero) {
    struct Case {
        double number;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {0.1234, "12.3%"}, {0.12345, "12.3%"}, {0.1236, "12.4%"}, {1, "100%"},     {0, "0%"},
        {-0.5, "-50%"},    {0.00049, "0%"},    {0.00125, "0.1%"}, {kNaN, "0%"},    {-kInf, "0%"},
        {2.5e-4, "0%"},    {7.5e-4, "0.1%"},   {1.5, "150%"},     {0.015, "1.5%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number);
        EXPECT_EQ(_::PercentStr(c.number), c.expected);
    }
}

// Padding sets a minimum width and never cuts: 100 stays whole, and -5 already fills two
// characters. In the clock text 3725 seconds split into 1 hour, 2 minutes and 5 seconds; hours run
// past 24 instead of rolling into days, and negative durations show as zero.
TEST(ClockTexts, FixAndSecondStrPadToTwoDigits) {
    EXPECT_EQ(_::Fix(5), "05");
    EXPECT_EQ(_::Fix(0), "00");
    EXPECT_EQ(_::Fix(12), "12");
    EXPECT_EQ(_::Fix(100), "100");
    EXPECT_EQ(_::Fix(-5), "-5");

    struct Case {
        std::int64_t seconds;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {3725, "01:02:05"}, {5, "00:00:05"},    {360000, "100:00:00"}, {0, "00:00:00"},  {59, "00:00:59"},
        {3599, "00:59:59"}, {3600, "01:00:00"}, {86399, "23:59:59"},   {-5, "00:00:00"}, {-3725, "00:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(_::SecondStr(c.seconds), c.expected);
    }
}

// Outer spaces and one leading sign are allowed, and the value must fit a 32-bit int, so
// 2147483648 fails by one. Digits from other scripts are refused, as are hexadecimal and exponent
// forms.
TEST(IsNumeric, AcceptsOnly32BitDecimalIntegers) {
    const std::vector<std::pair<const char*, bool>> cases = {
        {"123", true},        {"-5", true},          {" 7 ", true},         {"+3", true},   {"0042", true},
        {"2147483647", true}, {"-2147483648", true}, {"2147483648", false}, {"1.5", false}, {"", false},
        {"abc", false},       {"12a", false},        {"-", false},          {"1 2", false}, {"0x1A", false},
        {"١٢", false},        {"1e3", false},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(_::IsNumeric(QString::fromUtf8(text)), expected);
    }
}

// QColor itself reads eight digits with alpha first, so "#FF000080" must not simply be handed to
// it. Short forms double each digit, making the final 8 of "#f008" an alpha of 0x88. Names match
// in any letter case but not with a leading space.
TEST(HexColor, ReadsHtmlNotationWithAlphaLast) {
    // Unreadable text must give this valid, fully transparent colour; a default-constructed QColor
    // is invalid and would not compare equal.
    const QColor transparentBlack(0, 0, 0, 0);
    struct Case {
        const char* text;
        QColor expected;
    };
    const std::vector<Case> cases = {
        {"#FF0000", QColor(255, 0, 0)},
        {"#18ffff", QColor(0x18, 0xFF, 0xFF)},
        {"#FF000080", QColor(255, 0, 0, 0x80)},
        {"#F00", QColor(255, 0, 0)},
        {"#f008", QColor(255, 0, 0, 0x88)},
        {"red", QColor(255, 0, 0)},
        {"Grey", QColor(128, 128, 128)},
        {"#GG0000", transparentBlack},
        {"#12345", transparentBlack},
        {"#", transparentBlack},
        {"", transparentBlack},
        {"FF0000", transparentBlack},
        {"notacolor", transparentBlack},
        {" red", transparentBlack},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(_::HexColor(QString::fromUtf8(c.text)), c.expected);
    }
}

// The sign alone picks the colour: red above zero, green below, white at exactly zero.
TEST(TextColors, GainLossAndSwitchLabels) {
    EXPECT_EQ(_::GetTextColor(5), QColor(0xFF, 0x17, 0x44));
    EXPECT_EQ(_::GetTextColor(-0.5), QColor(0x00, 0xC8, 0x53));
    EXPECT_EQ(_::GetTextColor(0), QColor(Qt::white));

    const auto open = _::SetMsgText(true);
    EXPECT_EQ(open.Text, "开启");
    EXPECT_EQ(open.Color, _::HexColor(u"#18ffff"));
    const auto closed = _::SetMsgText(false);
    EXPECT_EQ(closed.Text, "关闭");
    EXPECT_EQ(closed.Color, QColor(Qt::white));
}

namespace {

// Installs a fixed time zone (POSIX form, no zone database needed) for one test.
class TimeZoneScope {
public:
    // The old value is saved in the initialisers, before the body overwrites it. Whether it was
    // set at all is kept apart, because qgetenv returns an empty array for an unset variable too.
    explicit TimeZoneScope(const char* tz) : previous_(qgetenv("TZ")), hadPrevious_(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", tz);
        // The C library caches the zone, so it has to be told to read TZ again after each change.
        tzset();
    }
    ~TimeZoneScope() {
        if (hadPrevious_)
            qputenv("TZ", previous_);
        else
            qunsetenv("TZ");
        // Without this second call the restored variable would not reach later tests in the same
        // process.
        tzset();
    }
    // A copy would restore the environment a second time, possibly over a newer setting.
    TimeZoneScope(const TimeZoneScope&) = delete;
    TimeZoneScope& operator=(const TimeZoneScope&) = delete;

private:
    QByteArray previous_;
    bool hadPrevious_;
};

} // namespace

// POSIX zone strings count hours west of Greenwich, so "CST-8" means eight hours ahead of UTC:
// instant 0 reads 08:00, and 08:00 UTC in the second half reads 16 local.
TEST(DateTimeFromTimeStamp, IsTheUnixInstantInLocalTime) {
    // Must come before the first conversion and live to the end of the test, since local times are
    // worked out from the zone in force.
    TimeZoneScope zone("CST-8");
    const QDateTime epoch = _::DateTimeFromTimeStamp(0);
    EXPECT_EQ(epoch.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(epoch.toSecsSinceEpoch(), 0);
    EXPECT_EQ(epoch.toString(Qt::ISODate), "1970-01-01T08:00:00");

    const QDateTime start = _::DateTimeFromTimeStamp(1717401600);
    EXPECT_EQ(start.toUTC().toString(Qt::ISODate), "2024-06-03T08:00:00Z");
    EXPECT_EQ(start.time().hour(), 16);
}
