#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QtGlobal>

#include <optional>

namespace brivane::socketio {

/// The client side of the WebSocket wire format (RFC 6455) without a socket: the opening
/// handshake, the frames the client sends and the reader of the server's frames. Kept apart
/// from the socket so that every rule is tested on plain bytes.
namespace WebSocketFraming {

enum class Opcode : quint8 { Continuation = 0x0, Text = 0x1, Binary = 0x2, Close = 0x8, Ping = 0x9, Pong = 0xA };

/// Close codes the client sends or reports.
enum CloseCode : quint16 {
    kNormalClosure = 1000,
    kProtocolError = 1002,
    kNoStatus = 1005,
    kAbnormal = 1006,
    kInvalidText = 1007,
    kTooBig = 1009,
};

/// A fresh random Sec-WebSocket-Key (16 bytes, base64).
QByteArray NewKey();

/// The HTTP request that asks `url`'s server to upgrade to a WebSocket.
QByteArray UpgradeRequest(const QUrl& url, const QByteArray& key);

/// What the server answered to the upgrade request so far.
struct UpgradeAnswer {
    enum class State { Incomplete, Accepted, Refused };
    State state = State::Incomplete;
    qsizetype headerBytes = 0; ///< the bytes of the answer's head, when Accepted
    QString error;             ///< why, when Refused
};

/// Reads the server's answer at the start of `received`; the bytes after its head are frames.
UpgradeAnswer ReadUpgradeAnswer(const QByteArray& received, const QByteArray& key);

/// One frame from the client: always the whole message, masked with `mask`.
QByteArray ClientFrame(Opcode opcode, const QByteArray& payload, quint32 mask);

/// A close frame's payload: the code, then the reason.
QByteArray ClosePayload(quint16 code, const QByteArray& reason = {});

/// What the server sent: a whole message, a control frame, or the fault that ends the
/// connection (`closeCode` then says which code to close with).
struct Incoming {
    enum class Kind { Text, Binary, Ping, Pong, Close, Fault };
    Kind kind = Kind::Fault;
    QString text;       ///< Text: the message; Close: the reason; Fault: what was wrong
    QByteArray payload; ///< Binary, Ping, Pong: the bytes
    quint16 closeCode = kNoStatus;
};

/// Splits the server's byte stream into messages; fragmented messages are joined. A message
/// over `maxMessageBytes` is refused as soon as its size is known, before it is buffered.
/// After a fault it reads nothing more.
class Reader {
public:
    explicit Reader(qint64 maxMessageBytes) : maxMessageBytes_(maxMessageBytes) {}

    void Append(const QByteArray& bytes);
    /// The next complete message or control frame, if the bytes so far hold one.
    std::optional<Incoming> Next();

private:
    std::optional<Incoming> Fail(quint16 code, const QString& why);
    std::optional<Incoming> Finish(Opcode opcode, QByteArray payload);
    void Compact();

    qint64 maxMessageBytes_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    bool failed_ = false;
    // A fragmented message being joined.
    std::optional<Opcode> messageOpcode_;
    QByteArray message_;
};

} // namespace WebSocketFraming

} // namespace brivane::socketio
