#pragma once

namespace brivane {

class TablePlugins;

/// What the betting controls plug into the table: the settings page.
class BettingPlugin {
public:
    static void Fill(TablePlugins& plugins);
};

} // namespace brivane
