#pragma once

#include "core/Disposable.h"
#include "core/DisposableGroup.h"

#include <functional>

namespace brivane {

class RxSubjects;

/// Hands the memory the C allocator holds freed back to the system at quiet moments: a while
/// after each hand ends, and when the app goes to the background. Over a long session the
/// freed pages end up scattered between live blocks, where the allocator keeps them: what the
/// table holds stays the same, yet the process grows with every hand.
class HeapTrim {
public:
    using Trim = std::function<void()>;
    /// From a hand's end: its winnings have landed, the next hand has not yet been dealt.
    static constexpr int kAfterHandMs = 2000;

    /// Trims with `trim` (default: the C library's) on the moments `bus` tells.
    explicit HeapTrim(RxSubjects& bus, Trim trim = SystemTrim());
    HeapTrim(const HeapTrim&) = delete;
    HeapTrim& operator=(const HeapTrim&) = delete;

    /// Gives back every whole free page of every heap; nothing where the C library cannot.
    static Trim SystemTrim();
    /// Trims done so far.
    int Count() const { return count_; }

private:
    void AfterHand();
    void Run();

    Trim trim_;
    Disposable timer_;
    bool waiting_ = false;
    int count_ = 0;
    DisposableGroup subscriptions_;
};

} // namespace brivane
