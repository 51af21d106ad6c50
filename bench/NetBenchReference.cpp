/*
 * Runs a Node script as a child process and keeps the JSON object it prints as the result. Run
 * blocks until the script ends or the guard expires, and the getters then read figures out of
 * result_. They can be called at any time: a figure that is absent reads as 0 or an empty string.
 */
#include "NetBenchReference.h"

#include "support/NodeProcess.h"

#include <QDir>
#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>

namespace brivane::bench {

namespace {

// The arguments go to the process as a list, without a shell, so a URL or stream name needs no
// quoting.
QStringList Arguments(const NetBenchReference::Options& o) {
    return {QStringLiteral(BRIVANE_BENCH_DIR "/node/reference.js"),
            QStringLiteral("--url"),
            o.serverBase,
            QStringLiteral("--client"),
            o.client,
            QStringLiteral("--only"),
            o.only,
            QStringLiteral("--calls"),
            QString::number(o.calls),
            QStringLiteral("--warmup"),
            QString::number(o.warmup),
            QStringLiteral("--rounds"),
            QString::number(o.rounds)};
}

// The last line of the script's output that is a JSON object.
QJsonObject LastObject(const QByteArray& out) {
    const QList<QByteArray> lines = out.split('\n');
    // Searching from the end skips the empty piece after a final newline and lets other output
    // come before the result.
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        const QJsonDocument doc = QJsonDocument::fromJson(*it);
        if (doc.isObject())
            return doc.object();
    }
    return {};
}

} // namespace

bool NetBenchReference::Run(const Options& options, int guardMs) {
    // Cleared first, so that a failed run cannot leave the figures of an earlier one readable.
    result_ = {};
    error_.clear();
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A NODE_PATH set by the user wins over the default module directory.
    if (!env.contains(QStringLiteral("NODE_PATH")))
        env.insert(QStringLiteral("NODE_PATH"), QDir(test::NodeProcess::SourceDir()).filePath("tools/node_modules"));
    process.setProcessEnvironment(env);
    process.start(test::NodeProcess::NodeProgram(), Arguments(options));
    // False covers a program that could not start as well as one that ran too long; errorString
    // tells which. The second wait lets the killed child end before the QProcess is destroyed.
    if (!process.waitForFinished(guardMs)) {
        error_ = QStringLiteral("reference.js did not finish: %1").arg(process.errorString());
        process.kill();
        process.waitForFinished();
        return false;
    }
    const QByteArray err = process.readAllStandardError().trimmed();
    // The exit status is tested too, because an exit code means nothing after a crash.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error_ =
            QStringLiteral("reference.js failed (exit %1): %2").arg(process.exitCode()).arg(QString::fromUtf8(err));
        return false;
    }
    // An empty object counts as no result, since Ok only asks whether result_ holds anything.
    result_ = LastObject(process.readAllStandardOutput());
    if (result_.isEmpty())
        error_ = QStringLiteral("reference.js printed no result");
    return Ok();
}

QString NetBenchReference::Client() const {
    return result_.value(QLatin1String("client")).toString();
}

// Missing keys fall through as undefined values to 0, which NetBench.cpp leaves out of its ratios.
double NetBenchReference::RpcMedianUs() const {
    return result_.value(QLatin1String("rpc")).toObject().value(QLatin1String("median_us")).toDouble();
}

double NetBenchReference::RpcP99Us() const {
    return result_.value(QLatin1String("rpc")).toObject().value(QLatin1String("p99_us")).toDouble();
}

double NetBenchReference::PushRate(const QString& kind) const {
    const QJsonObject push = result_.value(QLatin1String("push")).toObject();
    return push.value(kind).toObject().value(QLatin1String("events_per_s")).toDouble();
}

} // namespace brivane::bench
