/*
 * Listens on a free loopback port and serves connections from the event loop of the test's own
 * thread, so nothing is answered until the test pumps events. Bytes gather in a buffer per
 * connection until the headers and the declared body are complete. The raw request is then
 * recorded and passed to the responder, whose reply is written before the connection closes.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <memory>

namespace brivane::test {

/// A minimal HTTP/1.1 server on 127.0.0.1 for the REST client's tests: it keeps every raw
/// request and answers each with `response` (or stays silent when `response` is empty), or
/// with what `respond` makes of the raw request.
class LoopbackHttpServer {
public:
    using Responder = std::function<QByteArray(const QByteArray& request)>;

    // A fixed response is wrapped in a responder that ignores the request, so Serve has a single
    // path.
    explicit LoopbackHttpServer(QByteArray response = Ok("{}", 200, {}))
        : respond_([response = std::move(response)](const QByteArray&) { return response; }) {
        Listen();
    }
    explicit LoopbackHttpServer(Responder respond) : respond_(std::move(respond)) { Listen(); }
    quint16 Port() const { return server_.serverPort(); }
    QString Base() const { return QStringLiteral("http://127.0.0.1:%1").arg(Port()); }
    const QList<QByteArray>& Requests() const { return requests_; }
    /// The request line ("GET /path?query HTTP/1.1") of request `i`.
    QByteArray RequestLine(int i) const { return requests_.value(i).split('\r').first(); }

    // Each line in extraHeaders must end with its own "\r\n", because the blank line that ends the
    // headers follows directly.
    static QByteArray Ok(const QByteArray& body, int status = 200, const QByteArray& extraHeaders = {}) {
        return "HTTP/1.1 " + QByteArray::number(status) +
               " X\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) +
               "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
    }

private:
    void Listen() {
        server_.listen(QHostAddress::LocalHost, 0);
        // One signal may stand for several waiting connections, so the loop takes them until none
        // is left.
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (auto* s = server_.nextPendingConnection())
                Serve(s);
        });
    }

    void Serve(QTcpSocket* s) {
        // Shared with the handler because a request may arrive in several pieces, each with its
        // own readyRead.
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
            *buffer += s->readAll();
            const int headerEnd = buffer->indexOf("\r\n\r\n");
            if (headerEnd < 0)
                return;
            const int lengthAt = buffer->toLower().indexOf("content-length:");
            // 15 is the length of "content-length:". From "Content-Length: 38\r\n" the cut at "\r"
            // leaves " 38", which reads as 38; without the header the body counts as empty.
            const int length = lengthAt < 0 ? 0 : buffer->mid(lengthAt + 15, 12).split('\r').first().trimmed().toInt();
            if (buffer->size() < headerEnd + 4 + length)
                return;
            requests_.append(*buffer);
            const QByteArray response = respond_(*buffer);
            buffer->clear();
            // With an empty response the connection stays open, so the client keeps waiting until
            // its own time-out.
            if (!response.isEmpty()) {
                s->write(response);
                s->disconnectFromHost();
            }
        });
    }

    QTcpServer server_;
    Responder respond_;
    QList<QByteArray> requests_;
};

} // namespace brivane::test
