#pragma once

#include "ui/pool/ObjectsPool.h"

namespace brivane::ui {

/// The views' front to the shared pool (ObjectsPool). Every call is safe before the pool
/// exists: nothing is taken and nothing is returned.
class PoolMan {
public:
    /// The pool "Shared" exists.
    static bool IsReady();
    /// Takes an instance of the template called `name` under `parent`.
    static PooledView* Spawn(const QString& name, const View& parent);
    /// Takes an instance of a template held by the caller.
    static PooledView* Spawn(const PoolTemplate& tmpl, const View& parent);
    template <class T> static T* Spawn(const QString& name, const View& parent) {
        return dynamic_cast<T*>(Spawn(name, parent));
    }
    template <class T> static T* Spawn(const PoolTemplate& tmpl, const View& parent) {
        return dynamic_cast<T*>(Spawn(tmpl, parent));
    }
    /// Makes instances of `tmpl` until the pool holds `count` (ObjectsPool::Prepare).
    static void Prepare(const PoolTemplate& tmpl, int count);
    /// Returns the instance when it is currently taken; otherwise does nothing.
    static void Despawn(PooledView* view);
    static void Despawn(const View& root);
    /// The instance is currently taken.
    static bool IsSpawned(const PooledView* view) { return view && view->IsSpawned(); }
    static bool IsSpawned(const View& root);
    /// The instance belongs to the pool (taken or not).
    static bool Contains(const View& root);
    /// The first instance of `name` made (taken or not), or nullptr.
    static PooledView* FirstInstance(const QString& name);
    template <class T> static T* FirstInstance(const QString& name) { return dynamic_cast<T*>(FirstInstance(name)); }
    /// Returns every taken instance.
    static void DespawnAll();
};

} // namespace brivane::ui
