#pragma once

#include <QString>

#include <vector>

namespace brivane::bench {

/// One push stream of the server-link benchmarks (bench/node/streams.json): the server sends
/// `count` copies of one push; `subscribers` handlers read `field` of each event, the way the
/// table's views read the events they subscribe to.
struct PushStream {
    QString kind;  ///< the stream's name, asked for with "push_stream"
    QString event; ///< the push's "e"
    int count = 0;
    int subscribers = 0;
    QString field;
};

/// Reads bench/node/streams.json (and the fixture a stream's push may come from). Empty, with
/// the reason in `error`, when a file is missing or malformed.
std::vector<PushStream> LoadPushStreams(QString& error);

/// The value at rank ceil(p * n) of sorted samples (nearest rank, as reference.js computes it);
/// 0 for no samples.
double Percentile(const std::vector<double>& sorted, double p);

} // namespace brivane::bench
