#pragma once

#include <QString>

namespace brivane {

/// The app's version string, sent with every remote call ("ver").
QString AppVersion();

} // namespace brivane
