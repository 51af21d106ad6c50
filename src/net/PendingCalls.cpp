/*
 * Keeps unanswered calls in a vector sorted by sequence number, which lets every lookup be a
 * binary search, and serves their time-outs from one timer. Expire takes out the calls that are
 * due, re-arms for the earliest one left and only then runs the error handlers. Taking or removing
 * a call does not touch the timer, so it may fire with nothing due and simply re-arm or stop.
 */
#include "net/PendingCalls.h"

#include "core/Scheduler.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace brivane {

namespace {
constexpr auto BySeq = [](const auto& call, int seq) { return call.seq < seq; };
} // namespace

void PendingCalls::Add(int seq, int timeoutMs, AnswerHandler success, ErrorHandler error) {
    const std::int64_t deadline = Scheduler::Shared().NowMs() + std::max(timeoutMs, 0);
    Call call{seq, deadline, std::move(success), std::move(error)};
    // With 3 and 7 waiting, 9 is appended, 7 replaces the waiting call, and 5 is inserted between
    // them. The order must hold, or the binary search in Find fails.
    if (calls_.empty() || calls_.back().seq < seq) {
        calls_.push_back(std::move(call));
    } else if (const auto it = Find(seq); it != calls_.end()) {
        *it = std::move(call);
    } else {
        calls_.insert(std::lower_bound(calls_.begin(), calls_.end(), seq, BySeq), std::move(call));
    }
    // A timer armed for an earlier moment serves this call too: it re-arms when it fires.
    if (!armed_ || deadline < armedForMs_)
        ArmFor(deadline);
}

PendingCalls::AnswerHandler PendingCalls::TakeAnswerHandler(int seq) {
    const auto it = Find(seq);
    if (it == calls_.end() || !it->success)
        return {};
    // Moved out before the erase, which destroys the stored call.
    AnswerHandler handler = std::move(it->success);
    calls_.erase(it);
    return handler;
}

void PendingCalls::Remove(int seq) {
    if (const auto it = Find(seq); it != calls_.end())
        calls_.erase(it);
}

std::vector<PendingCalls::Call>::const_iterator PendingCalls::Find(int seq) const {
    const auto it = std::lower_bound(calls_.begin(), calls_.end(), seq, BySeq);
    return it != calls_.end() && it->seq == seq ? it : calls_.end();
}

std::vector<PendingCalls::Call>::iterator PendingCalls::Find(int seq) {
    // Turns the const result into a mutable iterator through its offset; "not found" maps to end()
    // again.
    return calls_.begin() + (std::as_const(*this).Find(seq) - calls_.cbegin());
}

void PendingCalls::ArmFor(std::int64_t deadlineMs) {
    armed_ = true;
    armedForMs_ = deadlineMs;
    const std::int64_t delay = std::max<std::int64_t>(deadlineMs - Scheduler::Shared().NowMs(), 0);
    timer_ = Scheduler::Shared().After(static_cast<int>(delay), [this] { Expire(); });
}

void PendingCalls::Expire() {
    // Cleared before the sweep: if no call is left it stays false, and the next Add arms the timer
    // anew.
    armed_ = false;
    const std::int64_t now = Scheduler::Shared().NowMs();
    // Handlers are collected, not run, during the sweep, because one that adds or removes a call
    // would invalidate the iterator. At now = 1000, deadlines 900 and 1000 are due, and 1400
    // becomes `next`.
    std::vector<ErrorHandler> due;
    std::int64_t next = std::numeric_limits<std::int64_t>::max();
    for (auto it = calls_.begin(); it != calls_.end();) {
        if (it->deadlineMs <= now) {
            due.push_back(std::move(it->error));
            it = calls_.erase(it);
        } else {
            next = std::min(next, it->deadlineMs);
            ++it;
        }
    }
    if (!calls_.empty())
        ArmFor(next);
    // In the order the calls were made; an error path may make new calls or end the session.
    const LifeToken::Watch watch = life_.Observe();
    for (const ErrorHandler& error : due) {
        if (watch.expired())
            return;
        if (error)
            error();
    }
}

} // namespace brivane
