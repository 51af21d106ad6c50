#pragma once

#include <QByteArray>
#include <QSocketNotifier>

#include <functional>
#include <memory>

namespace brivane {

/// Reads standard input on the UI thread's event loop, line by line, without a thread: the
/// loop is told when input is ready. At the end of input it stops (the table goes on).
class StdinReader {
public:
    using LineHandler = std::function<void(const QByteArray& line)>;

    explicit StdinReader(LineHandler onLine);
    ~StdinReader();
    StdinReader(const StdinReader&) = delete;
    StdinReader& operator=(const StdinReader&) = delete;

private:
    void ReadAvailable();

    LineHandler onLine_;
    QByteArray pending_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace brivane
