#pragma once

namespace brivane {

class TablePlugins;

/// Plugs room management into the table: the table menu behind the menu button, the room
/// information card behind the room button, the owner's audit notice, the player's audit
/// countdown, the early cash-out's result, and from the profile the owner's options for a
/// player and the partner check.
class RoomPlugin {
public:
    static void Fill(TablePlugins& plugins);
};

} // namespace brivane
