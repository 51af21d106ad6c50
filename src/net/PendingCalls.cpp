#include "net/PendingCalls.h"

#include "core/Scheduler.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace brivane {

void PendingCalls::Add(int seq, int timeoutMs, AnswerHandler success, ErrorHandler error) {
    const std::int64_t deadline = Scheduler::Shared().NowMs() + std::max(timeoutMs, 0);
    calls_[seq] = Call{deadline, std::move(success), std::move(error)};
    // A timer armed for an earlier moment serves this call too: it re-arms when it fires.
    if (!armed_ || deadline < armedForMs_)
        ArmFor(deadline);
}

PendingCalls::AnswerHandler PendingCalls::TakeAnswerHandler(int seq) {
    const auto it = calls_.find(seq);
    if (it == calls_.end() || !it->second.success)
        return {};
    AnswerHandler handler = std::move(it->second.success);
    calls_.erase(it);
    return handler;
}

void PendingCalls::ArmFor(std::int64_t deadlineMs) {
    armed_ = true;
    armedForMs_ = deadlineMs;
    const std::int64_t delay = std::max<std::int64_t>(deadlineMs - Scheduler::Shared().NowMs(), 0);
    timer_ = Scheduler::Shared().After(static_cast<int>(delay), [this] { Expire(); });
}

void PendingCalls::Expire() {
    armed_ = false;
    const std::int64_t now = Scheduler::Shared().NowMs();
    std::vector<ErrorHandler> due;
    std::int64_t next = std::numeric_limits<std::int64_t>::max();
    for (auto it = calls_.begin(); it != calls_.end();) {
        if (it->second.deadlineMs <= now) {
            due.push_back(std::move(it->second.error));
            it = calls_.erase(it);
        } else {
            next = std::min(next, it->second.deadlineMs);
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
