/*
 * Installs the table's settings hook, which spawns the options page when called and returns its
 * popup, or null.
 */
#include "betting/BettingPlugin.h"

#include "betting/Option.h"
#include "ui/plugins/TablePlugins.h"

namespace brivane {

void BettingPlugin::Fill(TablePlugins& plugins) {
    plugins.Settings = []() -> DOPopup* {
        Option* page = Option::Spawn();
        return page ? &page->Popup() : nullptr;
    };
}

} // namespace brivane
