/*
 * Checks that a Scope makes an instance the shared one for its type and gives back the previous
 * one when it ends, which requires scopes to end in reverse order.
 */
#include "core/Shared.h"

#include <gtest/gtest.h>

#include <memory>

namespace brivane {
namespace {

struct Slot : SharedInstance<Slot> {
    int value = 0;
};

TEST(SharedInstance, ScopesNestAndRestoreTheOuterInstance) {
    EXPECT_FALSE(Slot::HasShared());
    Slot outer, inner;
    {
        Slot::Scope a(outer);
        {
            Slot::Scope b(inner);
            EXPECT_EQ(&Slot::Shared(), &inner);
        }
        EXPECT_EQ(&Slot::Shared(), &outer);
    }
    EXPECT_FALSE(Slot::HasShared());
}

void EndScopesOutOfOrder() {
    Slot first;
    Slot second;
    auto a = std::make_unique<Slot::Scope>(first);
    Slot::Scope b(second);
    a.reset(); // would leave `b` restoring `first` once it is gone
}

TEST(SharedInstanceDeathTest, AScopeEndingBeforeALaterOneStopsTheProgram) {
    // The function runs in a child process, which must die with this message on stderr.
    EXPECT_DEATH(EndScopesOutOfOrder(), "ended out of order");
}

} // namespace
} // namespace brivane
