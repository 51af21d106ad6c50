#pragma once

#include <QByteArray>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

namespace brivane::test {

/// A minimal HTTP/1.1 server on 127.0.0.1 for the REST client's tests: it keeps every raw
/// request and answers each with `response` (or stays silent when `response` is empty).
class LoopbackHttpServer {
public:
    explicit LoopbackHttpServer(QByteArray response = Ok("{}", 200, {})) : response_(std::move(response)) {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (auto* s = server_.nextPendingConnection())
                Serve(s);
        });
    }
    quint16 Port() const { return server_.serverPort(); }
    QString Base() const { return QStringLiteral("http://127.0.0.1:%1").arg(Port()); }
    const QList<QByteArray>& Requests() const { return requests_; }

    static QByteArray Ok(const QByteArray& body, int status = 200, const QByteArray& extraHeaders = {}) {
        return "HTTP/1.1 " + QByteArray::number(status) +
               " X\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) +
               "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
    }

private:
    void Serve(QTcpSocket* s) {
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
            *buffer += s->readAll();
            const int headerEnd = buffer->indexOf("\r\n\r\n");
            if (headerEnd < 0)
                return;
            const int lengthAt = buffer->toLower().indexOf("content-length:");
            const int length = lengthAt < 0 ? 0 : buffer->mid(lengthAt + 15, 12).split('\r').first().trimmed().toInt();
            if (buffer->size() < headerEnd + 4 + length)
                return;
            requests_.append(*buffer);
            buffer->clear();
            if (!response_.isEmpty()) {
                s->write(response_);
                s->disconnectFromHost();
            }
        });
    }

    QTcpServer server_;
    QByteArray response_;
    QList<QByteArray> requests_;
};

} // namespace brivane::test
