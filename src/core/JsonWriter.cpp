/*
 * Turns Qt JSON values into compact text at the end of a caller's byte array. The value overload
 * of AppendJson picks a branch by type and hands containers to the object and array overloads,
 * which call it back for each child, so the call stack grows with nesting. Text, keys and integers
 * share one pattern: grow the buffer to a worst-case size, write through a raw pointer, then cut
 * the buffer to the bytes used. The raw writers check no bounds, so room must be reserved before
 * they are called.
 */
#include "core/JsonWriter.h"

#include <QCborValue>
#include <QLocale>

#include <charconv>
#include <cmath>

namespace brivane::json {

namespace {

// The longest a UTF-16 unit can become: a control character or a lone surrogate as \u00XX.
constexpr qsizetype kMaxBytesPerUnit = 6;

char HexDigit(unsigned v) {
    return static_cast<char>(v < 10 ? '0' + v : 'a' + v - 10);
}

char* WriteUnicodeEscape(char* o, char16_t u) {
    *o++ = '\\';
    *o++ = 'u';
    *o++ = HexDigit((u >> 12) & 0xF);
    *o++ = HexDigit((u >> 8) & 0xF);
    *o++ = HexDigit((u >> 4) & 0xF);
    *o++ = HexDigit(u & 0xF);
    return o;
}

char* WriteAscii(char* o, char16_t u) {
    if (u >= 0x20 && u != '"' && u != '\\') {
        *o++ = static_cast<char>(u);
        return o;
    }
    switch (u) {
    case '"':
    case '\\':
        *o++ = '\\';
        *o++ = static_cast<char>(u);
        return o;
    case '\b':
        *o++ = '\\';
        *o++ = 'b';
        return o;
    case '\f':
        *o++ = '\\';
        *o++ = 'f';
        return o;
    case '\n':
        *o++ = '\\';
        *o++ = 'n';
        return o;
    case '\r':
        *o++ = '\\';
        *o++ = 'r';
        return o;
    case '\t':
        *o++ = '\\';
        *o++ = 't';
        return o;
    default:
        return WriteUnicodeEscape(o, u);
    }
}

// Expects a code point of 0x80 or more, since the shortest form here is two bytes. U+00E9 gives
// 0xC3 (0xC0 | 3) and then 0xA9 (0x80 | 0x29); the last continuation byte is common to all three
// lengths.
char* WriteCodePoint(char* o, char32_t c) {
    if (c < 0x800) {
        *o++ = static_cast<char>(0xC0 | (c >> 6));
    } else if (c < 0x10000) {
        *o++ = static_cast<char>(0xE0 | (c >> 12));
        *o++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    } else {
        *o++ = static_cast<char>(0xF0 | (c >> 18));
        *o++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *o++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    *o++ = static_cast<char>(0x80 | (c & 0x3F));
    return o;
}

void AppendDouble(QByteArray& out, double d) {
    // JSON has no infinity or NaN.
    if (!std::isfinite(d))
        out.append("null");
    else
        out.append(QByteArray::number(d, 'g', QLocale::FloatingPointShortest));
}

} // namespace

qsizetype MaxJsonStringBytes(QStringView text) {
    // The 2 is for the quotes, so a two-unit text reserves 14 bytes. A surrogate pair stays well
    // inside its 12, as it becomes four bytes.
    return 2 + kMaxBytesPerUnit * text.size();
}

char* WriteJsonString(char* o, QStringView text) {
    *o++ = '"';
    const char16_t* p = text.utf16();
    const char16_t* const end = p + text.size();
    while (p != end) {
        const char16_t u = *p++;
        if (u < 0x80) {
            o = WriteAscii(o, u);
        } else if (!QChar::isSurrogate(u)) {
            // The low half is read only after the check against the end, because p has already
            // moved past u; a high surrogate closing the text is escaped alone.
            o = WriteCodePoint(o, u);
        } else if (QChar::isHighSurrogate(u) && p != end && QChar::isLowSurrogate(*p)) {
            o = WriteCodePoint(o, QChar::surrogateToUcs4(u, *p));
            ++p;
        } else {
            o = WriteUnicodeEscape(o, u);
        }
    }
    *o++ = '"';
    return o;
}

char* WriteJsonInteger(char* o, std::int64_t number) {
    // The longest value, -9223372036854775808, is exactly 20 characters, so the conversion cannot
    // run out of room and its error code needs no check.
    return std::to_chars(o, o + kMaxIntegerBytes, number).ptr;
}

void AppendJsonString(QByteArray& out, QStringView text) {
    const qsizetype start = out.size();
    out.resize(start + MaxJsonStringBytes(text));
    // Taken after the resize, which may move the storage; an earlier pointer could dangle.
    char* const begin = out.data();
    out.resize(WriteJsonString(begin + start, text) - begin);
}

void AppendJsonInteger(QByteArray& out, std::int64_t number) {
    const qsizetype start = out.size();
    out.resize(start + kMaxIntegerBytes);
    char* const begin = out.data();
    out.resize(WriteJsonInteger(begin + start, number) - begin);
}

void AppendJsonKey(QByteArray& out, QStringView key, bool afterAnother) {
    const qsizetype start = out.size();
    // Two bytes beyond the literal's bound, for the comma and the colon.
    out.resize(start + 2 + MaxJsonStringBytes(key));
    char* const begin = out.data();
    char* o = begin + start;
    if (afterAnother)
        *o++ = ',';
    o = WriteJsonString(o, key);
    *o++ = ':';
    out.resize(o - begin);
}

void AppendJson(QByteArray& out, const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Bool:
        out.append(value.toBool() ? "true" : "false");
        return;
    case QJsonValue::Double: {
        // A QJsonValue keeps whole numbers made from integers apart from doubles, and Qt
        // writes them differently (1000000000000000 against 1e+15).
        const QCborValue number = QCborValue::fromJsonValue(value);
        if (number.isInteger())
            AppendJsonInteger(out, number.toInteger());
        else
            AppendDouble(out, number.toDouble());
        return;
    }
    case QJsonValue::String:
        AppendJsonString(out, value.toString());
        return;
    case QJsonValue::Array:
        AppendJson(out, value.toArray());
        return;
    case QJsonValue::Object:
        AppendJson(out, value.toObject());
        return;
    case QJsonValue::Null:
    // Undefined has no JSON form and is written as null.
    case QJsonValue::Undefined:
        out.append("null");
        return;
    }
}

void AppendJson(QByteArray& out, const QJsonObject& object) {
    out.append('{');
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        AppendJsonKey(out, it.key(), it != object.constBegin());
        AppendJson(out, it.value());
    }
    out.append('}');
}

void AppendJson(QByteArray& out, const QJsonArray& array) {
    out.append('[');
    bool first = true;
    for (const QJsonValue& element : array) {
        if (!first)
            out.append(',');
        first = false;
        AppendJson(out, element);
    }
    out.append(']');
}

} // namespace brivane::json
