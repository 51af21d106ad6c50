#pragma once

#include "ui/UiTestEnv.h"

#include <QJsonObject>

namespace brivane::test {

/// The view layer logged in as "me" in room "r1", with the socket's calls answered by hand.
class HistoryWorld : public UiTestEnv {
protected:
    HistoryWorld();
    /// The "args" of every call named `f`, in order.
    QList<QJsonObject> CallsOf(const QString& f) const;
    /// Answers the last call with `ret` and lets the frames run.
    void Answer(const QJsonObject& ret, int err = 0);
    static QJsonObject Json(const char* text);
};

} // namespace brivane::test
