/*
 * Switches a button's interactivity and recolours its texts and image to match; a colour field
 * changed later shows only after the next setInteractable.
 */
#include "ui/widgets/CButton.h"

namespace brivane {

CButton::CButton(ui::Button b, ui::Image i, std::vector<ui::Text> texts)
    : button(std::move(b)), image(std::move(i)), Texts(std::move(texts)) {}

void CButton::setInteractable(bool enabled) const {
    button.SetInteractable(enabled);
    const QColor color = enabled ? NormalColor : DisableColor;
    for (const ui::Text& text : Texts)
        text.SetColor(color);
    image.SetColor(color);
}

} // namespace brivane
