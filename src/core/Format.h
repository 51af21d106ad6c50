#pragma once

#include <QColor>
#include <QDateTime>
#include <QJsonValue>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

/// The number and text formatting helpers every label uses: Chinese large-number units
/// ("万" for ten thousand, "亿" for a hundred million), coin and diamond amounts, percentages,
/// clock texts, colours and time stamps. The texts are shown to users on every screen, so each
/// function builds exactly one fixed form.
namespace brivane::_ {

/// `value` in its shortest general form with at most `maxDigits` significant digits: the
/// value rounded to that many digits (ties to even), trailing zeros dropped, scientific
/// notation ("1E+20", "1E-05") when the decimal exponent is below -4 or at least `maxDigits`.
/// Negative zero reads "0"; NaN and infinities read "NaN", "Infinity" and "-Infinity".
/// `maxDigits` 15 is the form of every 64-bit number text, 7 of every 32-bit one.
QString GeneralNumber(double value, int maxDigits);

/// `value` as a 32-bit float, nearest representable value; beyond the float range it is the
/// infinity of its sign (never undefined behaviour).
float NarrowToFloat(double value);

/// `value` rounded to the nearest integer, halves to the even neighbour (2.5 → 2, 3.5 → 4).
double RoundHalfEven(double value);

/// `value` rounded to `decimals` decimal places (0..15): scaled by the power of ten, rounded
/// half to even, scaled back. Values of magnitude 1e16 or more are returned unchanged.
double RoundDecimals(double value, int decimals);

/// A decimal integer text (surrounding white space and one leading sign allowed) as a 32-bit
/// or 64-bit integer; nothing when the text is not such a number or out of range.
std::optional<int> ParseInt32(QStringView text);
std::optional<std::int64_t> ParseInt64(QStringView text);

/// Number of decimals a unit text keeps: 0 when |num| >= 100, 1 when |num| >= 10, else 2, so
/// unit texts show at most three significant digits.
int countDigits(float num);

/// The amount in Chinese units, computed in 32-bit floating point: "1.23万", "12.3万", "123万",
/// "2.5亿"; below ten thousand the plain number with up to 7 significant digits. An infinite
/// value gives the empty text. With `symbol`, a positive value gets a leading "+".
QString ToCnDigit(float value, bool symbol);

/// ToCnDigit of any number converted to a 32-bit float (a JSON value as by ToFloat).
QString Num2CnDigit(int num, bool symbol = false);
QString Num2CnDigit(std::int64_t num, bool symbol = false);
QString Num2CnDigit(float num, bool symbol = false);
QString Num2CnDigit(double num, bool symbol = false);
QString Num2CnDigit(const QJsonValue& num, bool symbol = false);

/// Signed score text: Num2CnDigit(num, true).
template <typename Number> QString Number2Text(const Number& num) {
    return Num2CnDigit(num, true);
}

/// Coins (stored in hundredths) shown as diamonds with units: ToCnDigit(num / 100, false).
QString Diamond2CnDigit(std::int64_t num);

/// Coins shown as diamonds without units: num / 100 with up to 15 significant digits
/// (12345 → "123.45", 100 → "1").
QString Coin2Diamond(std::int64_t num);

/// A ratio as a percentage with one decimal: 0.1234 → "12.3%". NaN and infinities read "0%".
QString PercentStr(double number);

/// The number's text, with a leading "0" when the text is a single character (5 → "05").
QString Fix(std::int64_t num);

/// A duration as "hh:mm:ss" with at least two digits per field (3725 → "01:02:05",
/// 360000 → "100:00:00"). A negative duration reads as 0.
QString SecondStr(std::int64_t seconds);

/// True when the text parses as a 32-bit decimal integer.
bool IsNumeric(QStringView text);

/// The colour written as "#" followed by 3, 4, 6 or 8 hex digits (red, green, blue, then
/// optionally alpha) or as a colour name ("red", "grey"); anything else is transparent black.
QColor HexColor(QStringView hex);

/// The colour of a gain or loss: red A400 (#FF1744) above 0, green A700 (#00C853) below,
/// white for 0.
QColor GetTextColor(double num);

/// The text and colour of an on/off state label.
struct MsgText {
    QString Text;
    QColor Color;
};

/// "开启" in #18ffff when open, "关闭" in white when closed.
MsgText SetMsgText(bool isOpen);

/// A server time stamp (Unix seconds) as a date-time in the device's local time.
QDateTime DateTimeFromTimeStamp(std::int64_t seconds);

} // namespace brivane::_
