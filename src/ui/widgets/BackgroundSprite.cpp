/*
 * Keeps a background's picture in step with the table theme through a subscription tied to the
 * background item.
 */
#include "ui/widgets/BackgroundSprite.h"

#include "state/GameSetting.h"
#include "ui/toolkit/Image.h"
#include "ui/toolkit/Lifetime.h"
#include "ui/widgets/ThemeColors.h"

#include <QQuickWindow>

namespace brivane {

using namespace ui;

void BackgroundSprite::Attach(const View& background) {
    // Held by pointer because the lambda's captures are const, yet the flag must flip once the
    // first picture is set.
    auto first = std::make_shared<bool>(true);
    TieTo(background.Item(), GameSetting::TableSprite().Subscribe([background, first](int theme) {
        const Image picture(background.Item());
        picture.SetSprite(ThemeColors::TablePicture(theme));
        picture.SetEnabled(true);
        if (!std::exchange(*first, false) && background.Item() && background.Item()->window())
            background.Item()->window()->releaseResources(); // a theme change: free the old picture
    }));
}

} // namespace brivane
