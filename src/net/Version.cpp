/*
 * Returns the BRIVANE_APP_VERSION macro, which must expand to a string literal, as a QString.
 */
#include "net/Version.h"

namespace brivane {

QString AppVersion() {
    return QStringLiteral(BRIVANE_APP_VERSION);
}

} // namespace brivane
