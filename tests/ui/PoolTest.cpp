/*
 * Drives the view pool through its static PoolMan calls and checks what is taken, returned, reused
 * and reported. The fixture registers a template whose factory builds a view that subscribes to a
 * shared subject on set-up, so counters show whether a set-up or tear-down ran and whether a
 * returned instance still hears ticks. Returning an instance hides it and keeps it for the next
 * take of the same template name. The final test runs without the fixture, because it needs the
 * state before a shared pool exists.
 */
#include "UiTestEnv.h"

#include "core/Subject.h"
#include "support/LogCapture.h"
#include "ui/pool/PoolMan.h"

namespace brivane::test {
namespace {

using namespace brivane::ui;

// A pooled view that counts its set-ups and tear-downs and holds a subscription while taken.
class Chip : public PooledView {
public:
    Chip(QObject* owner, Subject<int>& ticks) : ticks_(ticks) {
        Load(UiTestEnv::Fixture(QStringLiteral("Box.qml")),
             NameTable(QStringLiteral("Box")).Add(QStringLiteral("Inner"), inner), nullptr, owner);
    }
    int spawns = 0, despawns = 0, ticksSeen = 0;
    std::function<void()> onDespawn;
    View inner;

protected:
    void OnSpawn() override {
        ++spawns;
        // Runs on every take, so the subscription has to be dropped on return: a leftover one
        // would count a tick twice after the second take.
        disposables += ticks_.Subscribe([this](int) { ++ticksSeen; });
    }
    void OnDespawn() override {
        ++despawns;
        // Lets a test run code in the middle of a return.
        if (onDespawn)
            onDespawn();
    }

private:
    Subject<int>& ticks_;
};

class PoolTest : public UiTestEnv {
protected:
    PoolTest() {
        // The factory reads ticks when the pool makes an instance, not at registration.
        ObjectsPool::RegisterTemplate(
            {QStringLiteral("TestChip"), [this](QObject* owner) { return std::make_unique<Chip>(owner, ticks); }});
    }
    Chip* Take(const View& parent) { return PoolMan::Spawn<Chip>(QStringLiteral("TestChip"), parent); }

    Subject<int> ticks;
};

TEST_F(PoolTest, TakingTwiceGivesTwoInstancesAndReturningOneKeepsTheOther) {
    Chip* a = Take(stage->UICanvas());
    Chip* b = Take(stage->DialogCanvas());
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Root().Parent(), stage->UICanvas());
    EXPECT_EQ(b->Root().Parent(), stage->DialogCanvas());
    PoolMan::Despawn(a);
    EXPECT_FALSE(PoolMan::IsSpawned(a));
    EXPECT_TRUE(PoolMan::IsSpawned(b->Root()));
    // Contains asks about membership, IsSpawned about being taken: a returned instance is still
    // the pool's.
    EXPECT_TRUE(PoolMan::Contains(a->Root()));
    EXPECT_FALSE(a->Root().ActiveSelf());
    EXPECT_EQ(Take(stage->UICanvas()), a) << "a returned instance is taken again";
    // The third take reused a, so the count stays at the two made before.
    EXPECT_EQ(pool.InstanceCount(QStringLiteral("TestChip")), 2);
}

TEST_F(PoolTest, SetUpAndTearDownFrameTheSubscriptions) {
    Chip* a = Take(stage->UICanvas());
    // Tick 1 arrives while a is taken, tick 2 after its return, tick 3 after the second take, so
    // ticksSeen goes 1, 1, 2.
    ticks.OnNext(1);
    PoolMan::Despawn(a);
    ticks.OnNext(2);
    EXPECT_EQ(a->ticksSeen, 1);
    PoolMan::Despawn(a);
    PoolMan::Despawn(a->Root());
    EXPECT_EQ(a->despawns, 1) << "a second return does nothing";
    Take(stage->UICanvas());
    ticks.OnNext(3);
    EXPECT_EQ(a->spawns, 2);
    EXPECT_EQ(a->ticksSeen, 2);
}

TEST_F(PoolTest, ATemplateIsLoadedOnceByName) {
    for (int i = 0; i < 4; ++i)
        Take(stage->UICanvas());
    // Nothing is returned in the loop, so there are four instances, yet the QML behind them was
    // loaded once.
    EXPECT_EQ(templates.LoadCount(Fixture(QStringLiteral("Box.qml"))), 1);
    EXPECT_EQ(pool.InstanceCount(QStringLiteral("TestChip")), 4);
}

TEST_F(PoolTest, DespawnAllReturnsEveryTakenInstanceOnce) {
    Chip* a = Take(stage->UICanvas());
    Chip* b = Take(stage->UICanvas());
    Chip* c = Take(stage->UICanvas());
    // Returned beforehand, so DespawnAll must pass over it; a second tear-down would make its
    // count 2.
    PoolMan::Despawn(c);
    // The set of taken views changes while DespawnAll is working through it, and b must still be
    // torn down once.
    a->onDespawn = [b] { PoolMan::Despawn(b); }; // a tear-down returning a child view
    PoolMan::DespawnAll();
    EXPECT_EQ(pool.SpawnedCount(), 0);
    EXPECT_EQ(a->despawns, 1);
    EXPECT_EQ(b->despawns, 1);
    EXPECT_EQ(c->despawns, 1);
}

TEST_F(PoolTest, AnUnknownNameGivesNothingAndSaysSo) {
    LogCapture log;
    EXPECT_EQ(PoolMan::Spawn(QStringLiteral("Nope"), stage->UICanvas()), nullptr);
    EXPECT_TRUE(log.Contains(QStringLiteral("no pooled view named Nope")));
}

TEST_F(PoolTest, ATemplateHeldByTheCallerGetsItsOwnSubPool) {
    // Not registered: the template itself goes to Spawn, and its name picks the sub-pool.
    const PoolTemplate held{QStringLiteral("HeldChip"),
                            [this](QObject* owner) { return std::make_unique<Chip>(owner, ticks); }};
    Chip* a = PoolMan::Spawn<Chip>(held, stage->UICanvas());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->PoolName(), QStringLiteral("HeldChip"));
    PoolMan::Despawn(a);
    EXPECT_EQ(PoolMan::Spawn<Chip>(held, stage->UICanvas()), a);
}

TEST_F(PoolTest, APreparedInstanceIsTakenLaterAndPreparingCountsTakenOnes) {
    const PoolTemplate held{QStringLiteral("HeldChip"),
                            [this](QObject* owner) { return std::make_unique<Chip>(owner, ticks); }};
    PoolMan::Prepare(held, 1);
    ASSERT_EQ(pool.InstanceCount(QStringLiteral("HeldChip")), 1);
    // Reaches the instance without taking it, so its untouched state can be checked.
    auto* made = dynamic_cast<Chip*>(pool.FirstInstance(QStringLiteral("HeldChip")));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->spawns, 0); // made, not set up: nothing of it runs until it is taken
    EXPECT_FALSE(PoolMan::IsSpawned(made));
    EXPECT_EQ(PoolMan::Spawn<Chip>(held, stage->UICanvas()), made);
    EXPECT_EQ(made->Root().Parent(), stage->UICanvas());
    PoolMan::Prepare(held, 1); // one is there, taken: nothing more is made
    EXPECT_EQ(pool.InstanceCount(QStringLiteral("HeldChip")), 1);
    // The number is a total, not an addition: with one instance there, asking for 3 makes two more
    // and leaves the one taken.
    PoolMan::Prepare(held, 3);
    EXPECT_EQ(pool.InstanceCount(QStringLiteral("HeldChip")), 3);
    EXPECT_EQ(pool.SpawnedCount(QStringLiteral("HeldChip")), 1);
}

TEST(PoolWithoutPool, EveryCallIsHarmlessBeforeThePoolExists) {
    // A shared pool left alive by an earlier test would make the rest meaningless, so the test
    // ends here in that case.
    ASSERT_FALSE(ObjectsPool::HasShared());
    EXPECT_FALSE(PoolMan::IsReady());
    PoolMan::DespawnAll();
    PoolMan::Despawn(View());
    // The factory is null, so Prepare has to give up before using it.
    PoolMan::Prepare({QStringLiteral("TestChip"), nullptr}, 1);
    EXPECT_EQ(PoolMan::Spawn(QStringLiteral("TestChip"), View()), nullptr);
    EXPECT_FALSE(PoolMan::Contains(View()));
}

} // namespace
} // namespace brivane::test
