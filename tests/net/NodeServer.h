#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <functional>

namespace brivane::test {

/// A node script of tests/net/servers run as a child process. It prints one JSON object
/// per line on stdout; the first, {"event": "listening", "port": N}, tells where it listens.
/// Waiting here is for the other process (a guard of some seconds against a hang), never a
/// stand-in for a time-out of the program: those run on virtual time.
class NodeServer {
public:
    NodeServer(const QString& script, QStringList args) {
        const QString root = SourceDir();
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("NODE_PATH", root + "/tools/node_modules");
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&process_, &QProcess::readyReadStandardOutput, &process_, [this] { ReadLines(); });
        process_.start("node", QStringList{root + "/tests/net/servers/" + script} + args);
        started_ = WaitFor([this] { return port_ != 0; }) && port_ != 0;
    }
    ~NodeServer() { Kill(); }

    /// The repository root: BRIVANE_SOURCE_DIR, else the one this test was built from.
    static QString SourceDir() {
        const QString fromEnv = qEnvironmentVariable("BRIVANE_SOURCE_DIR");
        return fromEnv.isEmpty() ? QStringLiteral(BRIVANE_TEST_SOURCE_DIR) : fromEnv;
    }
    bool Started() const { return started_; }
    quint16 Port() const { return port_; }
    QString Base() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }
    /// Every line printed so far.
    const QList<QJsonObject>& Lines() const { return lines_; }
    /// The envelopes of the calls received so far, in order.
    QList<QJsonObject> Calls() const {
        QList<QJsonObject> calls;
        for (const auto& l : lines_)
            if (l.value("event") == QLatin1String("rpc"))
                calls.append(l.value("env").toObject());
        return calls;
    }
    QStringList CallNames() const {
        QStringList names;
        for (const auto& c : Calls())
            names.append(c.value("f").toString());
        return names;
    }
    void Kill() {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.kill();
        process_.waitForFinished(5000);
    }

    /// Runs the event loop until `done` holds, at most a few seconds of real time.
    static bool WaitFor(const std::function<bool()>& done, int guardMs = 8000) {
        QDeadlineTimer guard(guardMs);
        while (!done() && !guard.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        QCoreApplication::processEvents();
        return done();
    }

private:
    void ReadLines() {
        while (process_.canReadLine()) {
            const auto o = QJsonDocument::fromJson(process_.readLine()).object();
            if (o.value("event") == QLatin1String("listening"))
                port_ = static_cast<quint16>(o.value("port").toInt());
            lines_.append(o);
        }
    }

    QProcess process_;
    QList<QJsonObject> lines_;
    quint16 port_ = 0;
    bool started_ = false;
};

} // namespace brivane::test
