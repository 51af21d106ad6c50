#include "match/MatchPlugin.h"

#include "match/JoinMatch.h"
#include "match/MatchWinner.h"
#include "match/RebuyOrAddon.h"
#include "ui/plugins/TablePlugins.h"

namespace brivane {

void MatchPlugin::Fill(TablePlugins& plugins) {
    plugins.ShowMatchWinner = [](const MatchResult& result) { MatchWinner::Open(result); };
    plugins.OpenRebuyOrAddon = [](bool addOn, bool relive) { RebuyOrAddon::Open(addOn, relive); };
    plugins.MatchEntry = []() -> DOPopup* {
        JoinMatch* entry = JoinMatch::Spawn();
        return entry ? &entry->Popup() : nullptr;
    };
}

} // namespace brivane
