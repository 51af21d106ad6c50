#include "history/HistoryPlugin.h"

#include "history/RecallPage.h"
#include "ui/plugins/TablePlugins.h"

namespace brivane {

void HistoryPlugin::Fill(TablePlugins& plugins) {
    plugins.Replay = [] { RecallPage::Open(); };
}

} // namespace brivane
