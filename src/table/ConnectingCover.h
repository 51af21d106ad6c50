#pragma once

#include "ui/toolkit/ViewBase.h"

namespace brivane {

/// The cover shown while the socket session reconnects. It lies on the UI layer beside the
/// table rather than inside the table scene, so that when raised it is drawn over the seats,
/// the pots, the dealer button and the action panel and takes every tap meant for them.
class ConnectingCover : public ui::ViewBase {
public:
    /// Makes the cover, hidden, over the whole of `layer`.
    explicit ConnectingCover(const ui::View& layer);

    /// Shows the cover on top of everything else on its layer, or hides it.
    void SetShown(bool shown);
};

} // namespace brivane
