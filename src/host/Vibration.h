#pragma once

namespace brivane {

/// Shakes the device (the turn timer's last seconds). The desktop has no vibrator: the call
/// is only logged there.
class Vibration {
public:
    static void Vibrate(int milliseconds);
};

} // namespace brivane
