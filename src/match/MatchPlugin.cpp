#include "match/MatchPlugin.h"

#include "match/JoinMatch.h"
#include "match/MatchWinner.h"
#include "ui/plugins/TablePlugins.h"

namespace brivane {

void MatchPlugin::Fill(TablePlugins& plugins) {
    plugins.ShowMatchWinner = [](const MatchResult& result) { MatchWinner::Open(result); };
    plugins.MatchEntry = []() -> DOPopup* {
        JoinMatch* entry = JoinMatch::Spawn();
        return entry ? &entry->Popup() : nullptr;
    };
}

} // namespace brivane
