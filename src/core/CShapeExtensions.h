#pragma once

#include "core/JsonDocument.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

/// Typed access to JSON objects. Every payload the program receives (RPC answers, push
/// events, REST answers) is read through these; none fails on a missing key: an absent key
/// and a null value read as the neutral value. A present value that cannot be converted
/// (text that is not a number, a number out of range) also reads as the neutral value and
/// writes a debug log line naming the key, so one bad field never ends a handler.
///
/// Use with `using namespace brivane::CShapeExtensions;` and read `Int(args, "seat")`.
namespace brivane::CShapeExtensions {

using JsonObject = QJsonObject;
using JsonList = QJsonArray;

int Int(const QJsonObject& o, QStringView key);
std::int64_t Long(const QJsonObject& o, QStringView key);
float Float(const QJsonObject& o, QStringView key);
bool Bool(const QJsonObject& o, QStringView key);
QString String(const QJsonObject& o, QStringView key);
/// Longest name (of a player, a room, a club) the program keeps: longer ones are cut.
inline constexpr qsizetype kMaxNameLength = 64;
/// Longest address (an avatar's) the program keeps.
inline constexpr qsizetype kMaxUrlLength = 2048;
/// `String` cut to at most `maxLength` characters (never inside a surrogate pair), with a log
/// line naming the key: bounds what a server can make the client hold and draw.
QString BoundedString(const QJsonObject& o, QStringView key, qsizetype maxLength = kMaxNameLength);
QJsonObject Dict(const QJsonObject& o, QStringView key);
QJsonArray List(const QJsonObject& o, QStringView key);
QList<int> IL(const QJsonObject& o, QStringView key);
QStringList SL(const QJsonObject& o, QStringView key);
QList<QJsonObject> DL(const QJsonObject& o, QStringView key);

/// The same for a decoded document: read in place, nothing converted to Qt's types.
int Int(const json::Value& o, QStringView key);
std::int64_t Long(const json::Value& o, QStringView key);
float Float(const json::Value& o, QStringView key);
bool Bool(const json::Value& o, QStringView key);
QString String(const json::Value& o, QStringView key);
json::Value Dict(const json::Value& o, QStringView key);
json::Value List(const json::Value& o, QStringView key);
QList<int> IL(const json::Value& o, QStringView key);
QStringList SL(const json::Value& o, QStringView key);
QList<json::Value> DL(const json::Value& o, QStringView key);
/// Qt's objects of decoded ones, for code that keeps them (pots, models).
QList<QJsonObject> ToObjects(const QList<json::Value>& list);
QList<int> GetIL(const json::Value& v);
QString Serialize(const json::Value& v);
int ToInt(const json::Value& v);
bool ToBool(const json::Value& v);
QString ToString(const json::Value& v);

/// The same rules for a dictionary of integers: an absent key reads as 0.
int Int(const std::map<QString, int>& o, const QString& key);

/// Conversions of a value already taken out of an object (the element rules of the lists).
int ToInt(const QJsonValue& v);
std::int64_t ToLong(const QJsonValue& v);
float ToFloat(const QJsonValue& v);
bool ToBool(const QJsonValue& v);
QString ToString(const QJsonValue& v);

/// `IL` of a value: a value that is not a list gives an empty list.
QList<int> GetIL(const QJsonValue& v);

/// The object encoded as compact JSON text (for log lines).
QString Serialize(const QJsonObject& o);
QString Serialize(const QJsonArray& a);

/// Splits `list` into consecutive pieces of `size` elements; the last holds the remainder.
/// An empty list (or a size below 1) gives no pieces.
template <typename T> std::vector<std::vector<T>> ChunkBy(const std::vector<T>& list, int size) {
    std::vector<std::vector<T>> pieces;
    if (size < 1)
        return pieces;
    for (std::size_t i = 0; i < list.size(); i += static_cast<std::size_t>(size)) {
        const auto end = std::min(list.size(), i + static_cast<std::size_t>(size));
        pieces.emplace_back(list.begin() + static_cast<std::ptrdiff_t>(i),
                            list.begin() + static_cast<std::ptrdiff_t>(end));
    }
    return pieces;
}

/// Snaps a positive value to the nearer multiple of `step` (the upper one on a tie),
/// compared in 32-bit floating point; 0 for a value of 0 or less; the value truncated
/// toward zero when `step` is 0 or less.
int StepValue(double value, int step);

/// The larger of `seconds` and the room's think time: turn timers never run shorter.
int GetThinkTime(int seconds, int roomThinkTime);

/// Display width: every UTF-16 code unit of value 256 or more counts 2, others 1.
int CnCount(const QString& text);
/// `text` when CnCount(text) <= width, else the longest prefix whose count fits.
QString CnCut(const QString& text, int width);

/// One field of a small record read by ToObject: the wire key and how to store a value.
template <typename T> struct Field {
    const char* key;
    std::function<void(T&, const QJsonValue&)> assign;
};

/// Field helpers: `IntField<Rec>("uid", &Rec::Uid)` and so on.
template <typename T> Field<T> IntField(const char* key, int T::*member) {
    return {key, [member](T& r, const QJsonValue& v) { r.*member = ToInt(v); }};
}
template <typename T> Field<T> LongField(const char* key, std::int64_t T::*member) {
    return {key, [member](T& r, const QJsonValue& v) { r.*member = ToLong(v); }};
}
template <typename T> Field<T> FloatField(const char* key, float T::*member) {
    return {key, [member](T& r, const QJsonValue& v) { r.*member = ToFloat(v); }};
}
template <typename T> Field<T> BoolField(const char* key, bool T::*member) {
    return {key, [member](T& r, const QJsonValue& v) { r.*member = ToBool(v); }};
}
template <typename T> Field<T> StringField(const char* key, QString T::*member) {
    return {key, [member](T& r, const QJsonValue& v) { r.*member = ToString(v); }};
}

/// Creates a T with its defaults and fills every field whose key is present and not null;
/// keys without a field are ignored. T provides `static const std::vector<Field<T>>& Fields()`.
template <typename T> T ToObject(const QJsonObject& o) {
    T record{};
    for (const auto& f : T::Fields()) {
        const QJsonValue v = o.value(QLatin1String(f.key));
        if (!v.isUndefined() && !v.isNull())
            f.assign(record, v);
    }
    return record;
}

/// The same over a decoded document: only the fields' own values are converted.
template <typename T> T ToObject(const json::Value& o) {
    T record{};
    for (const auto& f : T::Fields()) {
        const json::Value v = o.value(QLatin1StringView(f.key));
        if (!v.isUndefined() && !v.isNull())
            f.assign(record, v.ToQt());
    }
    return record;
}

} // namespace brivane::CShapeExtensions
