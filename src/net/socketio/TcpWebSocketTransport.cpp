#include "net/socketio/TcpWebSocketTransport.h"

#include "core/Log.h"
#include "core/Scheduler.h"
#include "net/socketio/CloseGrace.h"
#include "net/socketio/ProxySettings.h"
#include "net/socketio/WebSocketUpgrade.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSslError>
#include <QSslSocket>
#include <QtEndian>

namespace brivane::socketio {

namespace {
// Bytes asked of the socket per read: a whole burst of small frames in one system call.
constexpr qsizetype kReadChunk = 64 * 1024;

void Log(const QString& text) {
    _::Log(QStringLiteral("Brivane: socket ") + text);
}

QString ClosedText(int code, QByteArrayView reason) {
    return QStringLiteral("closed (%1)%2")
        .arg(code)
        .arg(reason.isEmpty() ? QString() : QStringLiteral(" ") + QString::fromUtf8(reason));
}

void WriteFrame(QTcpSocket& socket, QByteArray& out, WsOpcode opcode, QByteArrayView payload, std::uint32_t mask) {
    out.resize(0);
    AppendClientFrame(out, opcode, payload, mask);
    socket.write(out);
    // A buffered socket (TLS, a proxy) would otherwise write on a later turn of the loop.
    if (!socket.openMode().testFlag(QIODevice::Unbuffered))
        socket.flush();
}

// Lets a socket finish its close handshake on its own, then deletes it: it waits for the
// peer to end the connection, reading and dropping whatever still comes, at most the grace.
// After answering the peer's close frame there is nothing to wait for: it ends at once.
void Linger(QTcpSocket* socket, bool answered) {
    auto finish = [p = QPointer<QTcpSocket>(socket)] {
        if (!p)
            return;
        p->disconnect();
        p->abort();
        p->deleteLater();
    };
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, finish] {
        char drop[4096];
        qint64 n = 0;
        while ((n = socket->read(drop, sizeof drop)) > 0) {
        }
        if (n < 0)
            finish();
    });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, finish);
    QObject::connect(socket, &QTcpSocket::errorOccurred, socket, finish);
    CutIfStillClosingAfter(socket);
    if (answered)
        socket->disconnectFromHost();
}
} // namespace

TcpWebSocketTransport::TcpWebSocketTransport(qint64 maxIncomingBytes)
    : maxIncomingBytes_(maxIncomingBytes), reader_(maxIncomingBytes), masks_(QRandomGenerator::system()->generate()) {}

TcpWebSocketTransport::~TcpWebSocketTransport() {
    Retire(Ending::Goodbye);
}

void TcpWebSocketTransport::Open(const QUrl& url, Listener& listener) {
    Retire(Ending::Goodbye);
    listener_ = &listener;
    state_ = State::Connecting;
    reader_ = WebSocketFrameReader(maxIncomingBytes_);
    upgrade_ = std::make_unique<WebSocketUpgrade>(url, WebSocketUpgrade::NewKey());
    upgradeBytes_.clear();
    const bool tls = url.scheme() == u"wss";
    const QNetworkProxy proxy = ProxySettings::Current();
    socket_ = tls ? new QSslSocket() : new QTcpSocket();
    socket_->setProxy(proxy);
    ConnectSignals(tls);
    ++inCall_;
    if (tls) {
        static_cast<QSslSocket*>(socket_)->connectToHostEncrypted(url.host(), static_cast<quint16>(url.port(443)));
    } else {
        // Unbuffered, a read or a write is one system call with no copy through Qt's buffers;
        // a proxy's socket engine keeps its own buffers, so it is left in the usual mode.
        QIODevice::OpenMode mode = QIODevice::ReadWrite;
        if (proxy.type() == QNetworkProxy::NoProxy)
            mode |= QIODevice::Unbuffered;
        socket_->connectToHost(url.host(), static_cast<quint16>(url.port(80)), mode);
    }
    --inCall_;
}

void TcpWebSocketTransport::ConnectSignals(bool tls) {
    QTcpSocket* s = socket_;
    if (tls) {
        auto* ssl = static_cast<QSslSocket*>(s);
        QObject::connect(ssl, &QSslSocket::encrypted, s, [this] { OnConnected(); });
        QObject::connect(ssl, &QSslSocket::sslErrors, s, [](const QList<QSslError>& errors) {
            // Never ignored: the handshake fails and the attempt ends with a transport error.
            for (const auto& e : errors)
                Log(QStringLiteral("TLS error: %1").arg(e.errorString()));
        });
    } else {
        QObject::connect(s, &QTcpSocket::connected, s, [this] { OnConnected(); });
    }
    QObject::connect(s, &QTcpSocket::readyRead, s, [this] { OnReadable(); });
    QObject::connect(s, &QTcpSocket::errorOccurred, s, [this](QAbstractSocket::SocketError e) { OnSocketError(e); });
    QObject::connect(s, &QTcpSocket::disconnected, s,
                     [this] { OnSocketError(QAbstractSocket::RemoteHostClosedError); });
}

void TcpWebSocketTransport::OnConnected() {
    state_ = State::Upgrading;
    socket_->write(upgrade_->Request());
    if (!socket_->openMode().testFlag(QIODevice::Unbuffered))
        socket_->flush();
}

void TcpWebSocketTransport::OnSocketError(QAbstractSocket::SocketError error) {
    if (!socket_)
        return;
    // The peer ending the connection without a close frame is an end, not a network failure;
    // before the upgrade it means the server could not be reached.
    if (error == QAbstractSocket::RemoteHostClosedError && state_ == State::Open)
        Report(false, ClosedText(WsCloseCode::kAbnormal, {}), Ending::Abort);
    else
        Report(true, socket_->errorString(), Ending::Abort);
}

void TcpWebSocketTransport::OnReadable() {
    const LifeToken::Watch watch = life_.Observe();
    for (;;) {
        if (watch.expired() || !socket_ || (state_ != State::Upgrading && state_ != State::Open))
            return;
        const bool upgrading = state_ == State::Upgrading;
        const qsizetype before = upgradeBytes_.size();
        char* into = nullptr;
        if (upgrading) {
            upgradeBytes_.resize(before + kReadChunk);
            into = upgradeBytes_.data() + before;
        } else {
            into = reader_.Buffer(kReadChunk);
        }
        const qint64 n = socket_->read(into, kReadChunk);
        const qsizetype got = static_cast<qsizetype>(std::max<qint64>(n, 0));
        if (upgrading)
            upgradeBytes_.resize(before + got);
        else
            reader_.Commit(got);
        if (n < 0) {
            // An unbuffered socket reports the peer's end only here.
            OnSocketError(socket_->error());
            return;
        }
        if (got == 0)
            return;
        if (!(upgrading ? ReadUpgrade() : ReadFrames()))
            return;
        if (got < kReadChunk)
            return;
    }
}

bool TcpWebSocketTransport::ReadUpgrade() {
    switch (upgrade_->Read(upgradeBytes_)) {
    case WebSocketUpgrade::Result::NeedMore:
        return true;
    case WebSocketUpgrade::Result::Error:
        Report(true, QStringLiteral("WebSocket upgrade failed: ") + upgrade_->ErrorText(), Ending::Abort);
        return false;
    case WebSocketUpgrade::Result::Done:
        break;
    }
    // What came after the answer is already WebSocket data (the server's first frames).
    reader_.Append(QByteArrayView(upgradeBytes_).sliced(upgrade_->HeaderSize()));
    upgradeBytes_.clear();
    upgrade_.reset();
    state_ = State::Open;
    const LifeToken::Watch watch = life_.Observe();
    listener_->OnTransportOpen();
    if (watch.expired() || !listener_)
        return false;
    return ReadFrames();
}

bool TcpWebSocketTransport::ReadFrames() {
    const LifeToken::Watch watch = life_.Observe();
    WebSocketFrameReader::Message m;
    for (;;) {
        switch (reader_.Next(m)) {
        case WebSocketFrameReader::Result::NeedMore:
            return true;
        case WebSocketFrameReader::Result::Error:
            Fail(reader_.ErrorCode(), reader_.ErrorText());
            return false;
        case WebSocketFrameReader::Result::Message:
            break;
        }
        switch (m.opcode) {
        case WsOpcode::Text:
            listener_->OnTransportText(m.payload);
            if (watch.expired() || !listener_)
                return false;
            break;
        case WsOpcode::Binary:
            Log(QStringLiteral("binary frame of %1 bytes ignored").arg(m.payload.size()));
            break;
        case WsOpcode::Ping:
            WriteFrame(*socket_, out_, WsOpcode::Pong, m.payload, masks_.generate());
            break;
        case WsOpcode::Close:
            OnCloseFrame(m.payload);
            return false;
        case WsOpcode::Pong:
        case WsOpcode::Continuation:
            break;
        }
    }
}

void TcpWebSocketTransport::OnCloseFrame(QByteArrayView payload) {
    const int code = payload.size() >= 2 ? qFromBigEndian<quint16>(payload.data()) : WsCloseCode::kNoStatus;
    // The answer repeats the code; the server then ends the connection.
    WriteFrame(*socket_, out_, WsOpcode::Close, payload.first(std::min<qsizetype>(payload.size(), 2)),
               masks_.generate());
    Report(false, ClosedText(code, payload.size() > 2 ? payload.sliced(2) : QByteArrayView()), Ending::Echoed);
}

void TcpWebSocketTransport::Fail(int code, const QString& detail) {
    WriteFrame(*socket_, out_, WsOpcode::Close, ClosePayload(code), masks_.generate());
    Report(true, detail, Ending::Echoed);
}

void TcpWebSocketTransport::Report(bool error, const QString& detail, Ending ending) {
    Listener* listener = listener_;
    if (!listener)
        return;
    if (inCall_ > 0) {
        socket_->disconnect();
        state_ = State::Ending;
        deferredReport_ =
            Scheduler::Shared().After(0, [this, error, detail, ending] { Report(error, detail, ending); });
        return;
    }
    // The socket is finished: it reports once, then goes away without calling back.
    Retire(ending);
    listener->OnTransportClosed(error, detail);
}

void TcpWebSocketTransport::Send(QByteArrayView frame) {
    if (state_ != State::Open || !socket_)
        return;
    ++inCall_;
    WriteFrame(*socket_, out_, WsOpcode::Text, frame, masks_.generate());
    --inCall_;
}

void TcpWebSocketTransport::Close() {
    Retire(Ending::Goodbye);
}

void TcpWebSocketTransport::Retire(Ending ending) {
    listener_ = nullptr;
    deferredReport_.Dispose();
    upgrade_.reset();
    const bool wasOpen = state_ == State::Open || state_ == State::Ending;
    state_ = State::Idle;
    QTcpSocket* socket = socket_;
    socket_ = nullptr;
    if (!socket)
        return;
    socket->disconnect();
    if (!QCoreApplication::instance()) {
        delete socket;
        return;
    }
    // We may be inside one of the socket's own signals: never delete it here. Only a
    // healthy open connection gets a close handshake; any other is cut.
    if (ending == Ending::Abort || !wasOpen || socket->state() != QAbstractSocket::ConnectedState) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    if (ending == Ending::Goodbye)
        WriteFrame(*socket, out_, WsOpcode::Close, ClosePayload(WsCloseCode::kNormal), masks_.generate());
    Linger(socket, ending == Ending::Echoed);
}

} // namespace brivane::socketio
