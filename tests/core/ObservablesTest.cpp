/*
 * Pins down how the observable types deliver values: what a new subscriber receives, which writes
 * notify, and what happens when a handler publishes, subscribes, unsubscribes or destroys the
 * source in the middle of a delivery. Handlers append to a local vector or count, and the expected
 * contents spell out the order. A subscription lasts as long as its Disposable, so the tests keep
 * each handle in a variable or in a DisposableGroup.
 */
#include "core/Combine.h"
#include "core/DisposableGroup.h"
#include "core/ObservableList.h"
#include "core/ObservableMap.h"
#include "core/ObservableValue.h"
#include "core/Stream.h"
#include "core/Subject.h"

#include "support/Cat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace brivane;
using brivane::test::Cat;

TEST(ObservableValue, NewSubscriberGetsCurrentValueAndOnlyChangesNotify) {
    ObservableValue<int> v(5);
    std::vector<int> seen;
    // Subscribing calls the handler at once with 5. Set(5) and the second Set(6) leave the value
    // as it was and stay silent, so the handler sees 5, 6, 7.
    auto d = v.Subscribe([&](const int& x) { seen.push_back(x); });
    v.Set(5);
    v.Set(6);
    v.Set(6);
    v = 7;
    EXPECT_EQ(seen, (std::vector<int>{5, 6, 7}));
    d.Dispose();
    v.Set(8);
    EXPECT_EQ(seen.size(), 3u);
}

TEST(ObservableValue, LaterSubscribersSeeTheValueOfTheirPublicationNotANewerOne) {
    ObservableValue<int> v(0);
    std::vector<int> second;
    // SubscribeChanges does not hand over the current value: the initial 0 is missing from what
    // `b` records.
    auto a = v.SubscribeChanges([&](const int& x) {
        if (x == 1)
            v.Set(2); // nested publication
    });
    auto b = v.SubscribeChanges([&](const int& x) { second.push_back(x); });
    v.Set(1);
    // b sees the nested 2 first (delivered inside a's handler), then the outer 1.
    EXPECT_EQ(second, (std::vector<int>{2, 1}));
    // The outer Set(1) does not put its value back after the nested one, so the value is 2
    // although `b` heard 1 last. A handler's last argument is therefore not always the current
    // value.
    EXPECT_EQ(v.Value(), 2);
}

TEST(Stream, EveryPublicationNotifiesAndNewSubscriberGetsTheLast) {
    Stream<int> s;
    std::vector<int> early;
    auto a = s.Subscribe([&](const int& x) { early.push_back(x); });
    EXPECT_TRUE(early.empty()); // nothing published yet
    s.OnNext(3);
    s.OnNext(3);
    std::vector<int> late;
    // Two values were published, but the late subscriber is given just the last one.
    auto b = s.Subscribe([&](const int& x) { late.push_back(x); });
    EXPECT_EQ(early, (std::vector<int>{3, 3}));
    EXPECT_EQ(late, (std::vector<int>{3}));
}

TEST(Subject, KeepsNothingAndCallsInSubscriptionOrder) {
    Subject<std::string> s;
    // Published with nobody subscribed; neither `a` nor `b` receives it later.
    s.OnNext("lost");
    std::vector<std::string> order;
    auto a = s.Subscribe([&](const std::string& x) { order.push_back("a:" + x); });
    auto b = s.Subscribe([&](const std::string& x) { order.push_back("b:" + x); });
    s.OnNext("e");
    EXPECT_EQ(order, (std::vector<std::string>{"a:e", "b:e"}));
}

TEST(Subject, SubscriberAddedDuringPublicationDoesNotGetIt) {
    Subject<int> s;
    std::vector<int> late;
    Disposable lateSub;
    auto a = s.Subscribe([&](const int&) {
        // Without this check each publication would subscribe again and replace the handle. With
        // it, OnNext(1) adds the second subscriber, which first hears 2.
        if (!lateSub.IsActive())
            lateSub = s.Subscribe([&](const int& x) { late.push_back(x); });
    });
    s.OnNext(1);
    EXPECT_TRUE(late.empty());
    s.OnNext(2);
    EXPECT_EQ(late, (std::vector<int>{2}));
}

TEST(Subject, UnsubscribingDuringPublicationIsSafeAndTakesEffectAtOnce) {
    Subject<int> s;
    int bCalls = 0;
    Disposable a, b;
    a = s.Subscribe([&](const int&) {
        // The handler goes on to use its captured `b` after ending its own subscription, so the
        // subject has to keep the running callback alive until it returns.
        a.Dispose(); // itself
        b.Dispose(); // a later one, not yet reached
    });
    b = s.Subscribe([&](const int&) { ++bCalls; });
    auto c = s.Subscribe([&](const int&) {});
    s.OnNext(1);
    s.OnNext(2);
    EXPECT_EQ(bCalls, 0);
    // Just `c` is left, so ended subscriptions are dropped from the count and not merely skipped.
    EXPECT_EQ(s.SubscriberCount(), 1u);
}

TEST(Subject, SubjectDestroyedByItsSubscriberAndHandlesOutlivingIt) {
    auto s = std::make_unique<Subject<int>>();
    // The subject is destroyed while its OnNext is still on the stack; after the handler returns,
    // OnNext may no longer touch its own members.
    Disposable kept = s->Subscribe([&](const int&) { s.reset(); });
    s->OnNext(1);
    EXPECT_EQ(s, nullptr);
    kept.Dispose(); // the subject is gone: must not touch it
}

TEST(ObservableMap, NotifiesAddReplaceRemoveAndReset) {
    ObservableMap<int, std::string> m;
    std::vector<std::string> log;
    DisposableGroup g;
    g += m.ObserveAdd([&](const int& k, const std::string& v) { log.push_back(Cat("add ", k, v)); });
    g += m.ObserveReplace([&](const int& k, const std::string& o, const std::string& n) {
        log.push_back(Cat("replace ", k, o, ">", n));
    });
    g += m.ObserveRemove([&](const int& k, const std::string& v) { log.push_back(Cat("remove ", k, v)); });
    g += m.ObserveReset([&] { log.push_back("reset"); });
    // A new key reports an add, and a key already present a replace with the old and new values.
    // Removing the missing key 4 returns false and logs nothing. Clear reports one reset, with no
    // remove for the entry 1z it drops.
    m.Set(3, "x");
    m.Set(3, "y");
    EXPECT_FALSE(m.Remove(4));
    EXPECT_TRUE(m.Remove(3));
    m.Set(1, "z");
    m.Clear();
    EXPECT_EQ(log, (std::vector<std::string>{"add 3x", "replace 3x>y", "remove 3y", "add 1z", "reset"}));
    EXPECT_TRUE(m.Empty());
    // Ends all four subscriptions together, so the Set below leaves the log at five lines.
    g.Clear();
    m.Set(9, "q");
    EXPECT_EQ(log.size(), 5u);
}

TEST(ObservableList, NotifiesWithIndicesAndIgnoresOutOfRange) {
    ObservableList<int> l;
    std::vector<std::string> log;
    DisposableGroup g;
    g += l.ObserveAdd([&](const std::size_t& i, const int& v) { log.push_back(Cat("+", i, ":", v)); });
    g += l.ObserveRemove([&](const std::size_t& i, const int& v) { log.push_back(Cat("-", i, ":", v)); });
    g += l.ObserveReplace([&](const std::size_t& i, const int&, const int& v) { log.push_back(Cat("=", i, ":", v)); });
    g += l.ObserveReset([&] { log.push_back("reset"); });
    l.Add(10);
    // Inserting at 0 moves 10 to index 1, giving [5, 10]. Index 2 is then one past the end, so
    // Replace(2, 1) is refused, while Replace(1, 11) changes the former 10.
    l.Insert(0, 5);
    EXPECT_FALSE(l.RemoveAt(7));
    EXPECT_FALSE(l.Replace(2, 1));
    l.Replace(1, 11);
    l.RemoveAt(0);
    l.Clear();
    EXPECT_EQ(log, (std::vector<std::string>{"+0:10", "+0:5", "=1:11", "-0:5", "reset"}));
}

TEST(CombineLatest, RunsAtOnceAndOnEitherChange) {
    ObservableValue<bool> a(false);
    ObservableValue<int> b(1);
    std::vector<std::string> seen;
    // The first run, "0,1", comes from subscribing. Each real change then runs the callback with
    // both current values; the repeated b.Set(2) does not.
    auto d = CombineLatest<bool, int>(a, b, [&](const bool& x, const int& y) { seen.push_back(Cat(x, ",", y)); });
    a.Set(true);
    b.Set(2);
    b.Set(2);
    d.Dispose();
    a.Set(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"0,1", "1,1", "1,2"}));
}

TEST(DisposableGroup, ClearDisposesAllAndDisposeFromInsideIsSafe) {
    DisposableGroup g;
    int ends = 0;
    g += Disposable([&] { ++ends; });
    g += Disposable([&] {
        ++ends;
        // Counted as the third end. The group must not keep it either, or Size() would be 1 after
        // Clear.
        g.Add(Disposable([&] { ++ends; })); // added during clear: ends at once
    });
    g.Clear();
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(g.Size(), 0u);
}

TEST(ObservableMap, RemoveByAReferenceToTheStoredKeyIsSafe) {
    ObservableMap<std::string, int> m;
    m.Set("seat-3", 3);
    std::string removed;
    auto d = m.ObserveRemove([&](const std::string& k, const int&) { removed = k; });
    // The argument refers to memory that the removal frees, yet the handler still has to receive a
    // readable key.
    m.Remove(m.begin()->first); // the key lives in the node being erased
    EXPECT_EQ(removed, "seat-3");
}
