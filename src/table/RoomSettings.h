#pragma once

#include "core/DisposableGroup.h"

namespace brivane {

class Controller;

/// The table's reactions to the room's settings and to the owner's actions on the room:
/// header and banner texts, the owner and start buttons, the game-type icon, the public card
/// places of the king-three table, pause notices, the owner's setting changes, kicks, forced
/// stand-ups, muting and the raise-shortcut layout. Subscribed for the controller's life.
class RoomSettings {
public:
    explicit RoomSettings(Controller& table);

private:
    void OnType();
    void OnPaused(int paused);

    Controller& table_;
    DisposableGroup subscriptions_;
};

} // namespace brivane
