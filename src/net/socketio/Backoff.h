#pragma once

#include <functional>

namespace brivane::socketio {

/// Delays between reconnection attempts: min x factor^n, moved up or down by up to
/// jitter x that value, capped at max.
struct BackoffOptions {
    int minMs = 1000;
    int maxMs = 5000;
    double factor = 2.0;
    double jitter = 0.5;
};

/// Exponential backoff with random jitter. Attempt n (0-based) waits base = min x factor^n,
/// plus or minus floor(r x jitter x base) where r is uniform in [0,1) and the sign is taken
/// from the same draw, then capped at max. The exponent stops growing once the cap is far
/// exceeded, so thousands of attempts never overflow into a zero delay.
class Backoff {
public:
    /// Returns a uniform value in [0,1). Tests inject a fixed sequence.
    using RandomSource = std::function<double()>;

    explicit Backoff(BackoffOptions options = {}, RandomSource random = {});

    /// The delay before the next attempt, in ms; counts that attempt.
    int NextDelayMs();
    /// Attempts counted since the last Reset.
    int Attempts() const { return attempts_; }
    /// Starts over from attempt 0 (after a successful connection or an explicit open).
    void Reset() { attempts_ = 0; }

private:
    BackoffOptions options_;
    RandomSource random_;
    int attempts_ = 0;
};

} // namespace brivane::socketio
