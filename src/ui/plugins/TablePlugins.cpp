/*
 * Looks up the installed plug-in set and opens its pages as popups, logging an entry that is
 * empty.
 */
#include "ui/plugins/TablePlugins.h"

#include "core/Log.h"
#include "ui/dialogs/DOPopup.h"

namespace brivane {

const TablePlugins& TablePlugins::Installed() {
    static const TablePlugins none;
    return HasShared() ? Shared() : none;
}

void TablePlugins::Missing(const char* name) {
    _::Log(QStringLiteral("Brivane: %1 dropped: this build has no plug-in for it").arg(QLatin1String(name)));
}

void TablePlugins::OpenPage(const Page& page, const char* name, std::function<void()> onClickModal) {
    if (!page) {
        Missing(name);
        return;
    }
    // A page that is plugged in may still return null; then nothing shows and nothing is logged.
    if (DOPopup* popup = page())
        popup->Show(std::move(onClickModal), true, true, true);
}

} // namespace brivane
