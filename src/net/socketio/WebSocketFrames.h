#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace brivane::socketio {

/// WebSocket frame opcodes (RFC 6455, 5.2).
enum class WsOpcode : std::uint8_t {
    Continuation = 0x0,
    Text = 0x1,
    Binary = 0x2,
    Close = 0x8,
    Ping = 0x9,
    Pong = 0xA,
};

/// Close status codes this client sends or reads.
namespace WsCloseCode {
constexpr int kNormal = 1000;
constexpr int kProtocolError = 1002;
constexpr int kNoStatus = 1005;
constexpr int kAbnormal = 1006;
constexpr int kInvalidData = 1007;
constexpr int kTooBig = 1009;
} // namespace WsCloseCode

/// True when `bytes` is well-formed UTF-8 (no overlong forms, surrogates or code points past
/// U+10FFFF).
bool IsValidUtf8(QByteArrayView bytes);

/// Appends one final, masked client frame (a client must mask everything it sends) to `out`:
/// the whole frame in one buffer, so that it goes out in one write.
void AppendClientFrame(QByteArray& out, WsOpcode opcode, QByteArrayView payload, std::uint32_t mask);

/// The payload of a close frame: the status code, then the UTF-8 reason.
QByteArray ClosePayload(int code, QByteArrayView reason = {});

/// Reads the frames a server sends from the bytes of the connection, as they come. Messages
/// are reassembled from their fragments; control frames may arrive between fragments. Text
/// is checked to be UTF-8. A server's frames are never masked.
class WebSocketFrameReader {
public:
    struct Message {
        /// Text, Binary, Close, Ping or Pong (never Continuation).
        WsOpcode opcode = WsOpcode::Text;
        /// Valid until the next call of Next(), Buffer() or Commit().
        QByteArrayView payload;
    };
    enum class Result { Message, NeedMore, Error };

    /// `maxMessageBytes`: the largest message (all its fragments together) accepted.
    explicit WebSocketFrameReader(qint64 maxMessageBytes);

    /// Room for at least `bytes` more incoming bytes; Commit() says how many were written.
    char* Buffer(qsizetype bytes);
    void Commit(qsizetype bytes);
    /// Appends incoming bytes (Buffer + Commit in one).
    void Append(QByteArrayView bytes);

    /// The next complete message or control frame, NeedMore until the bytes for it are there,
    /// or Error (then ErrorCode() and ErrorText() say why; the connection is unusable).
    Result Next(Message& out);

    int ErrorCode() const { return errorCode_; }
    const QString& ErrorText() const { return errorText_; }

private:
    struct Header {
        bool fin = false;
        WsOpcode opcode = WsOpcode::Continuation;
        qint64 length = 0;
        qsizetype size = 0;
    };
    enum class HeaderResult { Ok, NeedMore, Error };

    HeaderResult ReadHeader(Header& h);
    Result Fail(int code, const QString& text);
    Result TakeControl(const Header& h, QByteArrayView payload, Message& out);
    Result TakeData(const Header& h, QByteArrayView payload, Message& out);
    Result Finish(WsOpcode opcode, QByteArrayView payload, Message& out);
    void Compact();

    qint64 maxMessageBytes_;
    QByteArray buffer_;
    // Start of the bytes not read yet; what lies before it is dropped on the next Buffer().
    qsizetype readPos_ = 0;
    qsizetype size_ = 0;
    // The fragments of a message in progress.
    QByteArray fragments_;
    WsOpcode fragmentedOpcode_ = WsOpcode::Continuation;
    bool inFragments_ = false;
    int errorCode_ = 0;
    QString errorText_;
};

} // namespace brivane::socketio
