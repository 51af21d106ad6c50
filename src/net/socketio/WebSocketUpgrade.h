#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QUrl>

namespace brivane::socketio {

/// The client's side of the WebSocket opening handshake: the HTTP upgrade request and the
/// check of the server's answer, with no extensions and no subprotocol asked for.
class WebSocketUpgrade {
public:
    enum class Result { Done, NeedMore, Error };

    /// `key`: the Sec-WebSocket-Key, 16 random bytes in base64 (NewKey()).
    WebSocketUpgrade(const QUrl& url, QByteArray key);

    /// A fresh random key.
    static QByteArray NewKey();
    /// The Sec-WebSocket-Accept a server must answer `key` with.
    static QByteArray AcceptFor(QByteArrayView key);

    /// The GET request to write once the connection is up.
    QByteArray Request() const;

    /// Reads the answer from the bytes received so far. Done: the upgrade succeeded and
    /// HeaderSize() bytes of `received` were the answer (what follows is WebSocket data);
    /// Error: ErrorText() says why (a status other than 101, a missing or wrong header).
    Result Read(QByteArrayView received);

    qsizetype HeaderSize() const { return headerSize_; }
    const QString& ErrorText() const { return error_; }

private:
    Result Fail(const QString& text);
    Result CheckHeaders(QByteArrayView head);

    QUrl url_;
    QByteArray key_;
    qsizetype headerSize_ = 0;
    QString error_;
};

} // namespace brivane::socketio
