#pragma once

#include "LineSplitter.h"

#include <QByteArray>
#include <QSocketNotifier>

#include <functional>
#include <memory>

namespace brivane {

/// Reads standard input on the UI thread's event loop, line by line, without a thread: the
/// loop is told when input is ready. At the end of input it stops (the table goes on). Lines
/// over `LineSplitter::kDefaultMaxLine` bytes are dropped and reported to `onOverlong`.
class StdinReader {
public:
    StdinReader(LineSplitter::LineHandler onLine, LineSplitter::OverlongHandler onOverlong);
    ~StdinReader();
    StdinReader(const StdinReader&) = delete;
    StdinReader& operator=(const StdinReader&) = delete;

private:
    void ReadAvailable();

    LineSplitter lines_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace brivane
