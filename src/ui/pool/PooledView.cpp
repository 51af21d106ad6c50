/*
 * Moves a pooled view between taken and returned; the flag changes first, so IsSpawned() inside
 * OnSpawn or OnDespawn already gives the new state.
 */
#include "ui/pool/PooledView.h"

namespace brivane::ui {

void PooledView::Spawned() {
    spawned_ = true;
    Root().Show();
    OnSpawn();
}

void PooledView::Despawned() {
    spawned_ = false;
    OnDespawn();
    disposables.Clear();
    Root().Hide();
}

} // namespace brivane::ui
