/*
 * Loads the benchmarks' push streams from JSON and picks percentiles from sorted samples.
 * LoadPushStreams reads the root object and passes each entry of its array through ReadStream,
 * which may open a second file for the push itself. One error string runs through all of these
 * steps and an empty one means success, so it must be empty when handed in.
 */
#include "NetBenchStreams.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace brivane::bench {

namespace {

const QString kNodeDir = QStringLiteral(BRIVANE_BENCH_DIR "/node");

QJsonObject ReadObject(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1").arg(path);
        return {};
    }
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parse);
    // Also refuses valid JSON whose top level is an array.
    if (!doc.isObject()) {
        error = QStringLiteral("%1: %2").arg(path, parse.errorString());
        return {};
    }
    return doc.object();
}

bool ReadStream(const QJsonObject& o, PushStream& out, QString& error) {
    QJsonObject push = o.value(QLatin1String("push")).toObject();
    const QString pushFile = o.value(QLatin1String("pushFile")).toString();
    // A named push file wins over an inline "push"; its path is relative to the node directory.
    if (!pushFile.isEmpty())
        push = ReadObject(QDir(kNodeDir).filePath(pushFile), error);
    out.kind = o.value(QLatin1String("kind")).toString();
    out.event = push.value(QLatin1String("e")).toString();
    out.count = o.value(QLatin1String("count")).toInt();
    out.subscribers = o.value(QLatin1String("subscribers")).toInt();
    out.field = o.value(QLatin1String("field")).toString();
    // Missing or mistyped fields have come out as empty strings or 0, so this one test finds them.
    // An error already set by the push file is kept, as it names the real cause.
    if (error.isEmpty() && (out.kind.isEmpty() || out.event.isEmpty() || out.count <= 0))
        error = QStringLiteral("streams.json: stream \"%1\" lacks its kind, push or count").arg(out.kind);
    return error.isEmpty();
}

} // namespace

std::vector<PushStream> LoadPushStreams(QString& error) {
    const QJsonObject root = ReadObject(QDir(kNodeDir).filePath(QStringLiteral("streams.json")), error);
    std::vector<PushStream> streams;
    for (const QJsonValue& v : root.value(QLatin1String("streams")).toArray()) {
        PushStream s;
        // One bad entry discards the streams read before it.
        if (!ReadStream(v.toObject(), s, error))
            return {};
        streams.push_back(s);
    }
    if (streams.empty() && error.isEmpty())
        error = QStringLiteral("streams.json names no stream");
    return streams;
}

double Percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty())
        return 0;
    const auto n = static_cast<double>(sorted.size());
    // With 10 samples, p = 0.95 gives ceil(9.5) = 10, so index 9. The lower bound of 1 makes p = 0
    // pick the first sample, and the min below keeps p above 1 on the last.
    const auto rank = static_cast<std::size_t>(std::max(1.0, std::ceil(p * n)));
    return sorted[std::min(rank, sorted.size()) - 1];
}

} // namespace brivane::bench
