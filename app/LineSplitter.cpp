/*
 * Joins chunks into lines across calls: Feed cuts at newlines, Append keeps or counts each part,
 * and EndLine reports the outcome to one of the two handlers.
 */
#include "LineSplitter.h"

#include <utility>

namespace brivane {

LineSplitter::LineSplitter(LineHandler onLine, OverlongHandler onOverlong, qsizetype maxLine)
    : onLine_(std::move(onLine)), onOverlong_(std::move(onOverlong)), maxLine_(maxLine) {}

void LineSplitter::Feed(QByteArrayView bytes) {
    for (qsizetype nl = bytes.indexOf('\n'); nl >= 0; nl = bytes.indexOf('\n')) {
        Append(bytes.first(nl));
        EndLine();
        bytes = bytes.sliced(nl + 1);
    }
    Append(bytes);
}

void LineSplitter::Finish() {
    if (!pending_.isEmpty() || dropped_ > 0)
        EndLine();
}

void LineSplitter::Append(QByteArrayView part) {
    if (dropped_ == 0 && pending_.size() + part.size() <= maxLine_) {
        pending_.append(part);
        return;
    }
    // Once above zero, this count sends the line's later parts here too. With a limit of 10, parts
    // of 8 and 5 bytes give 13.
    dropped_ += pending_.size() + part.size();
    pending_.clear();
    pending_.squeeze();
}

void LineSplitter::EndLine() {
    if (dropped_ > 0) {
        onOverlong_(std::exchange(dropped_, 0));
        return;
    }
    onLine_(std::exchange(pending_, {}));
}

} // namespace brivane
