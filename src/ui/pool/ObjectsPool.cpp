/*
 * Keeps reusable views in one sub-pool per name, so a view that was put away can be taken again
 * instead of rebuilt. Factories come from the registry filled by RegisterTemplate or straight from
 * a PoolTemplate; both Spawn forms end in Take, which reuses a free instance or has Make build
 * one. A despawned instance stays in its sub-pool, and the lookup and counting methods walk those
 * lists.
 */
#include "ui/pool/ObjectsPool.h"

#include "core/Log.h"

namespace brivane::ui {

namespace {
// Built on first use, so templates can register during static initialisation, whatever the order
// of the source files.
QHash<QString, PoolTemplate::Factory>& Registry() {
    static QHash<QString, PoolTemplate::Factory> registry;
    return registry;
}
} // namespace

ObjectsPool::ObjectsPool() {
    holder_.setObjectName(QStringLiteral("Shared"));
}

ObjectsPool::~ObjectsPool() {
    // Views first: their destructors still reach the holder's items.
    pools_.clear();
}

void ObjectsPool::Init() {
    if (HasShared())
        return;
    static ObjectsPool program; // survives every scene change, for the whole run
    // Statics are destroyed in reverse order, so the scope ends before the pool it was given.
    static Scope scope(program);
}

// A repeated name replaces the factory for sub-pools not yet created; an existing one keeps the
// factory it started with.
void ObjectsPool::RegisterTemplate(const PoolTemplate& tmpl) {
    Registry().insert(tmpl.name, tmpl.factory);
}

bool ObjectsPool::IsRegistered(const QString& name) {
    return Registry().contains(name);
}

QStringList ObjectsPool::RegisteredNames() {
    return Registry().keys();
}

PooledView* ObjectsPool::Spawn(const QString& name, const View& parent) {
    auto it = pools_.find(name);
    if (it == pools_.end()) {
        // An unknown name yields an empty factory, and no sub-pool is created for it.
        const auto factory = Registry().value(name);
        if (!factory) {
            _::Log(QStringLiteral("Brivane: no pooled view named %1").arg(name));
            return nullptr;
        }
        it = pools_.emplace(name, SubPool{factory, {}}).first;
    }
    return Take(it->second, name, parent);
}

ObjectsPool::SubPool& ObjectsPool::PoolOf(const PoolTemplate& tmpl) {
    auto it = pools_.find(tmpl.name);
    if (it == pools_.end())
        it = pools_.emplace(tmpl.name, SubPool{tmpl.factory, {}}).first;
    return it->second;
}

PooledView* ObjectsPool::Spawn(const PoolTemplate& tmpl, const View& parent) {
    return Take(PoolOf(tmpl), tmpl.name, parent);
}

// Instances in use count too: with 3 present and a `count` of 5, two are made. Stops at the first
// factory failure, since the size would not grow and the loop would not end.
void ObjectsPool::Prepare(const PoolTemplate& tmpl, int count) {
    SubPool& pool = PoolOf(tmpl);
    while (static_cast<int>(pool.instances.size()) < count)
        if (!Make(pool, tmpl.name))
            return;
}

PooledView* ObjectsPool::Make(SubPool& pool, const QString& name) {
    auto made = pool.factory(&holder_);
    if (!made)
        return nullptr;
    made->poolName_ = name;
    pool.instances.push_back(std::move(made));
    return pool.instances.back().get();
}

// With the first instance out and the second free, the second is handed over; with both out, a
// third is appended.
PooledView* ObjectsPool::Take(SubPool& pool, const QString& name, const View& parent) {
    PooledView* view = nullptr;
    for (const auto& instance : pool.instances) {
        if (!instance->IsSpawned()) {
            view = instance.get();
            break;
        }
    }
    if (!view)
        view = Make(pool, name);
    if (!view)
        return nullptr;
    // Parented first, so Spawned() runs with the view already in place.
    view->Root().SetParent(parent, false);
    view->Spawned();
    return view;
}

void ObjectsPool::Despawn(PooledView* view) {
    if (view && view->IsSpawned())
        view->Despawned();
}

void ObjectsPool::DespawnAll() {
    // Collected beforehand, because Despawned() may run code that spawns views and grows the lists
    // being walked.
    std::vector<PooledView*> taken;
    for (const auto& [name, pool] : pools_)
        for (const auto& instance : pool.instances)
            if (instance->IsSpawned())
                taken.push_back(instance.get());
    for (PooledView* view : taken)
        Despawn(view); // a tear-down may already have returned a later one
}

PooledView* ObjectsPool::Find(const View& root) const {
    if (!root)
        return nullptr;
    for (const auto& [name, pool] : pools_)
        for (const auto& instance : pool.instances)
            if (instance->Root() == root)
                return instance.get();
    return nullptr;
}

PooledView* ObjectsPool::FirstInstance(const QString& name) const {
    const auto it = pools_.find(name);
    return it == pools_.end() || it->second.instances.empty() ? nullptr : it->second.instances.front().get();
}

int ObjectsPool::InstanceCount(const QString& name) const {
    const auto it = pools_.find(name);
    return it == pools_.end() ? 0 : int(it->second.instances.size());
}

int ObjectsPool::SpawnedCount() const {
    int n = 0;
    for (const auto& [name, pool] : pools_)
        for (const auto& instance : pool.instances)
            n += instance->IsSpawned() ? 1 : 0;
    return n;
}

} // namespace brivane::ui

namespace brivane::ui {

// Only looks: a name without a sub-pool gives 0 and none is created.
int ObjectsPool::SpawnedCount(const QString& name) const {
    const auto it = pools_.find(name);
    if (it == pools_.end())
        return 0;
    int n = 0;
    for (const auto& instance : it->second.instances)
        n += instance->IsSpawned() ? 1 : 0;
    return n;
}

} // namespace brivane::ui
