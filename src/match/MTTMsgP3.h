#pragma once

#include "match/MTTListTab.h"

namespace brivane {

/// The blind tab of the tournament information page: every level of the tournament's blind
/// structure, the level now played in cyan. Always shown at the popup's tall height.
class MTTMsgP3 : public MTTListTab {
public:
    using MTTListTab::MTTListTab;

    /// Sizes the popup, then fills the list.
    void SetPageCor();
    /// The rows of the tournament's structure (`MatchData.MTTType`).
    static MTTPageRowList SetPage();
};

} // namespace brivane
