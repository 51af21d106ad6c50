/*
 * Answers picture requests from tables the test fills in. A connection's bytes are gathered until
 * the request head is complete, then the request is parsed, recorded and counted, and either
 * answered at once or parked under its path. Everything runs in Qt's event loop, so the test must
 * let events run for a request to arrive or an answer to leave.
 */
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace brivane::test {

/// A tiny HTTP/1.1 server on 127.0.0.1 for tests: fixed answers by path, request counts and
/// headers, and paths whose answers are held back until released. One request per connection.
class LoopbackHttpServer {
public:
    // Each extra header is a whole line without its line end. A Content-Length among them replaces
    // the computed one, which lets a test declare a false size.
    struct Answer {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/octet-stream";
        QList<QByteArray> extraHeaders;
    };
    struct Request {
        QByteArray path;
        QHash<QByteArray, QByteArray> headers; // names in lower case
    };

    LoopbackHttpServer() {
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket* s = server_.nextPendingConnection())
                Accept(s);
        });
        // Port 0 lets the system pick a free port; Url() reads it back, and IsListening() tells
        // whether this worked.
        server_.listen(QHostAddress::LocalHost, 0);
    }

    bool IsListening() const { return server_.isListening(); }
    /// The address of a path on this server ("/a.png" → "http://127.0.0.1:PORT/a.png").
    QString Url(const QString& pathAndQuery) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(pathAndQuery);
    }

    // The answer is looked up when it is sent, so a route changed while a request is held applies
    // to that request too.
    void Route(const QByteArray& path, Answer answer) { routes_[path] = std::move(answer); }
    /// Requests for `path` wait (connection open, nothing sent) until Release(path).
    void Hold(const QByteArray& path) { held_[path]; }
    void Release(const QByteArray& path) {
        // Taking the entry out also ends the hold, so later requests for the path are answered at
        // once.
        const auto sockets = held_.take(path);
        for (const QPointer<QTcpSocket>& s : sockets)
            if (s)
                Respond(s, path);
    }

    // Counts a request once its head is read, held or not.
    int Count(const QByteArray& path) const { return counts_.value(path); }
    int HeldCount(const QByteArray& path) const { return int(held_.value(path).size()); }
    const QList<Request>& Requests() const { return requests_; }

private:
    void Accept(QTcpSocket* socket) {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            // TCP may deliver the head in pieces, so bytes are collected per socket until the
            // blank line that ends it.
            QByteArray& buffer = buffers_[socket];
            buffer += socket->readAll();
            const qsizetype end = buffer.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            // Parsing comes before the removal, because `buffer` refers to the entry in the hash
            // and is invalid afterwards.
            Request request = Parse(buffer.left(end));
            buffers_.remove(socket);
            requests_ << request;
            ++counts_[request.path];
            if (held_.contains(request.path))
                held_[request.path] << QPointer<QTcpSocket>(socket);
            else
                Respond(socket, request.path);
        });
    }

    static Request Parse(const QByteArray& head) {
        Request request;
        const QList<QByteArray> lines = head.split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        // "GET /a.png?w=1 HTTP/1.1" gives "/a.png": routes, holds and counts ignore the query.
        request.path = QUrl(QString::fromLatin1(first.value(1))).path().toLatin1();
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
        }
        return request;
    }

    void Respond(QTcpSocket* socket, const QByteArray& path) {
        const Answer answer = routes_.value(path, Answer{404, "not found", "text/plain", {}});
        QByteArray out = "HTTP/1.1 " + QByteArray::number(answer.status) + " X\r\n";
        bool hasLength = false;
        for (const QByteArray& h : answer.extraHeaders) {
            out += h + "\r\n";
            hasLength = hasLength || h.toLower().startsWith("content-length:");
        }
        // With a length of its own the connection is left open, so the client sees a declared size
        // and not an early end. Otherwise it is closed once the written bytes are out.
        if (!hasLength)
            out += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
        out += "Content-Type: " + answer.contentType + "\r\nConnection: close\r\n\r\n" + answer.body;
        socket->write(out);
        if (!hasLength)
            socket->disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QByteArray, Answer> routes_;
    // A path with an empty list is on hold with nobody waiting yet; a path without an entry is not
    // on hold.
    QHash<QByteArray, QList<QPointer<QTcpSocket>>> held_;
    QHash<QTcpSocket*, QByteArray> buffers_;
    QHash<QByteArray, int> counts_;
    QList<Request> requests_;
};

} // namespace brivane::test
