#pragma once

namespace brivane {

/// How a popup panel enters and leaves (DOPopup).
enum class AnimType {
    Up2Down = 0,    ///< slides down from above
    Left2Right = 1, ///< slides in from the left
    Right2Left = 2, ///< slides in from the right
    Popup = 3,      ///< fades and grows in place
    Custom = 4,     ///< slides between the configured StartPosition and EndPosition
    Down2Up = 5,    ///< slides up from below
};

} // namespace brivane
