#pragma once

#include <QString>

namespace brivane {

/// The machine's battery level 0..100 from the kernel's power-supply folder (`root`),
/// or 100 for a machine without a battery.
int BatteryLevel(const QString& root = QStringLiteral("/sys/class/power_supply"));

} // namespace brivane
