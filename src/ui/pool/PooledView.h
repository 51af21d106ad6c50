#pragma once

#include "ui/toolkit/ViewBase.h"

#include <QString>

namespace brivane::ui {

class ObjectsPool;

/// A view class whose instances live in the shared pool. Taking one from the pool runs
/// OnSpawn (its set-up); returning it runs OnDespawn (its tear-down), after which every
/// subscription and timer in `disposables` is dropped and the view is hidden.
class PooledView : public ViewBase {
public:
    /// The pool's name of the view's template ("Modal", "PlayerSelf", ...).
    const QString& PoolName() const { return poolName_; }
    /// Taken from the pool and not yet returned.
    bool IsSpawned() const { return spawned_; }

protected:
    PooledView() = default;
    /// Set-up when taken from the pool (the view is already under its new parent and shown).
    virtual void OnSpawn() {}
    /// Tear-down when returned to the pool.
    virtual void OnDespawn() {}

private:
    friend class ObjectsPool;
    void Spawned();
    void Despawned();

    QString poolName_;
    bool spawned_ = false;
};

} // namespace brivane::ui
