#pragma once

#include <QJsonObject>
#include <QString>

namespace brivane::bench {

/// The reference figures: bench/node/reference.js, a client on the official socket.io-client in
/// Node, run to its end against the same server with the same counts.
class NetBenchReference {
public:
    struct Options {
        QString serverBase;                       ///< "http://127.0.0.1:PORT"
        QString client = QStringLiteral("plain"); ///< "plain" loop or our "session" rewritten in Node
        QString only;                             ///< "rpc" or a stream's kind; empty: everything
        int calls = 0;
        int warmup = 0;
        int rounds = 0;
    };

    /// Runs the script (at most `guardMs` of real time); false with Error() when it fails.
    bool Run(const Options& options, int guardMs);

    bool Ok() const { return !result_.isEmpty(); }
    QString Error() const { return error_; }
    /// What ran: the client package and Node's version.
    QString Client() const;
    double RpcMedianUs() const;
    double RpcP99Us() const;
    /// The median events per second of the stream `kind`; 0 when not measured.
    double PushRate(const QString& kind) const;

private:
    QJsonObject result_;
    QString error_;
};

} // namespace brivane::bench
