/*
 * Turns numbers, amounts, durations and colour texts into the forms that labels show, and parses
 * integer and colour texts. The Num2CnDigit overloads and Diamond2CnDigit convert their input to a
 * 32-bit float and meet in ToCnDigit, so one set of unit thresholds holds for them all. From there
 * UnitText picks the decimals with countDigits, rounds with RoundDecimals and prints with
 * GeneralNumber. Text that cannot be parsed gives an empty optional or transparent black. The
 * functions share only constants, so they can be called in any order.
 */
#include "core/Format.h"

#include "core/CShapeExtensions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace brivane::_ {

namespace {

constexpr float kTenThousand = 10000.0f;
constexpr float kHundredMillion = 100000000.0f;

// Powers of ten up to 1e15 are exact doubles, so scaling by them adds no error of its own.
constexpr std::array<double, 16> kPowersOfTen = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The sign is taken off by hand because from_chars does not accept a leading "+". Only one is
// removed, so "+-5" fails at the digit check.
template <typename Integer> std::optional<Integer> ParseInteger(QStringView text) {
    const QStringView trimmed = text.trimmed();
    QStringView digits = trimmed;
    bool negative = false;
    if (!digits.isEmpty() && (digits.front() == u'+' || digits.front() == u'-')) {
        negative = digits.front() == u'-';
        digits = digits.mid(1);
    }
    if (digits.isEmpty())
        return std::nullopt;
    std::string ascii;
    ascii.reserve(static_cast<std::size_t>(digits.size()) + 1);
    if (negative)
        ascii.push_back('-');
    for (const QChar c : digits) {
        // Only ASCII digits pass: digits of other scripts, inner spaces and decimal points reject
        // the whole text. This also makes the narrowing to char lossless.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        ascii.push_back(static_cast<char>(c.unicode()));
    }
    Integer value{};
    const char* end = ascii.data() + ascii.size();
    const auto [ptr, ec] = std::from_chars(ascii.data(), end, value);
    // A number too large for Integer arrives here as an error code, so "2147483648" gives nothing
    // as a 32-bit integer instead of wrapping.
    if (ec != std::errc{} || ptr != end)
        return std::nullopt;
    return value;
}

QString UnitText(float value, float unit, QStringView unitName) {
    // The number of decimals follows the quotient, not the full amount: 123456 / 10000 is 12.3456,
    // which keeps one decimal and reads "12.3万". Rounding happens in double, and 15 digits then
    // print 12.3 without float noise.
    const float quotient = value / unit;
    return GeneralNumber(RoundDecimals(quotient, countDigits(quotient)), 15).append(unitName);
}

int HexValue(QChar c) {
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// "#RGB", "#RGBA", "#RRGGBB" and "#RRGGBBAA": alpha comes last, unlike QColor's own "#AARRGGBB".
std::optional<QColor> ParseHexDigits(QStringView digits) {
    const auto size = digits.size();
    if (size != 3 && size != 4 && size != 6 && size != 8)
        return std::nullopt;
    // Short forms have one digit per channel, long forms two.
    const qsizetype width = size <= 4 ? 1 : 2;
    // Alpha starts opaque and stays so when the text has only three channels.
    std::array<int, 4> channels = {0, 0, 0, 255};
    for (qsizetype i = 0; i * width < size; ++i) {
        int channel = 0;
        for (qsizetype k = 0; k < width; ++k) {
            const int nibble = HexValue(digits[i * width + k]);
            if (nibble < 0)
                return std::nullopt;
            channel = channel * 16 + nibble;
        }
        // Multiplying by 17 doubles the digit: "8" becomes 0x88 (136) and "f" becomes 0xff (255),
        // so "#f80" equals "#ff8800".
        channels[static_cast<std::size_t>(i)] = width == 1 ? channel * 17 : channel;
    }
    return QColor(channels[0], channels[1], channels[2], channels[3]);
}

bool IsLetters(QStringView text) {
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    return true;
}

} // namespace

QString GeneralNumber(double value, int maxDigits) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // Catches negative zero too, which to_chars would print as "-0".
    if (value == 0)
        return QStringLiteral("0");
    // to_chars is locale-independent and rounds the exact binary value, ties to even.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general,
                                      std::max(1, maxDigits));
    QString text = QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
    text.replace(u'e', u'E');
    return text;
}

// The range is checked before the cast because converting a double outside the float range is
// undefined in C++. NaN fails both comparisons and passes through the cast as NaN.
float NarrowToFloat(double value) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (value > kMax || value < -kMax) {
        // Values that still round to the largest float stay finite, as in IEEE narrowing.
        const double halfUlp = std::ldexp(1.0, std::numeric_limits<float>::max_exponent - 25);
        // The bound is the midpoint between the largest float and 2^128, so halfUlp is 2^103. The
        // comparison is strict because a value exactly on the midpoint rounds to even, which is
        // infinity.
        if (std::fabs(value) < kMax + halfUlp)
            return value > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
        return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

double RoundHalfEven(double value) {
    if (!std::isfinite(value))
        return value;
    // Using floor keeps the fraction in 0..1 for negative values as well: -2.5 gives lower -3 and
    // fraction 0.5, and since -3 is odd the result is -2.
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction > 0.5)
        return lower + 1;
    if (fraction < 0.5)
        return lower;
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

double RoundDecimals(double value, int decimals) {
    // Written as a negated "less than" so that NaN also returns here. Doubles this large have no
    // fractional part left to round.
    if (!(std::fabs(value) < 1e16))
        return value;
    const double scale = kPowersOfTen[static_cast<std::size_t>(std::clamp(decimals, 0, 15))];
    return RoundHalfEven(value * scale) / scale;
}

std::optional<int> ParseInt32(QStringView text) {
    return ParseInteger<int>(text);
}

std::optional<std::int64_t> ParseInt64(QStringView text) {
    return ParseInteger<std::int64_t>(text);
}

int countDigits(float num) {
    const float magnitude = std::fabs(num);
    if (magnitude >= 100)
        return 0;
    if (magnitude >= 10)
        return 1;
    return 2;
}

// NaN fails both threshold comparisons and is printed by GeneralNumber as "NaN".
QString ToCnDigit(float value, bool symbol) {
    if (std::isinf(value))
        return {};
    // Thresholds test the magnitude, so losses get units too; the minus sign comes from the value
    // itself.
    const float magnitude = std::fabs(value);
    QString text;
    if (magnitude >= kHundredMillion)
        text = UnitText(value, kHundredMillion, u"亿");
    else if (magnitude >= kTenThousand)
        text = UnitText(value, kTenThousand, u"万");
    else
        text = GeneralNumber(value, 7);
    if (symbol && value > 0)
        text.prepend(u'+');
    return text;
}

QString Num2CnDigit(int num, bool symbol) {
    // The conversion can move an amount across a threshold: 99999999 becomes 100000000 as a float
    // and reads "1亿".
    return ToCnDigit(static_cast<float>(num), symbol);
}

QString Num2CnDigit(std::int64_t num, bool symbol) {
    return ToCnDigit(static_cast<float>(num), symbol);
}

QString Num2CnDigit(float num, bool symbol) {
    return ToCnDigit(num, symbol);
}

QString Num2CnDigit(double num, bool symbol) {
    // A double beyond the float range becomes infinity here and therefore yields the empty text.
    return ToCnDigit(NarrowToFloat(num), symbol);
}

QString Num2CnDigit(const QJsonValue& num, bool symbol) {
    return ToCnDigit(CShapeExtensions::ToFloat(num), symbol);
}

QString Diamond2CnDigit(std::int64_t num) {
    // The division is done in double and narrowed once: 1234567 gives 12345.67 and reads "1.23万".
    return ToCnDigit(NarrowToFloat(static_cast<double>(num) / 100.0), false);
}

QString Coin2Diamond(std::int64_t num) {
    return GeneralNumber(static_cast<double>(num) / 100.0, 15);
}

QString PercentStr(double number) {
    const double ratio = std::isfinite(number) ? number : 0.0;
    return GeneralNumber(RoundDecimals(ratio * 100.0, 1), 15) + u'%';
}

QString Fix(std::int64_t num) {
    QString text = QString::number(num);
    // Tests the text length rather than the value, so -5, already two characters, gets no zero.
    if (text.size() == 1)
        text.prepend(u'0');
    return text;
}

QString SecondStr(std::int64_t seconds) {
    // A countdown that overshot must not print "00:00:-5".
    const std::int64_t total = std::max<std::int64_t>(0, seconds);
    // Hours are not wrapped into days. For 3725: 3725 / 3600 is 1, the remainder 125 / 60 is 2,
    // and 3725 % 60 is 5.
    return QStringLiteral("%1:%2:%3").arg(Fix(total / 3600), Fix(total % 3600 / 60), Fix(total % 60));
}

bool IsNumeric(QStringView text) {
    return ParseInt32(text).has_value();
}

QColor HexColor(QStringView hex) {
    const QColor transparentBlack(0, 0, 0, 0);
    if (hex.startsWith(u'#'))
        return ParseHexDigits(hex.mid(1)).value_or(transparentBlack);
    // Names must be pure ASCII letters, so empty text or text with digits or spaces never reaches
    // Qt's colour parser.
    if (!IsLetters(hex))
        return transparentBlack;
    const QColor named = QColor::fromString(hex);
    return named.isValid() ? named : transparentBlack;
}

// NaN matches neither comparison and gets the white of 0.
QColor GetTextColor(double num) {
    if (num > 0)
        return QColor(0xFF, 0x17, 0x44);
    if (num < 0)
        return QColor(0x00, 0xC8, 0x53);
    return QColor(0xFF, 0xFF, 0xFF);
}

MsgText SetMsgText(bool isOpen) {
    if (isOpen)
        return {QStringLiteral("开启"), QColor(0x18, 0xFF, 0xFF)};
    return {QStringLiteral("关闭"), QColor(0xFF, 0xFF, 0xFF)};
}

QDateTime DateTimeFromTimeStamp(std::int64_t seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toLocalTime();
}

} // namespace brivane::_
