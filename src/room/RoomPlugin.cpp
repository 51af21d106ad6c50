/*
 * Fills the table's plugin slots with lambdas that open the room views, so the table can reach
 * them through TablePlugins without naming their classes. Filling builds no view; each lambda
 * makes or spawns its own when the table calls it.
 */
#include "room/RoomPlugin.h"

#include "room/AuditMsg.h"
#include "room/GamerOption.h"
#include "room/MenuPopup.h"
#include "room/OffScore.h"
#include "room/PartnerList.h"
#include "room/RoomMessage.h"
#include "room/WaitForAudit.h"
#include "ui/plugins/TablePlugins.h"

namespace brivane {

void RoomPlugin::Fill(TablePlugins& plugins) {
    plugins.RoomMenu = []() -> DOPopup* {
        MenuPopup* menu = MenuPopup::Spawn();
        // Spawn can yield null, so the address is taken only from a real menu, and the caller has
        // to accept nullptr.
        return menu ? &menu->Popup() : nullptr;
    };
    plugins.OpenRoomInfo = [] { RoomMessage::Open(); };
    plugins.ShowOffScore = [](const QString& avatar, int takeCoin, int profit) {
        OffScore::Open(avatar, takeCoin, profit);
    };
    plugins.OpenPartnerList = [](const QString& uid) { PartnerList::Open(uid); };
    plugins.OpenGamerOption = [](const QString& uid) { GamerOption::OpenFor(uid); };
    plugins.AuditNotice = [](std::function<void()> onTap) { return AuditMsg::Make(std::move(onTap)); };
    plugins.WaitForAudit = [](const ui::View& scene) -> std::unique_ptr<ui::ViewBase> {
        return std::make_unique<WaitForAudit>(scene);
    };
}

} // namespace brivane
