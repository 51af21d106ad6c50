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
    // A turn that completes at once (a card with no place, an unreadable code) re-enters
    // here from its own completion; the loop below takes the next card instead, so a long
    // deal never deepens the stack.
    if (looping_)
        return;
    looping_ = true;
    while (!queue_.empty() && !active_) {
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
    looping_ = false;
}

} // namespace brivane
