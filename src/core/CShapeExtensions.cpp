/*
 * Reads typed values out of JSON, whether held by Qt's classes or by json::Value, and answers with
 * a neutral value (zero, false, an empty text, list or object) where none can be read. The keyed
 * functions look the value up and pass it with an Origin to a Convert template; the unkeyed ones
 * pass an empty Origin. Both sources share those templates, and Access supplies what differs
 * between them. Absent and null values are neutral without a log line, while a value that cannot
 * be converted is logged first. The last functions are separate helpers for slider steps and text
 * width.
 */
#include "core/CShapeExtensions.h"

#include "core/Format.h"
#include "core/Log.h"

#include <QJsonDocument>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <limits>

namespace brivane::CShapeExtensions {

namespace {

// Where a value came from, for the log line of a failed conversion: the key, and the index
// when the value is an element of the list under that key.
struct Origin {
    QStringView key;
    // Stays −1 for a value that is not a list element, which makes Describe leave out the
    // brackets.
    qsizetype index = -1;
};

QString Describe(const Origin& origin) {
    // Tested before the index: the unkeyed conversions such as GetIL pass no key, and their
    // elements still carry an index that would mean little alone.
    if (origin.key.isEmpty())
        return QStringLiteral("a JSON value");
    if (origin.index < 0)
        return QStringLiteral("JSON key \"%1\"").arg(origin.key);
    return QStringLiteral("JSON key \"%1\"[%2]").arg(origin.key).arg(origin.index);
}

// Text values are not quoted back: they may be anything the server sent.
template <typename V> QString KindOf(const V& v) {
    switch (v.type()) {
    case QJsonValue::Bool:
        return QStringLiteral("a boolean");
    case QJsonValue::Double:
        return QStringLiteral("the number ") + _::GeneralNumber(v.toDouble(), 15);
    case QJsonValue::String:
        return QStringLiteral("a text");
    case QJsonValue::Array:
        return QStringLiteral("a list");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    default:
        return QStringLiteral("nothing");
    }
}

template <typename V> void LogFailure(const Origin& origin, const char* target, const V& v) {
    // One arg call with three texts fills the places in a single pass, so a "%2" inside the key is
    // not mistaken for a place marker.
    _::Log(QStringLiteral("Brivane: %1 holds %2, which is not %3; read as the neutral value")
               .arg(Describe(origin), KindOf(v), QLatin1String(target)));
}

// Qt's values and decoded documents are read by the same rules; only these differ.
template <typename V> struct Access;

template <> struct Access<QJsonValue> {
    using List = QJsonArray;
    using Object = QJsonObject;
    static std::optional<qint64> Exact(const QJsonValue& v) {
        // QJsonValue reports integers and fractions alike as Double; only the variant tells them
        // apart, with LongLong for a number stored as an integer.
        const QVariant stored = v.toVariant();
        if (stored.typeId() != QMetaType::LongLong)
            return std::nullopt;
        return stored.toLongLong();
    }
    static List AsList(const QJsonValue& v) { return v.toArray(); }
    static Object AsObject(const QJsonValue& v) { return v.toObject(); }
    template <typename F> static void ForEach(const List& list, F f) {
        for (qsizetype i = 0; i < list.size(); ++i)
            f(list.at(i), i);
    }
};

// A Ref is used for scalar reads only, so it has no list or object operations; ConvertList and
// ConvertObject need a json::Value.
template <> struct Access<json::Ref> {
    static std::optional<qint64> Exact(const json::Ref& v) { return v.exactInteger(); }
};

template <> struct Access<json::Value> {
    using List = json::Value;
    using Object = json::Value;
    static std::optional<qint64> Exact(const json::Value& v) { return v.exactInteger(); }
    static List AsList(const json::Value& v) { return v; }
    static Object AsObject(const json::Value& v) { return v; }
    template <typename F> static void ForEach(const List& list, F f) {
        // The cursor gives no position, so the index for the log is counted alongside.
        qsizetype i = 0;
        for (auto c = list.Elements(); !c.AtEnd(); c.Advance())
            f(c.Element(), i++);
    }
};

template <typename V> bool IsAbsent(const V& v) {
    return v.isUndefined() || v.isNull();
}

template <typename Integer, typename V> std::optional<Integer> NumberToInteger(const V& v) {
    constexpr auto kMin = std::numeric_limits<Integer>::min();
    constexpr auto kMax = std::numeric_limits<Integer>::max();
    // Integers the parser kept exact are taken as they are, so 64-bit ids keep every digit.
    if (const auto whole = Access<V>::Exact(v)) {
        // An integer outside the target range is refused, not clamped: 3000000000 read as an int
        // ends up as 0 with a log line.
        if (*whole < kMin || *whole > kMax)
            return std::nullopt;
        return static_cast<Integer>(*whole);
    }
    // The range is tested after rounding, on the value that is cast. The upper bound is −min and
    // exclusive because the 64-bit maximum has no exact double: it would become 2^63, and a test
    // with <= would let that value through to an overflowing cast.
    const double rounded = _::RoundHalfEven(v.toDouble());
    // The lower bound is a power of two, so both bounds are exact doubles; NaN fails both.
    if (!(rounded >= static_cast<double>(kMin) && rounded < -static_cast<double>(kMin)))
        return std::nullopt;
    return static_cast<Integer>(rounded);
}

template <typename Integer> std::optional<Integer> TextToInteger(const QString& text) {
    if constexpr (sizeof(Integer) == sizeof(int))
        return _::ParseInt32(text);
    else
        return _::ParseInt64(text);
}

// Null, absent and boolean values return at once. The other kinds leave their outcome in `result`,
// so that lists, objects, unreadable text and numbers out of range all meet at the one log call
// below.
template <typename Integer, typename V> Integer ConvertInteger(const V& v, const Origin& origin, const char* target) {
    std::optional<Integer> result;
    switch (v.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return 0;
    case QJsonValue::Bool:
        return v.toBool() ? 1 : 0;
    case QJsonValue::Double:
        result = NumberToInteger<Integer>(v);
        break;
    case QJsonValue::String:
        result = TextToInteger<Integer>(v.toString());
        break;
    default:
        break;
    }
    if (!result)
        LogFailure(origin, target, v);
    return result.value_or(0);
}

template <typename V> float ConvertFloat(const V& v, const Origin& origin) {
    switch (v.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return 0.0f;
    case QJsonValue::Bool:
        return v.toBool() ? 1.0f : 0.0f;
    case QJsonValue::Double:
        return _::NarrowToFloat(v.toDouble());
    case QJsonValue::String: {
        bool ok = false;
        const double parsed = v.toString().toDouble(&ok);
        if (ok && std::isfinite(parsed))
            return _::NarrowToFloat(parsed);
        break;
    }
    default:
        break;
    }
    LogFailure(origin, "a float", v);
    return 0.0f;
}

template <typename V> bool ConvertBool(const V& v, const Origin& origin) {
    switch (v.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return false;
    case QJsonValue::Bool:
        return v.toBool();
    case QJsonValue::Double:
        return v.toDouble() != 0;
    case QJsonValue::String: {
        // Only the two words count, in any case and with outer blanks: " TRUE " is true, but the
        // text "1" is logged and read as false, although the number 1 is true.
        const QString text = v.toString().trimmed();
        if (text.compare(u"true", Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(u"false", Qt::CaseInsensitive) == 0)
            return false;
        break;
    }
    default:
        break;
    }
    LogFailure(origin, "a boolean", v);
    return false;
}

template <typename V> QString ConvertString(const V& v, const Origin& origin) {
    switch (v.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return QStringLiteral("");
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Double:
        // Formatted from the double, whereas ConvertInteger takes exact integers first; a 64-bit
        // id that must keep every digit is read with Long.
        return _::GeneralNumber(v.toDouble(), 15);
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        break;
    }
    LogFailure(origin, "a text", v);
    return QStringLiteral("");
}

template <typename V> typename Access<V>::List ConvertList(const V& v, const Origin& origin) {
    if (v.isArray())
        return Access<V>::AsList(v);
    // A missing list is ordinary and stays silent; only a value of another kind is logged.
    if (!IsAbsent(v))
        LogFailure(origin, "a list", v);
    return {};
}

template <typename V> typename Access<V>::Object ConvertObject(const V& v, const Origin& origin) {
    if (v.isObject())
        return Access<V>::AsObject(v);
    if (!IsAbsent(v))
        LogFailure(origin, "an object", v);
    return {};
}

// Builds a list from every element of the list at `origin`, converted by `convert`.
template <typename Result, typename V, typename Convert>
Result ConvertElements(const V& v, QStringView key, Convert convert) {
    // An Origin without an index stands for the list itself, so a failure here names the key
    // alone. A value that is no list yields an empty result.
    const auto list = ConvertList(v, {key});
    Result result;
    result.reserve(list.size());
    // An element that cannot be converted becomes the neutral value and is not dropped, so
    // positions and length are kept: [5, {}, 7] gives 5, 0, 7. Callers such as TurnOffer::FromCmds
    // read elements by position.
    Access<V>::ForEach(list, [&](const V& e, qsizetype i) { result.append(convert(e, Origin{key, i})); });
    return result;
}

template <typename V> QList<int> ConvertIntList(const V& v, QStringView key) {
    return ConvertElements<QList<int>>(v, key,
                                       [](const V& e, const Origin& o) { return ConvertInteger<int>(e, o, "an int"); });
}

// The limits are compared before the cast, since casting a double outside the int range is
// undefined. NaN would pass both tests, so the caller has to exclude it, as StepValue does.
int ClampToInt(double value) {
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Counts one UTF-16 unit, not one character: "中" is 2 wide, and a surrogate pair adds up to 4.
int UnitWidth(QChar c) {
    return c.unicode() >= 256 ? 2 : 1;
}

} // namespace

int Int(const QJsonObject& o, QStringView key) {
    return ConvertInteger<int>(o.value(key), {key}, "an int");
}

std::int64_t Long(const QJsonObject& o, QStringView key) {
    return ConvertInteger<std::int64_t>(o.value(key), {key}, "a 64-bit int");
}

float Float(const QJsonObject& o, QStringView key) {
    return ConvertFloat(o.value(key), {key});
}

bool Bool(const QJsonObject& o, QStringView key) {
    return ConvertBool(o.value(key), {key});
}

QString String(const QJsonObject& o, QStringView key) {
    return ConvertString(o.value(key), {key});
}

QString BoundedString(const QJsonObject& o, QStringView key, qsizetype maxLength) {
    QString text = String(o, key);
    if (text.size() <= maxLength)
        return text;
    // A negative limit keeps nothing.
    qsizetype keep = std::max<qsizetype>(maxLength, 0);
    // A high surrogate in the last kept place has its other half beyond the cut. With a limit of 4
    // and a pair at positions 3 and 4, only three units remain.
    if (keep > 0 && text.at(keep - 1).isHighSurrogate())
        --keep;
    // Logged before the truncation, while `text` still has its full size. The text itself is left
    // out of the log.
    _::Log(QStringLiteral("Brivane: \"%1\" holds %2 characters, cut to %3").arg(key).arg(text.size()).arg(keep));
    text.truncate(keep);
    return text;
}

QJsonObject Dict(const QJsonObject& o, QStringView key) {
    return ConvertObject(o.value(key), {key});
}

QJsonArray List(const QJsonObject& o, QStringView key) {
    return ConvertList(o.value(key), {key});
}

QList<int> IL(const QJsonObject& o, QStringView key) {
    return ConvertIntList(o.value(key), key);
}

QStringList SL(const QJsonObject& o, QStringView key) {
    return ConvertElements<QStringList>(o.value(key), key, ConvertString<QJsonValue>);
}

QList<QJsonObject> DL(const QJsonObject& o, QStringView key) {
    // An element that is no object turns into an empty one, so the list keeps its length.
    return ConvertElements<QList<QJsonObject>>(o.value(key), key, ConvertObject<QJsonValue>);
}

// Scalars are read through a Ref: nothing but the conversion happens per read.
int Int(const json::Value& o, QStringView key) {
    return ConvertInteger<int>(o.member(key), {key}, "an int");
}

std::int64_t Long(const json::Value& o, QStringView key) {
    return ConvertInteger<std::int64_t>(o.member(key), {key}, "a 64-bit int");
}

float Float(const json::Value& o, QStringView key) {
    return ConvertFloat(o.member(key), {key});
}

bool Bool(const json::Value& o, QStringView key) {
    return ConvertBool(o.member(key), {key});
}

QString String(const json::Value& o, QStringView key) {
    return ConvertString(o.member(key), {key});
}

json::Value Dict(const json::Value& o, QStringView key) {
    // Lists and objects are fetched with value() instead of member(), because a result that is
    // handed out has to be a json::Value, not a Ref.
    return ConvertObject(o.value(key), {key});
}

json::Value List(const json::Value& o, QStringView key) {
    return ConvertList(o.value(key), {key});
}

QList<int> IL(const json::Value& o, QStringView key) {
    return ConvertIntList(o.value(key), key);
}

QStringList SL(const json::Value& o, QStringView key) {
    return ConvertElements<QStringList>(o.value(key), key, ConvertString<json::Value>);
}

QList<json::Value> DL(const json::Value& o, QStringView key) {
    return ConvertElements<QList<json::Value>>(o.value(key), key, ConvertObject<json::Value>);
}

QList<QJsonObject> ToObjects(const QList<json::Value>& list) {
    QList<QJsonObject> objects;
    objects.reserve(list.size());
    for (const json::Value& v : list)
        objects.append(v.toObject());
    return objects;
}

QList<int> GetIL(const json::Value& v) {
    return ConvertIntList(v, {});
}

QString Serialize(const json::Value& v) {
    // The type of the converted value selects the Qt overload further down, which does the
    // writing.
    return v.isArray() ? Serialize(v.toArray()) : Serialize(v.toObject());
}

int ToInt(const json::Value& v) {
    return ConvertInteger<int>(v, {}, "an int");
}

bool ToBool(const json::Value& v) {
    return ConvertBool(v, {});
}

QString ToString(const json::Value& v) {
    return ConvertString(v, {});
}

int Int(const std::map<QString, int>& o, const QString& key) {
    const auto it = o.find(key);
    // A missing key reads as 0 without a log line, and the lookup adds no entry to the map.
    return it == o.end() ? 0 : it->second;
}

int ToInt(const QJsonValue& v) {
    return ConvertInteger<int>(v, {}, "an int");
}

std::int64_t ToLong(const QJsonValue& v) {
    return ConvertInteger<std::int64_t>(v, {}, "a 64-bit int");
}

float ToFloat(const QJsonValue& v) {
    return ConvertFloat(v, {});
}

bool ToBool(const QJsonValue& v) {
    return ConvertBool(v, {});
}

QString ToString(const QJsonValue& v) {
    return ConvertString(v, {});
}

QList<int> GetIL(const QJsonValue& v) {
    return ConvertIntList(v, {});
}

QString Serialize(const QJsonObject& o) {
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

QString Serialize(const QJsonArray& a) {
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

// Rounds a positive value to the nearest multiple of `step`, with a tie going up: for step 100,
// 249 gives 200, while 250 lies 50 from both neighbours and gives 300. A value under half a step
// gives 0.
int StepValue(double value, int step) {
    const float v = _::NarrowToFloat(value);
    // Written as a negation so that NaN is caught along with zero and negative values.
    if (!(v > 0))
        return 0;
    // Without a usable step the fraction is just cut off; this also keeps the division below from
    // dividing by zero.
    if (step <= 0)
        return ClampToInt(std::trunc(v));
    const float quotient = v / static_cast<float>(step);
    // The multiples are computed in double, where an int times a whole quotient keeps more digits
    // than a float could hold.
    const double lower = static_cast<double>(step) * std::floor(quotient);
    const double upper = static_cast<double>(step) * std::ceil(quotient);
    const float below = v - static_cast<float>(lower);
    const float above = static_cast<float>(upper) - v;
    // On an exact multiple both neighbours are equal and both distances are 0, so either choice
    // gives the value itself.
    return ClampToInt(below < above ? lower : upper);
}

int GetThinkTime(int seconds, int roomThinkTime) {
    // The room's time is a lower bound: 10 seconds in a room with 15 gives 15.
    return std::max(seconds, roomThinkTime);
}

int CnCount(const QString& text) {
    int count = 0;
    for (const QChar c : text)
        count += UnitWidth(c);
    return count;
}

QString CnCut(const QString& text, int width) {
    int count = 0;
    qsizetype length = 0;
    // The next unit is measured before it is taken, so the result may be narrower than asked:
    // "a中b" cut to 2 gives "a", because "中" would bring the count to 3.
    while (length < text.size() && count + UnitWidth(text[length]) <= width)
        count += UnitWidth(text[length++]);
    // Everything fitted, so there is no cut end to check for a split pair.
    if (length == text.size())
        return text;
    // Never end on half of a surrogate pair: that would leave an invalid character behind.
    if (length > 0 && text[length - 1].isHighSurrogate())
        --length;
    return text.left(length);
}

} // namespace brivane::CShapeExtensions
