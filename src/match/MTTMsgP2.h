#pragma once

#include "match/MTTListTab.h"
#include "ui/toolkit/Text.h"

namespace brivane {

/// The prize tab of the tournament information page: the prize pool, the number of places
/// paid and one row per place, from "/match-award".
class MTTMsgP2 : public MTTListTab {
public:
    /// More places than this make the popup tall.
    static constexpr int kRowsAtNormalHeight = 5;

    MTTMsgP2(const ui::RecyclingList& list, const ui::Text& jackpotTotal, const ui::Text& count, Resize resize);

    void requestData();
    /// Fills the tab from the answer's body.
    void Fill(const QString& body);

    ui::Text JackpotTotal, Count;
};

} // namespace brivane
