#pragma once

#include "core/Disposable.h"
#include "core/LifeToken.h"

#include <QJsonObject>

#include <cstdint>
#include <functional>
#include <vector>

namespace brivane {

/// The remote calls waiting for their answer, by sequence number, each with its time-out.
/// All time-outs share one scheduler timer, armed for the earliest deadline: a call and its
/// answer start and stop no timer of their own, which would otherwise cost a timer object
/// and an event-loop wake-up per call.
class PendingCalls {
public:
    using AnswerHandler = std::function<void(const QJsonObject& ret, int err)>;
    using ErrorHandler = std::function<void()>;

    PendingCalls() = default;
    PendingCalls(const PendingCalls&) = delete;
    PendingCalls& operator=(const PendingCalls&) = delete;

    /// Waits for the answer to `seq`: `error` (when given) runs once `timeoutMs` pass first.
    void Add(int seq, int timeoutMs, AnswerHandler success, ErrorHandler error);
    /// True while `seq` waits for its answer or its time-out.
    bool Contains(int seq) const { return Find(seq) != calls_.end(); }
    /// For the answer to `seq`: its handler, the call then done. A call made without a
    /// handler gives none and keeps waiting, so its time-out still runs its error path.
    AnswerHandler TakeAnswerHandler(int seq);
    /// Forgets `seq` without running anything.
    void Remove(int seq);

private:
    struct Call {
        int seq = 0;
        std::int64_t deadlineMs = 0;
        AnswerHandler success;
        ErrorHandler error;
    };

    std::vector<Call>::const_iterator Find(int seq) const;
    std::vector<Call>::iterator Find(int seq);
    void ArmFor(std::int64_t deadlineMs);
    void Expire();

    /// By sequence number. Calls are made in that order and mostly answered in it, and a
    /// few wait at a time: appending and erasing reuse the storage, so a call allocates nothing.
    std::vector<Call> calls_;
    Disposable timer_;
    bool armed_ = false;
    std::int64_t armedForMs_ = 0;
    LifeToken life_;
};

} // namespace brivane
