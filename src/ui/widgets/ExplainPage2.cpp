#include "ui/widgets/ExplainPage2.h"

#include "state/GameData.h"

namespace brivane {

ExplainPage2::ExplainPage2(const ui::View& page, QUrl kingThree, QUrl normal)
    : ExplainPage(page, QUrl()), kingThreeTemplate_(std::move(kingThree)), normalTemplate_(std::move(normal)) {
    // The base may have found the page shown already, before these templates were set.
    if (hasInit && !type_.IsActive())
        OnFirstShow();
}

void ExplainPage2::OnFirstShow() {
    if (kingThreeTemplate_.isEmpty())
        return; // still constructing: the constructor calls again
    type_ = GameData::Shared().Type.Subscribe([this](GameType t) { ShowFor(t == GameType::KingThree); });
}

void ExplainPage2::ShowFor(bool kingThree) {
    kingThreeContent.Hide();
    normalContent.Hide();
    ui::View& content = kingThree ? kingThreeContent : normalContent;
    if (!content)
        content = MakeContent(kingThree ? kingThreeTemplate_ : normalTemplate_);
    content.Show();
}

} // namespace brivane
