/*
 * Turns WebSocket traffic into bytes and back without touching a socket. The key from NewKey()
 * goes into UpgradeRequest() and, unchanged, into ReadUpgradeAnswer(), which takes the whole
 * answer so far and is repeated while that is Incomplete. The bytes past headerBytes belong to a
 * Reader: Append() stores them, and Next() is called until it returns nothing, since one read may
 * hold several frames. Next() parses at pos_, joins fragments in message_ and passes whole
 * payloads to Finish(); a broken rule goes to Fail(), which stops the reader for good.
 * ClientFrame() builds what goes the other way.
 */
#include "net/socketio/WebSocketFraming.h"

#include <QCryptographicHash>
#include <QList>
#include <QRandomGenerator>
#include <QStringDecoder>

#include <array>

namespace brivane::socketio::WebSocketFraming {

namespace {
// RFC 6455 fixes this text; a server shows that it understood the upgrade by hashing it together
// with the key.
constexpr char kAcceptGuid[] = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
constexpr int kDefaultPort = 80;
// A server whose answer head is larger than this is not a WebSocket server.
constexpr qsizetype kMaxAnswerHeadBytes = 16 * 1024;
constexpr qsizetype kMaxControlPayload = 125;
// Consumed bytes are dropped from the front of the buffer once they are this many.
constexpr qsizetype kCompactBytes = 64 * 1024;

// The first byte of a frame holds FIN, three reserved bits and the opcode, so 0x81 is a final Text
// frame; the second holds the mask bit and a 7-bit length.
constexpr quint8 kFin = 0x80;
constexpr quint8 kReservedBits = 0x70;
constexpr quint8 kOpcodeBits = 0x0F;
constexpr quint8 kMaskBit = 0x80;
constexpr quint8 kLengthBits = 0x7F;
// 126 and 127 are not lengths themselves: they announce a 16-bit or 64-bit length in the bytes
// that follow.
constexpr quint8 kLength16 = 126;
constexpr quint8 kLength64 = 127;

// Hashes the base64 text of the key as it was sent, not the 16 random bytes behind it, because the
// server sees only the text.
QByteArray ExpectedAccept(const QByteArray& key) {
    return QCryptographicHash::hash(key + kAcceptGuid, QCryptographicHash::Sha1).toBase64();
}

// Compares whole trimmed items, so "keep-alive, Upgrade" holds the token upgrade, while
// "upgrade-x" does not.
bool HasToken(const QByteArray& value, const QByteArray& token) {
    for (const QByteArray& part : value.split(','))
        if (part.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The enum has a fixed underlying type, so the cast is defined for every value; 3 to 7 and 11 to
// 15 match no case and reach the final return.
bool IsKnown(quint8 opcode) {
    switch (static_cast<Opcode>(opcode)) {
    case Opcode::Continuation:
    case Opcode::Text:
    case Opcode::Binary:
    case Opcode::Close:
    case Opcode::Ping:
    case Opcode::Pong:
        return true;
    }
    return false;
}

quint64 ReadBigEndian(const char* bytes, int count) {
    quint64 value = 0;
    // The cast to quint8 keeps a byte above 0x7F from being sign-extended over the higher bits.
    // The bytes 0x01 0x2C give 1 * 256 + 44 = 300.
    for (int i = 0; i < count; ++i)
        value = (value << 8) | static_cast<quint8>(bytes[i]);
    return value;
}

void AppendBigEndian(QByteArray& out, quint64 value, int count) {
    for (int i = count - 1; i >= 0; --i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::optional<QString> DecodeUtf8(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end an error instead of keeping it for a next
    // call; ConvertInitialBom keeps a leading byte order mark as part of the text.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    // The conversion to QString is what runs the decoder, so it has to happen before hasError() is
    // asked.
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}
} // namespace

QByteArray NewKey() {
    std::array<quint32, 4> random{};
    QRandomGenerator::system()->fillRange(random.data(), random.size());
    return QByteArray(reinterpret_cast<const char*>(random.data()), sizeof(random)).toBase64();
}

QByteArray UpgradeRequest(const QUrl& url, const QByteArray& key) {
    QByteArray target = url.path(QUrl::FullyEncoded).toUtf8();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toUtf8();
    QByteArray host = url.host(QUrl::FullyEncoded).toUtf8();
    // QUrl gives an IPv6 host without its brackets; without them its colons would run into the
    // port.
    if (host.contains(':'))
        host = '[' + host + ']';
    // A URL without a port yields the default here, so the plain port() below is reached only when
    // the URL names one and cannot be -1.
    if (url.port(kDefaultPort) != kDefaultPort)
        host += ':' + QByteArray::number(url.port());
    return "GET " + target + " HTTP/1.1\r\nHost: " + host +
           "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: " + key +
           "\r\nSec-WebSocket-Version: 13\r\n\r\n";
}

UpgradeAnswer ReadUpgradeAnswer(const QByteArray& received, const QByteArray& key) {
    UpgradeAnswer answer;
    const qsizetype end = received.indexOf("\r\n\r\n");
    if (end < 0) {
        // Only a head without an end is measured: at 16384 bytes the answer is still Incomplete,
        // at 16385 it is refused.
        if (received.size() > kMaxAnswerHeadBytes) {
            answer.state = UpgradeAnswer::State::Refused;
            answer.error = QStringLiteral("the server's answer to the upgrade has no end");
        }
        return answer;
    }
    // From here on every early return is a refusal; Accepted is set only after all checks have
    // passed.
    answer.state = UpgradeAnswer::State::Refused;
    // Splitting at the line feed leaves the carriage return on the line, which trimmed() takes
    // off.
    const QList<QByteArray> lines = received.left(end).split('\n');
    const QList<QByteArray> status = lines.first().trimmed().split(' ');
    if (status.size() < 2 || !status[0].startsWith("HTTP/1.") || status[1] != "101") {
        answer.error = QStringLiteral("the server refused the upgrade: %1")
                           .arg(QString::fromLatin1(lines.first().trimmed().left(80)));
        return answer;
    }
    bool upgrade = false;
    bool connection = false;
    bool accepted = false;
    // Starts after the status line. When one of the three headers is repeated, its last value
    // decides.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "upgrade")
            upgrade = value.compare("websocket", Qt::CaseInsensitive) == 0;
        else if (name == "connection")
            connection = HasToken(value, "upgrade");
        else if (name == "sec-websocket-accept")
            accepted = value == ExpectedAccept(key);
    }
    if (!upgrade || !connection || !accepted) {
        answer.error = QStringLiteral("the server's upgrade answer is not a WebSocket handshake");
        return answer;
    }
    answer.state = UpgradeAnswer::State::Accepted;
    // The 4 covers the blank line that ends the head, so frames that arrived in the same read
    // start exactly at headerBytes.
    answer.headerBytes = end + 4;
    return answer;
}

// Picks the shortest length form: 5 bytes of Text start 0x81 0x85, 300 bytes start 0x81 0xFE 0x01
// 0x2C, and from 65536 bytes on the length takes 8 bytes. The mask and the masked payload follow.
QByteArray ClientFrame(Opcode opcode, const QByteArray& payload, quint32 mask) {
    const qsizetype size = payload.size();
    QByteArray frame;
    // 14 is the largest head: 2 fixed bytes, 8 of length and 4 of mask.
    frame.reserve(size + 14);
    frame.append(static_cast<char>(kFin | static_cast<quint8>(opcode)));
    if (size < kLength16) {
        frame.append(static_cast<char>(kMaskBit | size));
    } else if (size <= 0xFFFF) {
        frame.append(static_cast<char>(kMaskBit | kLength16));
        AppendBigEndian(frame, static_cast<quint64>(size), 2);
    } else {
        frame.append(static_cast<char>(kMaskBit | kLength64));
        AppendBigEndian(frame, static_cast<quint64>(size), 8);
    }
    AppendBigEndian(frame, mask, 4);
    // The same byte order as the mask just written; the server unmasks with the bytes in wire
    // order, so the two must agree.
    const std::array<char, 4> key{static_cast<char>(mask >> 24), static_cast<char>(mask >> 16),
                                  static_cast<char>(mask >> 8), static_cast<char>(mask)};
    const qsizetype start = frame.size();
    frame.append(payload);
    char* data = frame.data() + start;
    // The payload is masked in the frame's own copy, and the four key bytes repeat: byte 4 uses
    // key[0] again.
    for (qsizetype i = 0; i < size; ++i)
        data[i] = static_cast<char>(data[i] ^ key[static_cast<std::size_t>(i & 3)]);
    return frame;
}

// Cuts the reason to 123 bytes, which with the 2 bytes of the code fill the 125 a control frame
// may carry. Code 1000 becomes 0x03 0xE8.
QByteArray ClosePayload(quint16 code, const QByteArray& reason) {
    QByteArray payload;
    AppendBigEndian(payload, code, 2);
    return payload + reason.left(kMaxControlPayload - 2);
}

void Reader::Append(const QByteArray& bytes) {
    if (!failed_)
        buffer_.append(bytes);
}

// Each pass handles one frame and loops on only after a fragment that is not the last. Leaving the
// loop with break consumes nothing: pos_ still marks the frame's start, so the next call parses
// its head again with more bytes.
std::optional<Incoming> Reader::Next() {
    while (!failed_) {
        const qsizetype available = buffer_.size() - pos_;
        if (available < 2)
            break;
        const char* head = buffer_.constData() + pos_;
        const auto b0 = static_cast<quint8>(head[0]);
        const auto b1 = static_cast<quint8>(head[1]);
        const quint8 opcode = b0 & kOpcodeBits;
        // These bits have a meaning only under an extension, and UpgradeRequest() asks for none.
        if (b0 & kReservedBits)
            return Fail(kProtocolError, QStringLiteral("a frame with reserved bits set"));
        if (b1 & kMaskBit)
            return Fail(kProtocolError, QStringLiteral("a masked frame from the server"));
        if (!IsKnown(opcode))
            return Fail(kProtocolError, QStringLiteral("a frame of unknown kind %1").arg(opcode));
        const bool control = (opcode & 0x8) != 0;
        const bool fin = (b0 & kFin) != 0;
        int lengthBytes = 0;
        quint64 length = b1 & kLengthBits;
        if (length == kLength16)
            lengthBytes = 2;
        else if (length == kLength64)
            lengthBytes = 8;
        // The extended length may itself be incomplete, so it is not read until its 2 or 8 bytes
        // are there.
        if (available < 2 + lengthBytes)
            break;
        if (lengthBytes > 0)
            length = ReadBigEndian(head + 2, lengthBytes);
        if (control && (!fin || length > kMaxControlPayload))
            return Fail(kProtocolError, QStringLiteral("a control frame fragmented or too long"));
        // Checked before waiting for the payload, so the head alone is enough to refuse it. With a
        // limit of 1000 and 600 bytes joined, a fragment of 500 fails, as 1100 is over.
        if (!control && static_cast<quint64>(message_.size()) + length > static_cast<quint64>(maxMessageBytes_))
            return Fail(kTooBig, QStringLiteral("a message over %1 bytes").arg(maxMessageBytes_));
        const qsizetype headBytes = 2 + lengthBytes;
        if (static_cast<quint64>(available - headBytes) < length)
            break;
        // The payload is copied out first, because Compact() may clear or shift the buffer that
        // head points into.
        QByteArray payload = buffer_.mid(pos_ + headBytes, static_cast<qsizetype>(length));
        pos_ += headBytes + static_cast<qsizetype>(length);
        Compact();
        // Returned before the fragment state is touched, so a Ping between two fragments leaves
        // the message being joined intact.
        if (control)
            return Finish(static_cast<Opcode>(opcode), std::move(payload));
        // messageOpcode_ is set exactly while a fragmented message is open: a continuation needs
        // it, and a new Text or Binary frame must not find it.
        if (static_cast<Opcode>(opcode) == Opcode::Continuation) {
            if (!messageOpcode_)
                return Fail(kProtocolError, QStringLiteral("a continuation without a message"));
        } else if (messageOpcode_) {
            return Fail(kProtocolError, QStringLiteral("a new message inside a fragmented one"));
        } else if (fin) {
            return Finish(static_cast<Opcode>(opcode), std::move(payload));
        } else {
            messageOpcode_ = static_cast<Opcode>(opcode);
        }
        message_.append(payload);
        if (fin) {
            // The first fragment's opcode names the whole message, since the last frame carries
            // only Continuation. Both members are emptied here so that the next message starts
            // fresh.
            const Opcode whole = *messageOpcode_;
            messageOpcode_.reset();
            return Finish(whole, std::exchange(message_, {}));
        }
    }
    return std::nullopt;
}

// Text is decoded only here, on the joined message, because a fragment may end in the middle of a
// character.
std::optional<Incoming> Reader::Finish(Opcode opcode, QByteArray payload) {
    Incoming in;
    switch (opcode) {
    case Opcode::Text: {
        auto text = DecodeUtf8(payload);
        if (!text)
            return Fail(kInvalidText, QStringLiteral("a text message that is not UTF-8"));
        in.kind = Incoming::Kind::Text;
        in.text = std::move(*text);
        return in;
    }
    case Opcode::Close: {
        // A close payload is either empty or starts with a 2-byte code. When it is empty,
        // closeCode keeps its default kNoStatus.
        if (payload.size() == 1)
            return Fail(kProtocolError, QStringLiteral("a close frame of one byte"));
        in.kind = Incoming::Kind::Close;
        if (payload.size() >= 2) {
            in.closeCode = static_cast<quint16>(ReadBigEndian(payload.constData(), 2));
            in.text = QString::fromUtf8(payload.mid(2));
        }
        return in;
    }
    case Opcode::Binary:
        in.kind = Incoming::Kind::Binary;
        break;
    case Opcode::Ping:
        in.kind = Incoming::Kind::Ping;
        break;
    case Opcode::Pong:
    case Opcode::Continuation:
        in.kind = Incoming::Kind::Pong;
        break;
    }
    in.payload = std::move(payload);
    return in;
}

// Drops all buffered data and sets failed_, after which Append() ignores bytes and Next() returns
// nothing, so a fault is reported once.
std::optional<Incoming> Reader::Fail(quint16 code, const QString& why) {
    failed_ = true;
    buffer_.clear();
    message_.clear();
    pos_ = 0;
    Incoming in;
    in.kind = Incoming::Kind::Fault;
    in.closeCode = code;
    in.text = why;
    return in;
}

// Resetting an emptied buffer moves no bytes. Otherwise the unread rest is shifted to the front
// only after 64 KiB have been consumed, not after every small frame.
void Reader::Compact() {
    if (pos_ == buffer_.size()) {
        buffer_.clear();
        pos_ = 0;
    } else if (pos_ >= kCompactBytes) {
        buffer_.remove(0, pos_);
        pos_ = 0;
    }
}

} // namespace brivane::socketio::WebSocketFraming
