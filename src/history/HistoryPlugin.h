#pragma once

namespace brivane {

class TablePlugins;

/// Plugs the history pages into the table: the hand replay behind the left swipe and the
/// scoreboard behind the right swipe.
class HistoryPlugin {
public:
    static void Fill(TablePlugins& plugins);
};

} // namespace brivane
