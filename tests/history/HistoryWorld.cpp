/*
 * Logs "me" in by answering the connection's calls by hand, then empties the recorded calls, so
 * that a test counts what it causes itself.
 */
#include "HistoryWorld.h"

#include "net/Connect.h"

#include <QJsonDocument>

namespace brivane::test {

HistoryWorld::HistoryWorld() {
    data.Uid = QStringLiteral("me");
    OpenSession();
    socket->Connect();
    socket->AnswerLast(0, QJsonObject{{"profile", QJsonObject{{"uid", "me"}, {"name", "me"}}},
                                      {"token", QJsonObject{{"pin", "PIN"}}}});
    socket->AnswerLast(0);
    socket->rpcs.clear();
}

QList<QJsonObject> HistoryWorld::CallsOf(const QString& f) const {
    QList<QJsonObject> out;
    for (const QJsonObject& rpc : socket->rpcs)
        if (rpc.value("f").toString() == f)
            out << rpc.value("args").toObject();
    return out;
}

void HistoryWorld::Answer(const QJsonObject& ret, int err) {
    socket->AnswerLast(err, ret);
    StepFrames(2);
}

QJsonObject HistoryWorld::Json(const char* text) {
    // Text that is not a JSON object gives an empty object and no error, so a slip in a fixture
    // shows up only in later checks.
    return QJsonDocument::fromJson(text).object();
}

} // namespace brivane::test
