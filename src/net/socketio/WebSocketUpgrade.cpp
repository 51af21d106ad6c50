/*
 * Writes the HTTP request that opens a WebSocket and checks the server's answer to it. One object
 * serves one handshake: the key given to the constructor goes out in Request() and is hashed again
 * in CheckHeaders() to verify the reply. Read() keeps no bytes between calls, so it must be given
 * everything received from the start each time until it stops returning NeedMore. Failures pass
 * through Fail(), which stores the text for ErrorText().
 */
#include "net/socketio/WebSocketUpgrade.h"

#include <QCryptographicHash>
#include <QList>
#include <QRandomGenerator>

namespace brivane::socketio {

namespace {
// Fixed by RFC 6455 for computing Sec-WebSocket-Accept.
constexpr QByteArrayView kAcceptGuid = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
constexpr QByteArrayView kHeaderEnd = "\r\n\r\n";
// An answer that has not ended after this many bytes is not a WebSocket upgrade.
constexpr qsizetype kMaxHeaderBytes = 16 * 1024;

// Whether the comma-separated header value holds `token` (case-insensitive).
bool HasToken(QByteArrayView value, QByteArrayView token) {
    // The split list owns its parts and lives as long as the loop, so the views into it stay
    // valid.
    for (const QByteArrayView part : value.toByteArray().split(','))
        if (part.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Names the port only when it differs from the scheme's default: wss with 443 gives the bare host,
// while wss with 80 gives host:80.
QByteArray HostHeader(const QUrl& url) {
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']'; // an IPv6 address
    const bool tls = url.scheme() == u"wss";
    const int port = url.port(tls ? 443 : 80);
    if (port != (tls ? 443 : 80))
        host += ':' + QByteArray::number(port);
    return host;
}
} // namespace

WebSocketUpgrade::WebSocketUpgrade(const QUrl& url, QByteArray key) : url_(url), key_(std::move(key)) {}

QByteArray WebSocketUpgrade::NewKey() {
    quint32 raw[4];
    QRandomGenerator::system()->fillRange(raw);
    return QByteArray(reinterpret_cast<const char*>(raw), sizeof raw).toBase64();
}

// Feeding the key and then the GUID gives the same hash as their concatenation. The key goes in as
// base64 text, not decoded.
QByteArray WebSocketUpgrade::AcceptFor(QByteArrayView key) {
    QCryptographicHash sha1(QCryptographicHash::Sha1);
    sha1.addData(key);
    sha1.addData(kAcceptGuid);
    return sha1.result().toBase64();
}

QByteArray WebSocketUpgrade::Request() const {
    // The fully encoded form is plain ASCII, so the Latin-1 conversion loses nothing.
    QByteArray target = url_.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url_.hasQuery())
        target += '?' + url_.query(QUrl::FullyEncoded).toLatin1();
    return "GET " + target + " HTTP/1.1\r\nHost: " + HostHeader(url_) +
           "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: " + key_ +
           "\r\nSec-WebSocket-Version: 13\r\n\r\n";
}

WebSocketUpgrade::Result WebSocketUpgrade::Fail(const QString& text) {
    error_ = text;
    return Result::Error;
}

WebSocketUpgrade::Result WebSocketUpgrade::Read(QByteArrayView received) {
    const qsizetype end = received.indexOf(kHeaderEnd);
    // The limit applies only while the end is not found: 16384 bytes still mean NeedMore, one more
    // is an error.
    if (end < 0)
        return received.size() > kMaxHeaderBytes ? Fail(QStringLiteral("upgrade answer too long")) : Result::NeedMore;
    // Set before the headers are checked, so it is nonzero after a failed check too; it marks the
    // start of WebSocket data only when the result is Done.
    headerSize_ = end + kHeaderEnd.size();
    return CheckHeaders(received.first(end));
}

WebSocketUpgrade::Result WebSocketUpgrade::CheckHeaders(QByteArrayView head) {
    // Lines keep their carriage return after this split; the trimmed() calls below remove it from
    // the status line and the values.
    const QList<QByteArray> lines = head.toByteArray().split('\n');
    const QList<QByteArray> status = lines.first().trimmed().split(' ');
    if (status.size() < 2 || !status[0].startsWith("HTTP/1."))
        return Fail(QStringLiteral("not an HTTP answer"));
    if (status[1] != "101")
        return Fail(QStringLiteral("server answered %1 instead of upgrading").arg(QString::fromLatin1(status[1])));
    bool upgrade = false, connection = false, accepted = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = lines[i].first(colon).trimmed().toLower();
        // A view into lines[i], which outlives the loop, so the value is not copied.
        const QByteArrayView value = QByteArrayView(lines[i]).sliced(colon + 1).trimmed();
        if (name == "upgrade")
            upgrade = value.compare("websocket", Qt::CaseInsensitive) == 0;
        else if (name == "connection")
            connection = HasToken(value, "upgrade");
        else if (name == "sec-websocket-accept")
            accepted = value == AcceptFor(key_);
        else if (name == "sec-websocket-extensions" || name == "sec-websocket-protocol")
            return Fail(QStringLiteral("server chose %1, which was not offered").arg(QString::fromLatin1(name)));
    }
    // The flags are judged after all lines because headers may come in any order; a repeated one
    // counts with its last value.
    if (!upgrade || !connection)
        return Fail(QStringLiteral("answer without the upgrade headers"));
    if (!accepted)
        return Fail(QStringLiteral("wrong or missing Sec-WebSocket-Accept"));
    return Result::Done;
}

} // namespace brivane::socketio
