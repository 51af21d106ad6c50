#pragma once

namespace brivane {

class TablePlugins;

/// Plugs room management into the table: the table menu behind the menu button and the room information card behind
/// the room button.
class RoomPlugin {
public:
    static void Fill(TablePlugins& plugins);
};

} // namespace brivane
