#include "net/socketio/Backoff.h"

#include <QRandomGenerator>

#include <algorithm>
#include <climits>
#include <cmath>

namespace brivane::socketio {

namespace {
// 2^40 x the minimum is far past any sensible cap; growing further would only risk
// infinities (and inf - inf is NaN, which would turn into a zero delay).
constexpr int kMaxExponent = 40;

double DefaultRandom() {
    return QRandomGenerator::global()->generateDouble();
}
} // namespace

Backoff::Backoff(BackoffOptions options, RandomSource random)
    : options_(options), random_(random ? std::move(random) : RandomSource(&DefaultRandom)) {}

int Backoff::NextDelayMs() {
    double ms = options_.minMs * std::pow(options_.factor, std::min(attempts_, kMaxExponent));
    if (attempts_ < INT_MAX)
        ++attempts_;
    if (options_.jitter > 0) {
        const double r = std::clamp(random_(), 0.0, 1.0);
        const double deviation = std::floor(r * options_.jitter * ms);
        const bool down = (static_cast<int>(std::floor(r * 10)) & 1) == 0;
        ms = down ? ms - deviation : ms + deviation;
    }
    return static_cast<int>(std::clamp(ms, 0.0, static_cast<double>(options_.maxMs)));
}

} // namespace brivane::socketio
