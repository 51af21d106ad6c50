/*
 * Hides the new card, then shows it if cardIndex parses as an integer; darkening comes last
 * because show clears the dark cover.
 */
#include "ui/card/CardContainer.h"

namespace brivane {

CardContainer::CardContainer(const ui::View& place)
    : Index(place.Property("cardIndex").toString()), isDark(place.Property("isDark").toBool()), place_(place),
      card_(Card::LoadCard(place)) {
    card_->Root().Hide();
    if (Index.isEmpty())
        return;
    bool ok = false;
    const int index = Index.toInt(&ok);
    if (!ok)
        return;
    card_->show(index, false);
    if (isDark)
        card_->Darken();
}

} // namespace brivane
