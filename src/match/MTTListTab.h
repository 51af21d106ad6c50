#pragma once

#include "core/Disposable.h"
#include "match/MTTPageRows.h"
#include "match/PageRequests.h"
#include "ui/toolkit/RecyclingList.h"
#include "ui/toolkit/RowModel.h"

#include <functional>

namespace brivane {

/// What the list tabs of the tournament information page share: their recycling list, the
/// popup's height they ask for (`resize`: true when the popup is growing or shrinking, after
/// which the rows come once it has), and the answers of the REST API they are filled from.
class MTTListTab {
public:
    /// Asks the popup for its tall (`addHeight`) or normal height; true while it animates.
    using Resize = std::function<bool(bool addHeight)>;
    /// The popup animates its height over this long before the rows show.
    static constexpr int kResizeMs = 200;

    MTTListTab(const ui::RecyclingList& list, Resize resize);
    virtual ~MTTListTab();
    MTTListTab(const MTTListTab&) = delete;
    MTTListTab& operator=(const MTTListTab&) = delete;

    const MTTPageRowList& Rows() const { return rows_; }
    /// Forgets the rows and drops answers still on their way (the page went back to its pool).
    void Reset();

protected:
    /// Sizes the popup, then (at once, or after its animation) shows `rows`.
    void Show(MTTPageRowList rows, bool addHeight);
    /// The tab's REST requests, dropped by Reset.
    PageRequests requests;

private:
    void Fill(MTTPageRowList rows);

    ui::RecyclingList list_;
    Resize resize_;
    ui::RowModel model_;
    MTTPageRowList rows_;
    Disposable wait_;
};

} // namespace brivane
