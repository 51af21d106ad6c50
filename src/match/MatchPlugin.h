#pragma once

namespace brivane {

class TablePlugins;

/// What the tournament views give the table: the result dialog.
class MatchPlugin {
public:
    static void Fill(TablePlugins& plugins);
};

} // namespace brivane
