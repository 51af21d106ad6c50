/*
 * Collects a button's tintable items once, at construction, and later recolours them together with
 * its two texts.
 */
#include "betting/OPColor.h"

#include "ui/toolkit/Image.h"
#include "ui/toolkit/NameTable.h"

namespace brivane {

OPColor::OPColor(const ui::View& button, ui::Text number, ui::Text text)
    : number_(std::move(number)), text_(std::move(text)) {
    // An empty view leaves the list empty, so recolouring then reaches only the two texts.
    if (!button)
        return;
    for (const QString& name : {QStringLiteral("Bg"), QStringLiteral("Icon")})
        for (QQuickItem* item : ui::NameTable::FindAll(button.Item(), name))
            tinted_.emplace_back(item);
}

void OPColor::SetColorEnabled(bool enabled) const {
    const QColor tint = enabled ? Enabled : Disabled;
    for (const ui::View& v : tinted_)
        ui::Image(v.Item()).SetColor(tint);
    number_.SetColor(tint);
    text_.SetColor(enabled ? TextEnabled : TextDisabled);
}

} // namespace brivane
