#pragma once

#include "ui/card/Card.h"

namespace brivane {

/// A fixed place in a layout that holds one card, scaled to the place's width. The place's
/// item may declare `property string cardIndex` (a display index shown from the start, for
/// fixed illustrations) and `property bool isDark` (that card darkened).
class CardContainer {
public:
    /// Makes the card under `place`, hidden (or showing `cardIndex`).
    explicit CardContainer(const ui::View& place);

    Card* CardInstance() const { return card_.get(); }
    ui::View Place() const { return place_; }

    QString Index;
    bool isDark = false;

private:
    ui::View place_;
    std::unique_ptr<Card> card_;
};

} // namespace brivane
