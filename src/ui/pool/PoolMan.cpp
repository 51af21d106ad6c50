/*
 * Forwards the views' static calls to the shared ObjectsPool, looked up anew each time, so no
 * pointer to a replaced pool is kept here. While there is none, takes and lookups give nullptr,
 * queries give false and the other calls do nothing.
 */
#include "ui/pool/PoolMan.h"

namespace brivane::ui {

namespace {
ObjectsPool* Pool() {
    return ObjectsPool::HasShared() ? &ObjectsPool::Shared() : nullptr;
}
} // namespace

bool PoolMan::IsReady() {
    return Pool() != nullptr;
}

PooledView* PoolMan::Spawn(const QString& name, const View& parent) {
    return Pool() ? Pool()->Spawn(name, parent) : nullptr;
}

PooledView* PoolMan::Spawn(const PoolTemplate& tmpl, const View& parent) {
    return Pool() ? Pool()->Spawn(tmpl, parent) : nullptr;
}

void PoolMan::Prepare(const PoolTemplate& tmpl, int count) {
    if (Pool())
        Pool()->Prepare(tmpl, count);
}

void PoolMan::Despawn(PooledView* view) {
    if (Pool())
        Pool()->Despawn(view);
}

void PoolMan::Despawn(const View& root) {
    if (Pool())
        Pool()->Despawn(Pool()->Find(root));
}

PooledView* PoolMan::FirstInstance(const QString& name) {
    return Pool() ? Pool()->FirstInstance(name) : nullptr;
}

// False both for a root the pool does not know and for an instance that has been returned;
// Contains() tells the two apart.
bool PoolMan::IsSpawned(const View& root) {
    const PooledView* view = Pool() ? Pool()->Find(root) : nullptr;
    return view && view->IsSpawned();
}

bool PoolMan::Contains(const View& root) {
    return Pool() && Pool()->Find(root) != nullptr;
}

void PoolMan::DespawnAll() {
    if (Pool())
        Pool()->DespawnAll();
}

} // namespace brivane::ui
