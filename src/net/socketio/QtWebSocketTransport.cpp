/*
 * Carries text frames over a QWebSocket and reports its opening, messages and end to one listener.
 * Open() creates a new socket each time, and Retire() is the one way a socket is given up, whether
 * by closing, reopening, destruction or a failure. Retire() clears the listener and cuts the
 * signals first, so nothing more is reported after Close(), and a connection that ends by itself
 * is reported once.
 */
#include "net/socketio/QtWebSocketTransport.h"

#include "core/Log.h"
#include "core/Scheduler.h"
#include "net/socketio/CloseGrace.h"
#include "net/socketio/ProxySettings.h"

#include <QCoreApplication>
#include <QSslError>
#include <QWebSocket>

namespace brivane::socketio {

namespace {} // namespace

QtWebSocketTransport::QtWebSocketTransport(qint64 maxIncomingBytes) : maxIncomingBytes_(maxIncomingBytes) {}

QtWebSocketTransport::~QtWebSocketTransport() {
    Retire(/*polite=*/true);
}

void QtWebSocketTransport::Open(const QUrl& url, Listener& listener) {
    Retire(/*polite=*/true);
    listener_ = &listener;
    opened_ = false;
    socket_ = new QWebSocket();
    socket_->setProxy(ProxySettings::Current());
    // A frame limit alone would let a message split into many small frames grow past the maximum,
    // so both are set.
    socket_->setMaxAllowedIncomingMessageSize(static_cast<quint64>(maxIncomingBytes_));
    socket_->setMaxAllowedIncomingFrameSize(static_cast<quint64>(maxIncomingBytes_));
    Connect();
    // open() may signal an error before it returns; the flag makes ReportClosed() put that report
    // off, so the listener is not called back from inside Open().
    inOpen_ = true;
    socket_->open(url);
    inOpen_ = false;
}

void QtWebSocketTransport::Connect() {
    QObject::connect(socket_, &QWebSocket::connected, socket_, [this] {
        opened_ = true;
        if (listener_)
            listener_->OnTransportOpen();
    });
    QObject::connect(socket_, &QWebSocket::textMessageReceived, socket_, [this](const QString& message) {
        if (listener_)
            listener_->OnTransportText(message);
    });
    QObject::connect(socket_, &QWebSocket::binaryMessageReceived, socket_, [](const QByteArray& message) {
        _::Log(QStringLiteral("Brivane: socket binary frame of %1 bytes ignored").arg(message.size()));
    });
    QObject::connect(socket_, &QWebSocket::sslErrors, socket_, [](const QList<QSslError>& errors) {
        // Never ignored: the handshake fails and the attempt ends with a transport error.
        for (const auto& e : errors)
            _::Log(QStringLiteral("Brivane: socket TLS error: %1").arg(e.errorString()));
    });
    QObject::connect(socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), socket_,
                     [this](QAbstractSocket::SocketError) { ReportClosed(true, socket_->errorString()); });
    QObject::connect(socket_, &QWebSocket::disconnected, socket_, [this] {
        // Ending before the handshake completed is a failed connection, whatever the signal.
        if (!opened_) {
            ReportClosed(true, socket_->errorString());
            return;
        }
        // Code 1000 with reason "bye" gives "closed (1000) bye"; without a reason the text ends at
        // the bracket.
        const QString reason = socket_->closeReason();
        ReportClosed(false, QStringLiteral("closed (%1)%2")
                                .arg(static_cast<int>(socket_->closeCode()))
                                .arg(reason.isEmpty() ? QString() : QStringLiteral(" ") + reason));
    });
}

void QtWebSocketTransport::ReportClosed(bool error, const QString& detail) {
    // Kept locally because Retire() clears the member before the listener is told.
    Listener* listener = listener_;
    if (!listener)
        return;
    if (inOpen_) {
        // With its signals cut, the socket cannot report a second time before the next turn.
        // listener_ stays set until then, and Close() or a new Open() cancels the report.
        socket_->disconnect();
        deferredReport_ = Scheduler::Shared().After(0, [this, error, detail] { ReportClosed(error, detail); });
        return;
    }
    // The socket is finished: it reports once, then goes away without calling back.
    Retire(/*polite=*/false);
    listener->OnTransportClosed(error, detail);
}

// A frame sent before the connection is up or after it has ended is dropped without notice.
void QtWebSocketTransport::Send(const QString& frame) {
    if (socket_ && socket_->state() == QAbstractSocket::ConnectedState)
        socket_->sendTextMessage(frame);
}

void QtWebSocketTransport::Close() {
    Retire(/*polite=*/true);
}

void QtWebSocketTransport::Retire(bool polite) {
    listener_ = nullptr;
    deferredReport_.Dispose();
    QWebSocket* socket = socket_;
    socket_ = nullptr;
    if (!socket)
        return;
    // Must come before the connect() further down, which it would otherwise undo.
    socket->disconnect();
    // deleteLater() needs an event loop, and without an application none will run.
    if (!QCoreApplication::instance()) {
        delete socket;
        return;
    }
    // We may be inside one of the socket's own signals: never delete it here. Only a
    // healthy connected socket gets a close handshake; any other is cut.
    if (!polite || socket->state() != QAbstractSocket::ConnectedState) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    QObject::connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    socket->close();
    CutIfStillClosingAfter(socket);
}

} // namespace brivane::socketio
