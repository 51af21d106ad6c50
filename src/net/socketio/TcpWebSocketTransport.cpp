#include "net/socketio/TcpWebSocketTransport.h"

#include "core/Log.h"
#include "core/Scheduler.h"
#include "net/socketio/CloseGrace.h"
#include "net/socketio/ProxySettings.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTcpSocket>

namespace brivane::socketio {

namespace WS = WebSocketFraming;

namespace {
constexpr quint16 kDefaultPort = 80;

void Log(const QString& text) {
    _::Log(QStringLiteral("Brivane: socket ") + text);
}
} // namespace

TcpWebSocketTransport::TcpWebSocketTransport(qint64 maxIncomingBytes) : maxIncomingBytes_(maxIncomingBytes) {}

TcpWebSocketTransport::~TcpWebSocketTransport() {
    *alive_ = false;
    Retire(/*polite=*/true);
}

void TcpWebSocketTransport::Open(const QUrl& url, Listener& listener) {
    Retire(/*polite=*/true);
    listener_ = &listener;
    opened_ = false;
    url_ = url;
    key_ = WS::NewKey();
    received_.clear();
    reader_ = std::make_unique<WS::Reader>(maxIncomingBytes_);
    socket_ = new QTcpSocket();
    socket_->setProxy(ProxySettings::Current());
    Connect();
    inOpen_ = true;
    socket_->connectToHost(url.host(), static_cast<quint16>(url.port(kDefaultPort)));
    inOpen_ = false;
}

void TcpWebSocketTransport::Connect() {
    QObject::connect(socket_, &QTcpSocket::connected, socket_, [this] { OnConnected(); });
    QObject::connect(socket_, &QTcpSocket::readyRead, socket_, [this] { OnReadable(); });
    QObject::connect(socket_, &QTcpSocket::errorOccurred, socket_,
                     [this](QAbstractSocket::SocketError) { ReportClosed(true, socket_->errorString()); });
    QObject::connect(socket_, &QTcpSocket::disconnected, socket_, [this] {
        // Ending before the handshake completed is a failed connection; after it, a peer
        // that went without a close frame.
        if (!opened_)
            ReportClosed(true, socket_->errorString());
        else
            ReportClosed(false, QStringLiteral("closed (%1)").arg(static_cast<int>(WS::kAbnormal)));
    });
}

void TcpWebSocketTransport::OnConnected() {
    // Engine.IO's packets are small and each waits for an answer: none may sit in Nagle's buffer.
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket_->write(WS::UpgradeRequest(url_, key_));
}

void TcpWebSocketTransport::OnReadable() {
    if (!opened_) {
        if (!ReadUpgradeAnswer())
            return;
    } else {
        reader_->Append(socket_->readAll());
    }
    ReadFrames();
}

bool TcpWebSocketTransport::ReadUpgradeAnswer() {
    received_.append(socket_->readAll());
    const WS::UpgradeAnswer answer = WS::ReadUpgradeAnswer(received_, key_);
    if (answer.state == WS::UpgradeAnswer::State::Incomplete)
        return false;
    if (answer.state == WS::UpgradeAnswer::State::Refused) {
        ReportClosed(true, answer.error);
        return false;
    }
    // The server may send its first frames in the same segment as its answer.
    reader_->Append(received_.mid(answer.headerBytes));
    received_.clear();
    opened_ = true;
    const auto alive = alive_;
    listener_->OnTransportOpen();
    if (!*alive)
        return false;
    return listener_ != nullptr;
}

void TcpWebSocketTransport::ReadFrames() {
    const auto alive = alive_;
    while (listener_) {
        auto in = reader_->Next();
        if (!in)
            return;
        switch (in->kind) {
        case WS::Incoming::Kind::Text:
            listener_->OnTransportText(in->text);
            if (!*alive)
                return;
            break;
        case WS::Incoming::Kind::Binary:
            Log(QStringLiteral("binary frame of %1 bytes ignored").arg(in->payload.size()));
            break;
        case WS::Incoming::Kind::Ping:
            Write(WS::Opcode::Pong, in->payload);
            break;
        case WS::Incoming::Kind::Pong:
            break;
        case WS::Incoming::Kind::Close: {
            // Answered with the same code; the server then ends the TCP connection.
            const quint16 code = in->closeCode;
            Write(WS::Opcode::Close, code == WS::kNoStatus ? QByteArray() : WS::ClosePayload(code));
            ReportClosed(false, QStringLiteral("closed (%1)%2")
                                    .arg(code)
                                    .arg(in->text.isEmpty() ? QString() : QStringLiteral(" ") + in->text));
            return;
        }
        case WS::Incoming::Kind::Fault:
            Fail(in->closeCode, in->text);
            return;
        }
    }
}

void TcpWebSocketTransport::Write(WS::Opcode opcode, const QByteArray& payload) {
    if (socket_ && socket_->state() == QAbstractSocket::ConnectedState)
        socket_->write(WS::ClientFrame(opcode, payload, QRandomGenerator::global()->generate()));
}

void TcpWebSocketTransport::Fail(quint16 code, const QString& detail) {
    Log(QStringLiteral("protocol fault: ") + detail);
    Write(WS::Opcode::Close, WS::ClosePayload(code));
    ReportClosed(true, detail);
}

void TcpWebSocketTransport::ReportClosed(bool error, const QString& detail) {
    Listener* listener = listener_;
    if (!listener)
        return;
    if (inOpen_) {
        socket_->disconnect();
        deferredReport_ = Scheduler::Shared().After(0, [this, error, detail] { ReportClosed(error, detail); });
        return;
    }
    // The socket is finished: it reports once, then goes away without calling back.
    Retire(/*polite=*/false);
    listener->OnTransportClosed(error, detail);
}

void TcpWebSocketTransport::Send(const QString& frame) {
    if (opened_)
        Write(WS::Opcode::Text, frame.toUtf8());
}

void TcpWebSocketTransport::Close() {
    Retire(/*polite=*/true);
}

void TcpWebSocketTransport::Retire(bool polite) {
    listener_ = nullptr;
    deferredReport_.Dispose();
    QTcpSocket* socket = socket_;
    const bool opened = opened_;
    socket_ = nullptr;
    opened_ = false;
    if (!socket)
        return;
    socket->disconnect();
    if (!QCoreApplication::instance()) {
        delete socket;
        return;
    }
    // We may be inside one of the socket's own signals: never delete it here. A connection
    // that never opened is cut; an open one first sends what it has to say (a close frame of
    // its own, or the answer to the server's) and then ends.
    if (!opened || socket->state() != QAbstractSocket::ConnectedState) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    if (polite)
        socket->write(WS::ClientFrame(WS::Opcode::Close, WS::ClosePayload(WS::kNormalClosure),
                                      QRandomGenerator::global()->generate()));
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->disconnectFromHost();
    if (socket->state() != QAbstractSocket::UnconnectedState)
        CutIfStillClosingAfter(socket);
}

} // namespace brivane::socketio
