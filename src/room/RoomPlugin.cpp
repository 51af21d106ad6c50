#include "room/RoomPlugin.h"

#include "room/MenuPopup.h"
#include "room/RoomMessage.h"
#include "ui/plugins/TablePlugins.h"

namespace brivane {

void RoomPlugin::Fill(TablePlugins& plugins) {
    plugins.RoomMenu = []() -> DOPopup* {
        MenuPopup* menu = MenuPopup::Spawn();
        return menu ? &menu->Popup() : nullptr;
    };
    plugins.OpenRoomInfo = [] { RoomMessage::Open(); };
}

} // namespace brivane
