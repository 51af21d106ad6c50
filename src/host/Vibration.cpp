/*
 * Forwards a vibration to the host through HostAbi and logs it when that returns false.
 */
#include "host/Vibration.h"

#include "core/Log.h"
#include "host/HostAbi.h"

namespace brivane {

void Vibration::Vibrate(int milliseconds) {
    if (!HostAbi::Vibrate(milliseconds))
        _::Log(QStringLiteral("Brivane: vibrate %1 ms (no vibrator registered)").arg(milliseconds));
}

} // namespace brivane
