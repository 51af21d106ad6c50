#pragma once

#include "ui/toolkit/View.h"

namespace brivane {

/// Shows the table picture of the theme on the table background (a picture), now and on
/// every theme change; after a change the previous picture's resources are released.
class BackgroundSprite {
public:
    static void Attach(const ui::View& background);
};

} // namespace brivane
