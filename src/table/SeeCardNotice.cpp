/*
 * Shows a timed notice through two chained fades, the second started when the first completes;
 * done_ turns true at the end, so an owner can then drop the object.
 */
#include "table/SeeCardNotice.h"

#include "table/TableTemplate.h"
#include "table/TableTexts.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/RichText.h"
#include "ui/tween/TweenEngine.h"
#include "ui/tween/Tweens.h"

namespace brivane {

SeeCardNotice::SeeCardNotice(const QString& name, const ui::View& holder) {
    Load(TableTemplate::Url(QStringLiteral("SeeCardTips.qml")),
         ui::NameTable(QStringLiteral("SeeCardTips")).Add(QStringLiteral("Text"), text_), G::UICvs().Item());
    text_.SetRichText(TableTexts::SeeCardNotice(ui::RichText::Escape(name)));
    Root().SetAlpha(0);
    Root().Show();
    Root().SetParent(holder, true);
    // Both tweens capture this and carry InstanceId() as their tag, which lets the destructor stop
    // them before they touch a deleted notice.
    ui::Tweens::Fade(Root(), 1, FadeSeconds).SetTag(InstanceId()).OnComplete([this] {
        ui::Tweens::Fade(Root(), 0, FadeSeconds).SetDelay(StaySeconds).SetTag(InstanceId()).OnComplete([this] {
            done_ = true;
            Root().Hide();
            Root().Destroy();
        });
    });
}

SeeCardNotice::~SeeCardNotice() {
    if (ui::TweenEngine::HasShared())
        ui::Tweens::Kill(InstanceId());
}

} // namespace brivane
