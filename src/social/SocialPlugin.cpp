/*
 * Fills the table's plugin slots with lambdas that hand each request to the social view serving
 * it. They capture nothing, and views are made or spawned only when the table calls a slot.
 */
#include "social/SocialPlugin.h"

#include "social/Emoticon.h"
#include "social/Expression.h"
#include "social/ExpressionPage.h"
#include "social/SpkTextGo.h"
#include "social/Win27Emo.h"
#include "ui/plugins/TablePlugins.h"

namespace brivane {

void SocialPlugin::Fill(TablePlugins& plugins) {
    plugins.ChatBubble = [](const ui::View& place) -> std::unique_ptr<ChatBubbleView> {
        return std::make_unique<SpkTextGo>(place);
    };
    plugins.ThrowEmoticon = [](const EmoticonThrow& emoticon) { Emoticon::Throw(emoticon); };
    plugins.PlayExpression = [](const QString& name, const ui::View& place, std::function<void()> onDone) {
        // The caller gets the function that removes the face early; it is empty when nothing was
        // shown.
        return Expression::Play(name, place, std::move(onDone));
    };
    plugins.ShowAward27 = [] { Win27Emo::Show(); };
    plugins.ExpressionPage = []() -> DOPopup* {
        ExpressionPage* page = ExpressionPage::Spawn();
        // Null when no page could be spawned.
        return page ? &page->Popup() : nullptr;
    };
}

} // namespace brivane
