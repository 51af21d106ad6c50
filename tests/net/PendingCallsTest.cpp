/*
 * Runs PendingCalls on a virtual clock and checks which calls fail, at what moment, and that an
 * answer finds its call by number. The handlers made by the fixture just note a number, so the two
 * vectors show both what ran and in which order. Taking an answer handler hands it to the test,
 * which runs it itself.
 */
#include "net/PendingCalls.h"
#include "core/VirtualScheduler.h"

#include <gtest/gtest.h>

using namespace brivane;

namespace {

class PendingCallsTest : public ::testing::Test {
protected:
    // The number noted is a label and need not be the call's own: a later test uses -2 to tell a
    // replacement from the first call 2.
    PendingCalls::ErrorHandler Failed(int seq) {
        return [this, seq] { failed.push_back(seq); };
    }
    PendingCalls::AnswerHandler Answered(int seq) {
        return [this, seq](const QJsonObject&, int) { answered.push_back(seq); };
    }

    VirtualScheduler clock;
    // Stands between the clock and the calls, so it is in place for the whole life of the calls,
    // which are given no clock themselves.
    Scheduler::Scope scope{clock};
    PendingCalls calls;
    std::vector<int> failed;
    std::vector<int> answered;
};

} // namespace

TEST_F(PendingCallsTest, EachCallTimesOutAtItsOwnDeadlineOnOneSharedTimer) {
    calls.Add(1, 5000, Answered(1), Failed(1));
    clock.Advance(1000);
    calls.Add(2, 5000, Answered(2), Failed(2));
    calls.Add(3, 2000, Answered(3), Failed(3)); // made later, due first
    calls.Add(4, 5000, Answered(4), Failed(4));
    // The deadlines are 5000, 6000, 3000 and 6000 for calls 1 to 4, yet one timer serves them all.
    EXPECT_EQ(clock.PendingTimers(), 1u);

    calls.TakeAnswerHandler(4)(QJsonObject{}, 0);
    // The clock goes to 2999, one short of call 3's deadline; the steps below do the same around
    // 5000 for call 1.
    clock.Advance(1999);
    EXPECT_TRUE(failed.empty());
    clock.Advance(1);
    EXPECT_EQ(failed, std::vector<int>{3});
    clock.Advance(1999);
    EXPECT_EQ(failed, std::vector<int>{3});
    clock.Advance(1);
    EXPECT_EQ(failed, (std::vector<int>{3, 1}));
    clock.Advance(1000);
    EXPECT_EQ(failed, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(answered, std::vector<int>{4});
    EXPECT_FALSE(calls.Contains(2));
}

TEST_F(PendingCallsTest, ACallMadeWithoutAnAnswerHandlerStillTimesOutAfterItsAnswer) {
    calls.Add(1, 5000, {}, Failed(1));
    // With no handler to give, taking it does not settle the call, so the error path still runs at
    // the deadline.
    EXPECT_FALSE(calls.TakeAnswerHandler(1));
    EXPECT_TRUE(calls.Contains(1));
    clock.Advance(5000);
    EXPECT_EQ(failed, std::vector<int>{1});

    calls.Add(2, 5000, Answered(2), Failed(2));
    calls.Remove(2);
    clock.Advance(10000);
    EXPECT_EQ(failed, std::vector<int>{1});
}

// An error path that calls again (a retry) gets a time-out of its own.
TEST_F(PendingCallsTest, AnErrorPathMayMakeTheNextCall) {
    calls.Add(1, 5000, {}, [this] {
        failed.push_back(1);
        // Added while the expiry of call 1 is being handled, at 5000, so this call is due at 6000.
        calls.Add(2, 1000, {}, Failed(2));
    });
    clock.Advance(5000);
    EXPECT_EQ(failed, std::vector<int>{1});
    clock.Advance(1000);
    EXPECT_EQ(failed, (std::vector<int>{1, 2}));
}

// Numbers are mostly made in order, but nothing relies on it: one made out of order is found,
// and a number made again replaces the call that had it.
TEST_F(PendingCallsTest, CallsAreFoundByNumberWhateverTheOrderTheyWereMadeIn) {
    calls.Add(5, 5000, Answered(5), Failed(5));
    calls.Add(2, 5000, Answered(2), Failed(2));
    calls.Add(9, 5000, Answered(9), Failed(9));
    calls.Add(7, 5000, Answered(7), Failed(7));
    calls.Add(2, 1000, Answered(-2), Failed(-2));
    calls.Remove(8);
    calls.Remove(9);
    // Call 9 was removed, so its handler comes back empty and is skipped; call 2 yields the
    // replacement's -2.
    for (const int seq : {7, 5, 2, 9})
        if (const auto handler = calls.TakeAnswerHandler(seq))
            handler(QJsonObject{}, 0);
    EXPECT_EQ(answered, (std::vector<int>{7, 5, -2}));
    // This passes the replacement's deadline at 1000 and the others' at 5000, so a call left
    // behind would show up as failed.
    clock.Advance(5000);
    EXPECT_TRUE(failed.empty());
}
