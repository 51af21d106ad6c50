/*
 * Translates between text lines and calls. An incoming line is parsed as JSON and goes either to
 * the automation handler or to the message sink, and a host command leaves as one JSON line.
 * Commands and replies go to the first writer, refused lines and vibrations to the second.
 */
#include "StdioProtocol.h"

#include "LineSplitter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace brivane {

StdioProtocol::StdioProtocol(LineWriter out, LineWriter err, MessageSink messages, bool automationEnabled)
    : out_(std::move(out)), err_(std::move(err)), messages_(std::move(messages)),
      automationEnabled_(automationEnabled) {}

void StdioProtocol::Reject(const QString& why, qsizetype bytes) {
    // Nothing of the line itself: however it is written, it may carry a session id.
    err_("brivane-table: ignored a stdin line of " + QByteArray::number(bytes) + " bytes: " + why.toUtf8());
}

void StdioProtocol::RejectOverlong(qsizetype bytes) {
    Reject(QStringLiteral("longer than %1 bytes").arg(LineSplitter::kDefaultMaxLine), bytes);
}

void StdioProtocol::HandleLine(const QByteArray& line) {
    const QByteArray trimmed = line.trimmed();
    if (trimmed.isEmpty())
        return;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(trimmed, &parseError);
    // An array parses without error, so the object test is needed as well.
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        Reject(QStringLiteral("not a JSON object"), trimmed.size());
        return;
    }
    const QJsonObject o = doc.object();
    // The key alone decides, whatever its value: a line that has both keys is treated as
    // automation and its message is not sent.
    if (o.contains(QLatin1String("automation"))) {
        if (!automationEnabled_)
            Reject(QStringLiteral("automation is off; start with --automation"), trimmed.size());
        else if (!automation_)
            Reject(QStringLiteral("no automation channel"), trimmed.size());
        else
            out_(automation_(o));
        return;
    }
    const QJsonValue message = o.value(QLatin1String("message"));
    const QJsonValue arg = o.value(QLatin1String("arg"));
    if (!message.isString() || message.toString().isEmpty()) {
        Reject(QStringLiteral("\"message\" must be a non-empty string"), trimmed.size());
        return;
    }
    // A missing or null arg passes and is sent as an empty string. A number such as 5 is refused,
    // because toString() would silently make it empty.
    if (!arg.isUndefined() && !arg.isNull() && !arg.isString()) {
        Reject(QStringLiteral("\"arg\" must be a string"), trimmed.size());
        return;
    }
    messages_(message.toString(), arg.toString());
}

bool StdioProtocol::HandleCommand(const char* method, const char* argsJson) {
    const QString name = QString::fromUtf8(method);
    // Text that is not a JSON array gives an empty one, so the line still carries args as [].
    const QJsonArray args = QJsonDocument::fromJson(argsJson).array();
    // Written by hand so that "command" comes first (a JSON object would sort its keys).
    const QByteArray nameJson = QJsonDocument(QJsonArray{name}).toJson(QJsonDocument::Compact).chopped(1).mid(1);
    // The name went through a one-element array for its quoting and escaping: ["closeGame"]
    // without its brackets leaves "closeGame".
    out_("{\"command\":" + nameJson + ",\"args\":" + QJsonDocument(args).toJson(QJsonDocument::Compact) + "}");
    return name == QLatin1String("closeGame");
}

void StdioProtocol::HandleVibrate(int milliseconds) {
    err_("brivane-table: vibrate " + QByteArray::number(milliseconds) + " ms (no vibrator on the desktop)");
}

} // namespace brivane
