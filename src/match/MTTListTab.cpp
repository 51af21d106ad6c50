/*
 * Shows a tab's rows in its list, waiting for the popup when its height has to change first. Show
 * asks for the height and calls Fill at once or after the delay; Reset drops requests, waiting
 * rows and shown rows alike.
 */
#include "match/MTTListTab.h"

#include "core/Scheduler.h"

namespace brivane {

MTTListTab::MTTListTab(const ui::RecyclingList& list, Resize resize)
    : list_(list), resize_(std::move(resize)), model_(MTTPageData::Keys()) {
    list_.SetModel(&model_);
}

MTTListTab::~MTTListTab() = default;

void MTTListTab::Reset() {
    requests.Reset();
    wait_.Dispose();
    rows_.clear();
    model_.SetRows({});
}

void MTTListTab::Show(MTTPageRowList rows, bool addHeight) {
    // Drops rows still waiting from an earlier call, which would otherwise replace the newer ones
    // when their delay ends.
    wait_.Dispose();
    if (!resize_ || !resize_(addHeight)) {
        Fill(std::move(rows));
        return;
    }
    // The rows come once the popup has its new height, not while it grows under them.
    auto shared = std::make_shared<MTTPageRowList>(std::move(rows));
    wait_ = Scheduler::Shared().After(kResizeMs, [this, shared] { Fill(std::move(*shared)); });
}

void MTTListTab::Fill(MTTPageRowList rows) {
    rows_ = std::move(rows);
    QList<QVariantMap> presented;
    presented.reserve(static_cast<qsizetype>(rows_.size()));
    for (const auto& row : rows_)
        presented << row->Present();
    model_.SetRows(std::move(presented));
    list_.ScrollToTop();
}

} // namespace brivane
