#pragma once

// Qt's own reading of JSON text, to hold the decoded documents to it (unit tests and the
// differential fuzzer).

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QVariant>

#include <optional>

namespace brivane::test {

/// JSON of any kind read by QJsonDocument, scalars wrapped in a list first (QJsonDocument
/// takes only objects and arrays at the top); nothing when Qt refuses it.
inline std::optional<QJsonValue> QtReading(const QByteArray& text) {
    const bool container = text.startsWith('{') || text.startsWith('[');
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(container ? text : '[' + text + ']', &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    if (container)
        return doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
    if (doc.array().size() != 1)
        return std::nullopt;
    return doc.array().first();
}

/// Same JSON, and numbers stored alike (whole 64-bit integers or doubles), which
/// QJsonValue's own comparison does not tell apart.
inline bool SameJson(const QJsonValue& a, const QJsonValue& b) {
    if (a.type() != b.type())
        return false;
    switch (a.type()) {
    case QJsonValue::Double:
        return a.toVariant().typeId() == b.toVariant().typeId() && a.toVariant() == b.toVariant();
    case QJsonValue::Array: {
        const QJsonArray x = a.toArray(), y = b.toArray();
        if (x.size() != y.size())
            return false;
        for (qsizetype i = 0; i < x.size(); ++i)
            if (!SameJson(x.at(i), y.at(i)))
                return false;
        return true;
    }
    case QJsonValue::Object: {
        // Compared as maps: Qt's parser orders keys by their UTF-8 bytes, before it drops a
        // leading byte-order mark from them, so such a key sorts elsewhere than after insert().
        const QJsonObject x = a.toObject(), y = b.toObject();
        if (x.size() != y.size())
            return false;
        QMap<QString, QJsonValue> members;
        for (auto it = y.begin(); it != y.end(); ++it)
            members.insert(it.key(), it.value());
        for (auto it = x.begin(); it != x.end(); ++it)
            if (!members.contains(it.key()) || !SameJson(it.value(), members.value(it.key())))
                return false;
        return true;
    }
    default:
        return a == b;
    }
}

} // namespace brivane::test
