#pragma once

#include "match/MTTListTab.h"

namespace brivane {

/// The tables tab of the tournament information page: every running table with its players
/// and its smallest and largest stack, from "/match-rooms".
class MTTMsgP4 : public MTTListTab {
public:
    /// More tables than this make the popup tall.
    static constexpr int kRowsAtNormalHeight = 8;

    using MTTListTab::MTTListTab;

    void requestData();
    /// Fills the tab from the answer's body.
    void Fill(const QString& body);
};

} // namespace brivane
