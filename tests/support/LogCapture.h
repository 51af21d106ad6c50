#pragma once

#include <QString>
#include <QStringList>

namespace brivane::test {

/// Captures every line written through _::Log while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const QStringList& Lines() const;
    /// True when some captured line contains `needle`.
    bool Contains(const QString& needle) const;
    void Clear();
};

} // namespace brivane::test
