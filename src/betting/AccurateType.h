#pragma once

namespace brivane {

/// The state of the panel's raise area while the precise-raise keypad is in use; each
/// state names the one button the area shows.
enum class AccurateType : int {
    Cancel = 0,  ///< the cancel button only (no usable amount typed)
    Yes = 1,     ///< the confirm button only
    Allin = 2,   ///< the all-in button only (the amount reached the maximum)
    Default = 3, ///< the raise button; the keypad is hidden
};

} // namespace brivane
