#pragma once

#include "ui/toolkit/View.h"

namespace brivane {

/// Colours a button's background (a Rectangle: fill and border) with the table theme, now and
/// on every change of `TableSprite`, for as long as the background lives.
class ButtonColor {
public:
    static void Attach(const ui::View& background);
    /// Colours `background` for theme `tableSprite`.
    static void Apply(const ui::View& background, int tableSprite);
};

} // namespace brivane
