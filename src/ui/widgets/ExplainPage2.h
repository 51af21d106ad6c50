#pragma once

#include "core/Disposable.h"
#include "ui/widgets/ExplainPage.h"

namespace brivane {

/// The hand-ranking page: once shown it follows the room's game type, showing the king_three
/// rules in a king_three room and the normal rules otherwise (each made on first need).
class ExplainPage2 : public ExplainPage {
public:
    ExplainPage2(const ui::View& page, QUrl kingThree, QUrl normal);

    ui::View kingThreeContent, normalContent;

private:
    void OnFirstShow() override;
    void ShowFor(bool kingThree);

    QUrl kingThreeTemplate_, normalTemplate_;
    Disposable type_;
};

} // namespace brivane
