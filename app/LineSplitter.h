#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <functional>

namespace brivane {

/// Cuts a byte stream into lines at '\n'. A line longer than the limit is not kept: its
/// bytes are dropped as they come, up to its newline, and it is reported once with its size,
/// so a writer that never ends a line cannot make the host hold it.
class LineSplitter {
public:
    using LineHandler = std::function<void(const QByteArray& line)>;
    using OverlongHandler = std::function<void(qsizetype bytes)>;

    static constexpr qsizetype kDefaultMaxLine = 1 << 20;

    LineSplitter(LineHandler onLine, OverlongHandler onOverlong, qsizetype maxLine = kDefaultMaxLine);

    void Feed(QByteArrayView bytes);
    /// The end of the stream: a last line without newline still counts.
    void Finish();

private:
    void Append(QByteArrayView part);
    void EndLine();

    LineHandler onLine_;
    OverlongHandler onOverlong_;
    qsizetype maxLine_;
    QByteArray pending_;
    qsizetype dropped_ = 0; // bytes of the overlong line being skipped; 0: none
};

} // namespace brivane
