#include "table/CardTurnQueue.h"

namespace brivane {

void CardTurnQueue::Enqueue(int slot, int code) {
    queue_.emplace_back(slot, code);
    Next();
}

void CardTurnQueue::Clear() {
    queue_.clear();
    active_ = false;
    ++generation_;
}

void CardTurnQueue::Next() {
    if (queue_.empty() || active_)
        return;
    active_ = true;
    const auto [slot, code] = queue_.front();
    queue_.pop_front();
    // A turn started before Clear must not release the queue of a later deal.
    turn_(slot, code, [this, generation = generation_] {
        if (generation != generation_)
            return;
        active_ = false;
        Next();
    });
}

} // namespace brivane
