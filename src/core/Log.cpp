#include "core/Log.h"

Q_LOGGING_CATEGORY(lcBrivane, "brivane")

namespace brivane::_ {

namespace {
LogSink g_sink = nullptr;
}

void Log(const QString& text) {
#ifdef QT_NO_DEBUG
    Q_UNUSED(text);
#else
    const QString line = QStringLiteral("Brivane3D: ") + text;
    if (g_sink) {
        g_sink(line);
        return;
    }
    qCDebug(lcBrivane).noquote() << line;
#endif
}

bool LogEnabled() {
#ifdef QT_NO_DEBUG
    return false;
#else
    return g_sink != nullptr || lcBrivane().isDebugEnabled();
#endif
}

LogSink SetLogSink(LogSink sink) {
    LogSink previous = g_sink;
    g_sink = sink;
    return previous;
}

} // namespace brivane::_
