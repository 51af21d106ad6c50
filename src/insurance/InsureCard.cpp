/*
 * Shows a card face on a toggle and darkens it while the toggle is off. The view is loaded once,
 * in the constructor; each spawn subscribes the shading to the toggle, and SetCard then draws the
 * number.
 */
#include "insurance/InsureCard.h"

#include "ui/card/Card.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"

namespace brivane {

InsureCard::InsureCard(QObject* owner) {
    Load(ui::Templates::ModuleUrl(QStringLiteral("insurance"), QStringLiteral("InsureCard.qml")),
         ui::NameTable(QStringLiteral("InsureCard")).Add(QStringLiteral("CardPlace"), place_), nullptr, owner);
    toggle = ui::Toggle(Root().Item());
    container_ = std::make_unique<CardContainer>(place_);
}

ui::PoolTemplate InsureCard::Template() {
    return {PoolName, [](QObject* owner) { return std::make_unique<InsureCard>(owner); }};
}

void InsureCard::OnSpawn() {
    disposables += toggle.OnValueChanged([this](bool on) { Shade(on); });
}

void InsureCard::SetCard(int number) {
    number_ = number;
    container_->CardInstance()->Show(number, false);
    // Shades the new face for the present state at once, without waiting for the next change of
    // the toggle.
    Shade(toggle.IsOn());
}

void InsureCard::Shade(bool on) const {
    Card* card = container_->CardInstance();
    if (on)
        card->reColor();
    else
        card->Darken();
}

} // namespace brivane
