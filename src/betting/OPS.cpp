#include "betting/CurrentTurn.h"
#include "betting/OP.h"
#include "core/Log.h"
#include "net/Connect.h"
#include "state/GameData.h"

namespace brivane {

void OP::OPS::invoke(const QString& f) {
    setActive(false);
    Send(QJsonObject{{"f", f}});
}

void OP::OPS::raise(int number) {
    setActive(false);
    Send(QJsonObject{{"f", "raise"}, {"args", QString::number(number)}});
}

void OP::OPS::setActive(bool flag) {
    if (!Instance())
        return;
    if (flag && CurrentTurn::IsMine())
        Spawn();
    else
        Despawn();
}

void OP::OPS::Send(QJsonObject json) {
    if (!Connect::HasShared()) {
        // No session to carry the call: the same as a refused send.
        _::Log(QStringLiteral("Brivane: no session for \"%1\"").arg(json.value("f").toString()));
        onerr();
        return;
    }
    Connect::Shared().Emit(
        std::move(json), Connect::AnswerHandler([](const QJsonObject& ret, int err) { onres(ret, err); }),
        [] { onerr(); }, TimeoutSeconds);
}

void OP::OPS::onres(const QJsonObject&, int err) {
    // Success needs nothing: the server's push events move the turn on.
    if (err != 0 && CurrentTurn::IsMine() && GameData::Shared().InGame)
        setActive(true);
}

void OP::OPS::onerr() {
    setActive(true);
}

} // namespace brivane
