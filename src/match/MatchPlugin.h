#pragma once

namespace brivane {

class TablePlugins;

/// What the tournament views give the table: the entry dialog and the result dialog.
class MatchPlugin {
public:
    static void Fill(TablePlugins& plugins);
};

} // namespace brivane
