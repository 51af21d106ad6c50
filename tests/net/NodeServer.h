#pragma once

#include "support/NodeProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QStringList>

#include <functional>

namespace brivane::test {

/// A scripted server of tests/net/servers run with NodeProcess. After its ready line
/// ("listening <port>") the script prints one JSON object per line for what it received,
/// which the test reads back. Waiting here is for the other process (a guard of some seconds
/// against a hang), never a stand-in for a time-out of the program: those run on virtual time.
class NodeServer {
public:
    /// `port` 0: a free one; otherwise that port (a server started again after a kill).
    NodeServer(const QString& script, const QStringList& args, int port = 0)
        : process_(OptionsFor(script, args, port)) {
        started_ = process_.Start();
        if (!started_)
            qWarning("%s", qPrintable(process_.Error()));
    }

    bool Started() const { return started_; }
    quint16 Port() const { return static_cast<quint16>(process_.Port()); }
    QString Base() const { return QStringLiteral("http://127.0.0.1:%1").arg(process_.Port()); }
    /// Every JSON line printed so far.
    QList<QJsonObject> Lines() {
        QList<QJsonObject> lines;
        for (const QString& l : process_.Stdout().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const auto doc = QJsonDocument::fromJson(l.toUtf8());
            if (doc.isObject())
                lines.append(doc.object());
        }
        return lines;
    }
    /// The envelopes of the calls received so far, in order.
    QList<QJsonObject> Calls() {
        QList<QJsonObject> calls;
        for (const auto& l : Lines())
            if (l.value("event") == QLatin1String("rpc"))
                calls.append(l.value("env").toObject());
        return calls;
    }
    QStringList CallNames() {
        QStringList names;
        for (const auto& c : Calls())
            names.append(c.value("f").toString());
        return names;
    }
    void Kill() { process_.Kill(); }

    /// Runs the event loop until `done` holds, at most a few seconds of real time.
    static bool WaitFor(const std::function<bool()>& done, int guardMs = 8000) {
        QDeadlineTimer guard(guardMs);
        while (!done() && !guard.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        QCoreApplication::processEvents();
        return done();
    }

private:
    static NodeProcess::Options OptionsFor(const QString& script, const QStringList& args, int port) {
        NodeProcess::Options o;
        o.script = QStringLiteral("tests/net/servers/") + script;
        o.args = args;
        o.port = port;
        return o;
    }

    NodeProcess process_;
    bool started_ = false;
};

} // namespace brivane::test
