/*
 * Drains standard input into the line splitter each time the event loop finds it readable.
 */
#include "StdinReader.h"

#include <fcntl.h>
#include <unistd.h>

namespace brivane {

StdinReader::StdinReader(LineSplitter::LineHandler onLine, LineSplitter::OverlongHandler onOverlong)
    : lines_(std::move(onLine), std::move(onOverlong)) {
    const int flags = fcntl(STDIN_FILENO, F_GETFL);
    if (flags < 0)
        return; // no standard input at all
    // ReadAvailable reads until nothing is left, so on a blocking descriptor its last read() would
    // hold up the event loop.
    fcntl(STDIN_FILENO, F_SETFL, flags | O_NONBLOCK);
    notifier_ = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { ReadAvailable(); });
}

StdinReader::~StdinReader() = default;

void StdinReader::ReadAvailable() {
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n > 0) {
            lines_.Feed(QByteArrayView(buffer, static_cast<qsizetype>(n)));
            continue;
        }
        if (n == 0) { // end of input
            // At end of input the descriptor stays readable, so a notifier left on would fire
            // again and again.
            notifier_->setEnabled(false);
            lines_.Finish();
        }
        break; // n < 0: nothing more for now (EAGAIN) or an error
    }
}

} // namespace brivane
