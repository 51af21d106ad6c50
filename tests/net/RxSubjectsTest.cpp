#include "net/bus/RxSubjects.h"

#include <gtest/gtest.h>

using namespace brivane;

// The whole table of names is pinned through the dispatcher (PushDispatcherTest).
TEST(RxSubjects, AllInSharesRaiseAndNamesOutsideTheTableHaveNoSubject) {
    RxSubjects bus;
    EXPECT_EQ(bus.ForEvent("all_in"), &bus.Raise);
    EXPECT_EQ(bus.ForEvent("raise"), &bus.Raise);
    EXPECT_EQ(bus.ForEvent("start"), &bus.Started);
    EXPECT_EQ(bus.ForEvent("un_audit"), &bus.Audit);
    EXPECT_EQ(bus.ForEvent("half_break"), &bus.HalfBreak);
    EXPECT_EQ(bus.ForEvent("prompt"), nullptr);
    EXPECT_EQ(bus.ForEvent(""), nullptr);
}
