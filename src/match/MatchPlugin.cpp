#include "match/MatchPlugin.h"

#include "match/MatchWinner.h"
#include "ui/plugins/TablePlugins.h"

namespace brivane {

void MatchPlugin::Fill(TablePlugins& plugins) {
    plugins.ShowMatchWinner = [](const MatchResult& result) { MatchWinner::Open(result); };
}

} // namespace brivane
