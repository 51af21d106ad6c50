#pragma once

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcBrivane)

namespace brivane::_ {

/// Writes "Brivane3D: " + text to the platform log, in debug builds only (a sink installed
/// by a test sees it in every build). The line reads exactly so under Qt's default message
/// pattern; the category "brivane" (debug level) switches it on and off. Never pass a
/// session id, pin or other secret here.
void Log(const QString& text);

/// True when Log writes anything: a debug build with the category's debug level on, or a
/// sink installed. Check it before building an expensive line (a whole push as JSON).
bool LogEnabled();

/// Receives every line written by Log (tests capture log lines through this). Returns the
/// previous sink; pass nullptr to restore the default (the Qt log).
using LogSink = void (*)(const QString& line);
LogSink SetLogSink(LogSink sink);

} // namespace brivane::_
