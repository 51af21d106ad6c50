#include "host/HeapTrim.h"

#include "core/Scheduler.h"
#include "net/bus/RxSubjects.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace brivane {

HeapTrim::HeapTrim(RxSubjects& bus, Trim trim) : trim_(std::move(trim)) {
    subscriptions_ += bus.GameOver.Subscribe([this](const RxData&) { AfterHand(); });
    subscriptions_ += bus.GamePause.Subscribe([this](const bool& paused) {
        if (paused)
            Run();
    });
}

HeapTrim::Trim HeapTrim::SystemTrim() {
#if defined(__GLIBC__)
    // Safe from any thread and in any host: it only returns pages nobody holds.
    return [] { malloc_trim(0); };
#else
    return [] {};
#endif
}

void HeapTrim::AfterHand() {
    // Hands that end faster than the wait (a fast table) share one trim.
    if (waiting_)
        return;
    waiting_ = true;
    timer_ = Scheduler::Shared().After(kAfterHandMs, [this] { Run(); });
}

void HeapTrim::Run() {
    timer_.Dispose();
    waiting_ = false;
    ++count_;
    if (trim_)
        trim_();
}

} // namespace brivane
