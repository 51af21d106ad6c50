/*
 * Hands the table its tournament dialogs as callbacks stored in the plugins object, so the table
 * can open them without knowing their classes. The match information callback reads the game type
 * when it is called, not when it is installed, and does nothing for other types.
 */
#include "match/MatchPlugin.h"

#include "match/JoinMatch.h"
#include "match/MTTMsg.h"
#include "match/MTTScore.h"
#include "match/MatchWinner.h"
#include "match/RebuyOrAddon.h"
#include "match/SNGMsgPage.h"
#include "state/GameData.h"
#include "ui/plugins/TablePlugins.h"

namespace brivane {

void MatchPlugin::Fill(TablePlugins& plugins) {
    plugins.ShowMatchWinner = [](const MatchResult& result) { MatchWinner::Open(result); };
    plugins.OpenRebuyOrAddon = [](bool addOn, bool relive) { RebuyOrAddon::Open(addOn, relive); };
    plugins.OpenMatchInfo = [] {
        const GameType type = GameData::Shared().Type.Value();
        if (type == GameType::MTT)
            MTTMsg::Open();
        else if (type == GameType::SNG)
            SNGMsgPage::Open();
    };
    plugins.MatchRanking = [] { return MTTScore::Page(); };
    // A failed spawn is passed on as null, because there is then no dialog whose popup could be
    // taken.
    plugins.MatchEntry = []() -> DOPopup* {
        JoinMatch* entry = JoinMatch::Spawn();
        return entry ? &entry->Popup() : nullptr;
    };
}

} // namespace brivane
