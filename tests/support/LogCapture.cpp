/*
 * One file-wide list and one saved sink back the class, because the log sink is a plain function
 * with no object attached. Construction empties the list and installs Capture; destruction puts
 * the earlier sink back.
 */
#include "support/LogCapture.h"

#include "core/Log.h"

namespace brivane::test {

namespace {
QStringList g_lines;
_::LogSink g_previous = nullptr;

void Capture(const QString& line) {
    g_lines.append(line);
}
} // namespace

LogCapture::LogCapture() {
    g_lines.clear();
    g_previous = _::SetLogSink(&Capture);
}

LogCapture::~LogCapture() {
    _::SetLogSink(g_previous);
    g_lines.clear();
}

const QStringList& LogCapture::Lines() const {
    return g_lines;
}

bool LogCapture::Contains(const QString& needle) const {
    for (const auto& l : g_lines)
        if (l.contains(needle))
            return true;
    return false;
}

void LogCapture::Clear() {
    g_lines.clear();
}

} // namespace brivane::test
