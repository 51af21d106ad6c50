#pragma once

#include "net/ISocket.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMultiHash>
#include <QString>

#include <utility>
#include <vector>

namespace brivane::test {

/// An in-process socket for the session's timing rules: the test plays the manager
/// (connect, drop) and the server (answers, pushes); everything sent is recorded.
class FakeSocket final : public ISocket {
public:
    State GetState() const override { return state; }
    void On(const QString& event, Handler handler) override { handlers.push_back({event, std::move(handler)}); }
    void OffAll() override { handlers.clear(); }
    bool Emit(const QString& event, QByteArrayView argsJson) override {
        if (refuseFrames)
            return false;
        if (event == QLatin1String("rpc"))
            rpcs.append(QJsonDocument::fromJson("[" + argsJson.toByteArray() + "]").array().first().toObject());
        return true;
    }
    void Open() override {
        if (state == State::Closed || state == State::Reconnecting) {
            state = State::Opening;
            ++opens;
        }
    }
    void Close() override {
        state = State::Closed;
        ++closes;
    }

    /// Delivers `event` to the handlers registered now (a handler may remove them all).
    void Fire(const QString& event, const QJsonArray& args = {}) {
        const auto snapshot = handlers;
        for (const auto& [name, h] : snapshot)
            if (name == event)
                h(args);
    }
    /// The manager connected.
    void Connect() {
        state = State::Open;
        Fire(QStringLiteral("connect"));
    }
    /// The connection dropped; the manager starts retrying.
    void Drop() {
        state = State::Reconnecting;
        Fire(QStringLiteral("reconnecting"));
        Fire(QStringLiteral("reconnect_attempt"));
    }
    /// The server answers call `seq`.
    void Answer(int seq, int err = 0, const QJsonObject& ret = {}, const QString& roomid = {}) {
        QJsonObject a{{"seq", seq}, {"err", err}, {"ret", ret}};
        if (!roomid.isNull())
            a.insert("roomid", roomid);
        Fire(QStringLiteral("rpc_ret"), QJsonArray{a});
    }
    /// The server answers the last call sent.
    void AnswerLast(int err = 0, const QJsonObject& ret = {}) { Answer(rpcs.last().value("seq").toInt(), err, ret); }
    QString LastF() const { return rpcs.isEmpty() ? QString() : rpcs.last().value("f").toString(); }
    int HandlerCount() const { return static_cast<int>(handlers.size()); }

    State state = State::Closed;
    std::vector<std::pair<QString, Handler>> handlers;
    QList<QJsonObject> rpcs;
    int opens = 0;
    int closes = 0;
    /// Every frame is over the server's limit: nothing goes out.
    bool refuseFrames = false;
};

} // namespace brivane::test
