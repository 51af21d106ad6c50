#include "ui/widgets/ExplainPage.h"

#include "ui/toolkit/Templates.h"

namespace brivane {

ExplainPage::ExplainPage(const ui::View& page, QUrl content) : page_(page), template_(std::move(content)) {
    if (QQuickItem* item = page_.Item())
        shown_ = QObject::connect(item, &QQuickItem::visibleChanged, [this] { Check(); });
    Check();
}

ExplainPage::~ExplainPage() {
    QObject::disconnect(shown_);
}

void ExplainPage::Check() {
    if (hasInit || !page_.ActiveInHierarchy())
        return;
    hasInit = true;
    OnFirstShow();
}

void ExplainPage::OnFirstShow() {
    // A page shown while a derived page is still being made comes here with no template of
    // its own; the derived page sets itself up when its constructor runs.
    if (!template_.isEmpty())
        content_ = MakeContent(template_);
}

ui::View ExplainPage::MakeContent(const QUrl& tmpl) const {
    return ui::View(ui::Templates::Shared().Create(tmpl, page_.Item(), page_.Item()));
}

} // namespace brivane
