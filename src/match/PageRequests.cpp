/*
 * Ties each GET answer to the generation current when it was asked for, and turns bodies into JSON
 * objects. Reset changes the number, so callbacks holding the former one no longer match and drop
 * their answer.
 */
#include "match/PageRequests.h"

#include "core/Log.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace brivane {

void PageRequests::Get(const QString& path, const HTTP::Params& query,
                       std::function<void(const QString& body)> onAnswer) {
    if (!HTTP::HasShared()) {
        _::Log(QStringLiteral("Brivane: no REST client for %1").arg(path));
        return;
    }
    HTTP::Get(
        path, query,
        [this, alive = life_.Observe(), generation = generation_, onAnswer = std::move(onAnswer)](const QString& body) {
            // The life token is tested first, since generation_ may be read only while this object
            // still exists.
            if (!alive.expired() && generation == generation_)
                onAnswer(body);
        });
}

std::optional<QJsonObject> PageRequests::ParseBody(const QString& body, const char* what) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body.toUtf8(), &error);
    // A well-formed array is refused too: callers get an object or nothing.
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        _::Log(QStringLiteral("Brivane: the %1 answer is not a JSON object (%2 bytes), ignored")
                   .arg(QLatin1String(what))
                   .arg(body.toUtf8().size()));
        return std::nullopt;
    }
    return doc.object();
}

} // namespace brivane
