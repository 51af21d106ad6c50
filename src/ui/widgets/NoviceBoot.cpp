/*
 * Builds the guide from its template, puts a pooled backdrop beneath it and steps through its
 * pages by tap. Taps and the table's reset both end in Destroy, which runs once. The guide is a
 * QObject child of its item, so destroying the item also deletes the guide.
 */
#include "ui/widgets/NoviceBoot.h"

#include "net/bus/RxSubjects.h"
#include "ui/dialogs/ModalHelper.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"

namespace brivane {

using namespace ui;

NoviceBoot* NoviceBoot::Create(const View& layer) {
    QStringList errors;
    QQuickItem* item = Templates::Shared().Create(Templates::UiUrl(QStringLiteral("widgets/NoviceBoot.qml")),
                                                  layer.Item(), layer.Item(), &errors);
    if (!item)
        return nullptr;
    auto* guide = new NoviceBoot(item);
    guide->errors_ << errors;
    return guide;
}

NoviceBoot::NoviceBoot(QQuickItem* root) : QObject(root), root_(root) {
    errors_ << NameTable(QStringLiteral("NoviceBoot"))
                   .AddList(QStringLiteral("Page"), pages_)
                   .Add(QStringLiteral("Tap"), tap_)
                   .Bind(root);
    NameTable::Report(QStringLiteral("NoviceBoot"), NameTable::TemplateOf(root), errors_);
    root_.FillParent();
    // The backdrop dims the table under the guide; it takes no action of its own.
    modal = ModalHelper::Create();
    if (modal) {
        modal->Show(root_.Parent(), {}, kBackdrop);
        modalRoot_ = modal->Root();
        // The backdrop was just added to the same parent, so the guide must move in front of it
        // again.
        root_.SetAsLastSibling();
    }
    disposables_ += tap_.OnClick([this] { OnClick(); });
    disposables_ += RxSubjects::Shared().GameReset.Subscribe([this](bool) { Destroy(); });
}

NoviceBoot::~NoviceBoot() {
    disposables_.Clear();
}

void NoviceBoot::OnClick() {
    if (destroyed_)
        return;
    ++clickTimes;
    // clickTimes doubles as the index of the page on show: with three pages, taps one and two show
    // pages 1 and 2, and the third ends the guide. With no pages the first tap ends it.
    if (clickTimes >= int(pages_.size())) {
        Destroy();
        return;
    }
    pages_[std::size_t(clickTimes)].Show();
    pages_[std::size_t(clickTimes - 1)].Hide();
}

void NoviceBoot::Destroy() {
    if (destroyed_)
        return;
    // Set before the teardown, so a repeated call or a late tap returns early.
    destroyed_ = true;
    disposables_.Clear();
    modal = nullptr;
    PoolMan::Despawn(std::exchange(modalRoot_, View()));
    root_.Destroy(); // the guide object goes with its item
}

} // namespace brivane
