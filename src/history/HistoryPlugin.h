#pragma once

namespace brivane {

class TablePlugins;

/// Plugs the history pages into the table: the hand replay behind the left swipe, the
/// scoreboard behind the right swipe, the hand list and the player profile behind an avatar.
class HistoryPlugin {
public:
    static void Fill(TablePlugins& plugins);
};

} // namespace brivane
