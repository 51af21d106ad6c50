/*
 * Keeps the current scheduler as a plain, non-owning pointer; each scope swaps it and puts the
 * earlier one back, so nested scopes must end in reverse order.
 */
#include "core/Scheduler.h"

#include <QtGlobal>

namespace brivane {

namespace {
Scheduler* g_shared = nullptr;
}

Scheduler::~Scheduler() = default;

Scheduler& Scheduler::Shared() {
    if (!g_shared)
        qFatal("Brivane: no Scheduler installed (create a Scheduler::Scope first)");
    return *g_shared;
}

bool Scheduler::HasShared() {
    return g_shared != nullptr;
}

Scheduler::Scope::Scope(Scheduler& s) : previous_(g_shared) {
    g_shared = &s;
}

Scheduler::Scope::~Scope() {
    g_shared = previous_;
}

} // namespace brivane
