#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QStringView>

namespace brivane {

/// What every remote call carries besides its own members: its sequence number, the login's
/// "pin" and "uid", and the client's version. The envelope is written as JSON text straight
/// into a reused buffer, merged into the call's members in the order Qt's object keeps its
/// keys, so the server is sent the bytes it always was without a QJsonObject being built per
/// call.
struct RpcEnvelope {
    int seq = 0;
    QStringView pin;
    QStringView uid;
    QStringView ver;

    /// Appends `call` with the envelope's members (an own member of the same name gives way).
    void AppendTo(QByteArray& out, const QJsonObject& call) const;
    /// `call` with the envelope's members, as Qt's type (for the log line).
    QJsonObject MergedInto(QJsonObject call) const;
};

} // namespace brivane
