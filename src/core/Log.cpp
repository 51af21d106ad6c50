#include "core/Log.h"

Q_LOGGING_CATEGORY(lcBrivane, "brivane")

namespace brivane::_ {

namespace {
LogSink g_sink = nullptr;

// Release builds write nothing to the platform log; an installed sink (tests) still sees
// every line.
constexpr bool kPlatformLog =
#ifdef QT_NO_DEBUG
    false;
#else
    true;
#endif
} // namespace

void Log(const QString& text) {
    if (!g_sink && !kPlatformLog)
        return;
    const QString line = QStringLiteral("Brivane3D: ") + text;
    if (g_sink) {
        g_sink(line);
        return;
    }
    // The category switches the lines on and off; they are written under the default one
    // so that Qt's default message pattern puts no category name before the prefix (hosts
    // filter the platform log by it). The process-wide pattern is the host's to choose.
    if (lcBrivane().isDebugEnabled())
        QMessageLogger(nullptr, 0, nullptr).debug().noquote() << line;
}

bool LogEnabled() {
    return g_sink != nullptr || (kPlatformLog && lcBrivane().isDebugEnabled());
}

LogSink SetLogSink(LogSink sink) {
    LogSink previous = g_sink;
    g_sink = sink;
    return previous;
}

} // namespace brivane::_
