/*
 * Fills the table's plug-in slots with callbacks into the history pages; filling them opens
 * nothing, as each callback runs only when the table calls it.
 */
#include "history/HistoryPlugin.h"

#include "history/HoldCardPage.h"
#include "history/RecallPage.h"
#include "history/ScoreCtrl.h"
#include "history/UserDetail.h"
#include "ui/plugins/TablePlugins.h"

namespace brivane {

void HistoryPlugin::Fill(TablePlugins& plugins) {
    plugins.Replay = [] { RecallPage::Open(); };
    plugins.HandList = [] { HoldCardPage::Open(); };
    plugins.Scoreboard = [] { return ScoreCtrl::Page(); };
    plugins.OpenProfile = [](const QString& uid) { UserDetail::Open(uid); };
}

} // namespace brivane
