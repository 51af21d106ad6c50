#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <functional>

namespace brivane {

/// The desktop host's line protocol. In, one JSON object per stdin line:
/// {"message": "<host message>", "arg": "<string>"} goes to the table as that host message;
/// a line with an "automation" key goes to the automation handler, whose reply is one line
/// on stdout. Out, one JSON object per host command: {"command": "<host method>", "args": [...]}.
/// A malformed line is reported on stderr and ignored; so is a vibration asked for.
class StdioProtocol {
public:
    using LineWriter = std::function<void(const QByteArray& line)>;
    using MessageSink = std::function<void(const QString& name, const QString& arg)>;
    /// Answers one automation request with the reply line (without its newline).
    using AutomationHandler = std::function<QByteArray(const QJsonObject& request)>;

    StdioProtocol(LineWriter out, LineWriter err, MessageSink messages, bool automationEnabled);

    /// Registers the automation channel (used only with --automation).
    void SetAutomationHandler(AutomationHandler handler) { automation_ = std::move(handler); }

    /// One line read from stdin (without its newline).
    void HandleLine(const QByteArray& line);
    /// A stdin line too long to be read, dropped unread.
    void RejectOverlong(qsizetype bytes);
    /// One host command as the C interface delivers it; prints it. True for "closeGame",
    /// after which the host ends.
    bool HandleCommand(const char* method, const char* argsJson);
    /// The table asks for a vibration: the desktop has no vibrator, so it is only noted on
    /// stderr (stdout carries only commands and automation replies).
    void HandleVibrate(int milliseconds);

private:
    void Reject(const QString& why, qsizetype bytes);

    LineWriter out_, err_;
    MessageSink messages_;
    bool automationEnabled_;
    AutomationHandler automation_;
};

} // namespace brivane
