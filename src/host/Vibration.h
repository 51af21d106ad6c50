#pragma once

namespace brivane {

/// Shakes the device (the turn timer's last seconds) through the embedding host's vibrate
/// function (brivane/host.h); with none registered the request is only logged.
class Vibration {
public:
    static void Vibrate(int milliseconds);
};

} // namespace brivane
