#include "StdinReader.h"

#include <fcntl.h>
#include <unistd.h>

namespace brivane {

StdinReader::StdinReader(LineHandler onLine) : onLine_(std::move(onLine)) {
    const int flags = fcntl(STDIN_FILENO, F_GETFL);
    if (flags < 0)
        return; // no standard input at all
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
            pending_.append(buffer, static_cast<qsizetype>(n));
            continue;
        }
        if (n == 0) { // end of input: a last line without newline still counts
            notifier_->setEnabled(false);
            if (!pending_.isEmpty())
                onLine_(std::exchange(pending_, {}));
        }
        break; // n < 0: nothing more for now (EAGAIN) or an error
    }
    for (qsizetype nl = pending_.indexOf('\n'); nl >= 0; nl = pending_.indexOf('\n')) {
        const QByteArray line = pending_.left(nl);
        pending_.remove(0, nl + 1);
        onLine_(line);
    }
}

} // namespace brivane
