/*
 * Builds the blind rows from the built-in table that matches the tournament type in GameData, so
 * unlike its sibling tabs it sends no request.
 */
#include "match/MTTMsgP3.h"

#include "state/GameData.h"

namespace brivane {

void MTTMsgP3::SetPageCor() {
    Show(SetPage(), true);
}

MTTPageRowList MTTMsgP3::SetPage() {
    MTTPageRowList rows;
    const auto& levels = BlindStructure(GameData::Shared().MatchData.MTTType);
    for (std::size_t i = 0; i < levels.size(); ++i)
        rows.push_back(std::make_shared<BBLevelListGoData>(int(i) + 1, levels[i].BB, levels[i].Ante));
    return rows;
}

} // namespace brivane
