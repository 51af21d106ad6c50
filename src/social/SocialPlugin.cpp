#include "social/SocialPlugin.h"

#include "social/SpkTextGo.h"
#include "ui/plugins/TablePlugins.h"

namespace brivane {

void SocialPlugin::Fill(TablePlugins& plugins) {
    plugins.ChatBubble = [](const ui::View& place) -> std::unique_ptr<ChatBubbleView> {
        return std::make_unique<SpkTextGo>(place);
    };
}

} // namespace brivane
