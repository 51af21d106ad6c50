#include "host/Vibration.h"

#include "core/Log.h"

namespace brivane {

void Vibration::Vibrate(int milliseconds) {
    _::Log(QStringLiteral("Brivane: vibrate %1 ms").arg(milliseconds));
}

} // namespace brivane
