/*
 * Recolours a button's fill and border for each theme value its subscription delivers.
 */
#include "ui/widgets/ButtonColor.h"

#include "state/GameSetting.h"
#include "ui/toolkit/Image.h"
#include "ui/toolkit/Lifetime.h"
#include "ui/widgets/ThemeColors.h"

namespace brivane {

using namespace ui;

void ButtonColor::Apply(const View& background, int tableSprite) {
    Image(background.Item()).SetColor(ThemeColors::BgColor(tableSprite));
    // The border is an object of its own in a QML Rectangle; an item without one gets just the
    // fill colour.
    if (QObject* border = background.Property("border").value<QObject*>())
        border->setProperty("color", ThemeColors::BorderColor(tableSprite));
}

void ButtonColor::Attach(const View& background) {
    TieTo(background.Item(),
          GameSetting::TableSprite().Subscribe([background](int theme) { Apply(background, theme); }));
}

} // namespace brivane
