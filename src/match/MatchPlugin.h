#pragma once

namespace brivane {

class TablePlugins;

/// What the tournament views give the table: the entry, rebuy / add-on and result dialogs.
class MatchPlugin {
public:
    static void Fill(TablePlugins& plugins);
};

} // namespace brivane
