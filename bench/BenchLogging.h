#pragma once

#include <QLoggingCategory>

namespace brivane::bench {

/// Logging as the shipped (release) program has it: no line is built or written. A debug
/// build would otherwise print a line per push; a sink would make every push build its line.
inline void UseShippedLogging() {
    QLoggingCategory::setFilterRules(QStringLiteral("brivane.debug=false"));
}

} // namespace brivane::bench
