/*
 * Keeps one process-wide hook set, created on first use, and runs a hook or logs its name when it
 * is empty.
 */
#include "table/TableHooks.h"

#include "core/Log.h"

namespace brivane {

TableHooks& TableHooks::Shared() {
    static TableHooks hooks;
    return hooks;
}

void TableHooks::Missing(const char* hook) {
    _::Log(QStringLiteral("Brivane: no view for %1 yet").arg(QLatin1String(hook)));
}

void TableHooks::Run(const std::function<void()>& hook, const char* name) {
    if (hook)
        hook();
    else
        Missing(name);
}

} // namespace brivane
