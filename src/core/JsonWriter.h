#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringView>

#include <cstdint>

/// Compact JSON text appended to a buffer the caller keeps, byte for byte what
/// QJsonDocument::toJson(QJsonDocument::Compact) writes for the same value: keys in Qt's
/// order, integers and doubles as Qt prints them, non-ASCII text as UTF-8, a lone surrogate
/// as \u escape. It builds no document and allocates nothing of its own beyond the buffer's
/// growth, so a call's envelope can be written straight into a reused buffer.
namespace brivane::json {

void AppendJson(QByteArray& out, const QJsonValue& value);
void AppendJson(QByteArray& out, const QJsonObject& object);
void AppendJson(QByteArray& out, const QJsonArray& array);

/// A text as a JSON string literal, quotes included.
void AppendJsonString(QByteArray& out, QStringView text);
/// An object member's key and its colon, after a comma when `afterAnother`.
void AppendJsonKey(QByteArray& out, QStringView key, bool afterAnother);
/// A whole number as Qt writes an integer.
void AppendJsonInteger(QByteArray& out, std::int64_t number);

/// For writers that fill a run of text in one step: WriteJsonString writes at most
/// MaxJsonStringBytes(text) bytes at `o` and returns the end; WriteJsonInteger at most
/// kMaxIntegerBytes.
constexpr qsizetype kMaxIntegerBytes = 20;
qsizetype MaxJsonStringBytes(QStringView text);
char* WriteJsonString(char* o, QStringView text);
char* WriteJsonInteger(char* o, std::int64_t number);

} // namespace brivane::json
