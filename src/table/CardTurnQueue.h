#pragma once

#include <deque>
#include <functional>
#include <utility>

namespace brivane {

/// The public cards of a live deal waiting to be turned over, one after the other: the next
/// card starts turning only when the previous turn reports that it is done.
class CardTurnQueue {
public:
    /// Turns public card `slot` over to `code` and calls `done` when the turn has finished.
    using Turn = std::function<void(int slot, int code, std::function<void()> done)>;

    explicit CardTurnQueue(Turn turn) : turn_(std::move(turn)) {}

    /// Queues a card and starts turning it unless another card is turning.
    void Enqueue(int slot, int code);
    /// Forgets the waiting cards; a turn still running no longer continues the queue.
    void Clear();

    bool Active() const { return active_; }
    std::size_t Pending() const { return queue_.size(); }

private:
    void Next();

    Turn turn_;
    std::deque<std::pair<int, int>> queue_;
    bool active_ = false;
    bool looping_ = false;
    unsigned generation_ = 0;
};

} // namespace brivane
