/*
 * Builds a masked copy of a JSON tree and prints it as compact text; the caller's object stays as
 * it was. Objects and arrays are handled by two functions that call each other, down to the plain
 * values, which are copied unchanged.
 */
#include "net/LogMask.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace brivane {

namespace {

bool IsSecretKey(const QString& key) {
    // The whole name is compared, ignoring case: "Pin" matches, "pins" does not.
    return key.compare(QLatin1String("sid"), Qt::CaseInsensitive) == 0 ||
           key.compare(QLatin1String("pin"), Qt::CaseInsensitive) == 0 ||
           key.compare(QLatin1String("token"), Qt::CaseInsensitive) == 0;
}

QJsonValue MaskValue(const QJsonValue& v);

QJsonObject MaskObject(const QJsonObject& o) {
    QJsonObject out;
    // The key decides before the value is looked at, so {"token":{"a":1}} becomes {"token":"***"}.
    for (auto it = o.begin(); it != o.end(); ++it)
        out.insert(it.key(), IsSecretKey(it.key()) ? QJsonValue(QStringLiteral("***")) : MaskValue(it.value()));
    return out;
}

QJsonValue MaskValue(const QJsonValue& v) {
    if (v.isObject())
        return MaskObject(v.toObject());
    if (v.isArray()) {
        QJsonArray out;
        for (const auto& e : v.toArray())
            out.append(MaskValue(e));
        return out;
    }
    return v;
}

} // namespace

QString Masked(const QJsonObject& o) {
    return QString::fromUtf8(QJsonDocument(MaskObject(o)).toJson(QJsonDocument::Compact));
}

} // namespace brivane
