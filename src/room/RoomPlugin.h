#pragma once

namespace brivane {

class TablePlugins;

/// Plugs room management into the table: the table menu behind the menu button, the room
/// information card behind the room button, the owner's audit notice and the player's audit
/// countdown.
class RoomPlugin {
public:
    static void Fill(TablePlugins& plugins);
};

} // namespace brivane
