/*
 * Builds masked client frames and cuts the server's byte stream into whole WebSocket messages.
 * Bytes enter the reader through Buffer followed by Commit, or through Append, which does both;
 * Next is then called until it returns NeedMore. Next takes one frame at a time: ReadHeader judges
 * the header, then TakeControl or TakeData deals with the payload. A payload handed out points
 * into the read buffer or the joined fragments, so it must be used before the reader is called
 * again. The first error is kept, and every later Next returns Error.
 */
#include "net/socketio/WebSocketFrames.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>

namespace brivane::socketio {

namespace {
constexpr std::uint8_t kFin = 0x80;
constexpr std::uint8_t kReservedBits = 0x70;
constexpr std::uint8_t kOpcodeBits = 0x0F;
constexpr std::uint8_t kMaskBit = 0x80;
constexpr std::uint8_t kLengthBits = 0x7F;
constexpr int kLength16 = 126;
constexpr int kLength64 = 127;
constexpr qint64 kMaxControlPayload = 125;
// Unread bytes are moved to the front of the buffer only when this much has been read
// past, so a stream of small frames does not move memory on every read.
constexpr qsizetype kCompactAfter = 64 * 1024;

// Bit 3 separates control opcodes (8 to 15) from data opcodes (0 to 7).
bool IsControl(WsOpcode op) {
    return (static_cast<std::uint8_t>(op) & 0x08) != 0;
}

bool IsKnown(std::uint8_t op) {
    switch (static_cast<WsOpcode>(op)) {
    case WsOpcode::Continuation:
    case WsOpcode::Text:
    case WsOpcode::Binary:
    case WsOpcode::Close:
    case WsOpcode::Ping:
    case WsOpcode::Pong:
        return true;
    }
    return false;
}

bool IsContinuationByte(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length of the sequence led by `lead` at `p` (with `left` bytes from p on), 0 when malformed.
qsizetype SequenceLength(const unsigned char* p, qsizetype left) {
    const unsigned char c = p[0];
    qsizetype n = 0;
    // Only the second byte ever needs a narrower range than 80 to BF. E0 80 80, for example, would
    // be an overlong form of U+0000 and fails because 80 is below A0.
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    // C0 and C1 could only start overlong forms of ASCII, 80 to BF are continuation bytes without
    // a lead, and F5 upwards lies past U+10FFFF; all of these end in the last branch.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0)
            low = 0xA0; // overlong
        else if (c == 0xED)
            high = 0x9F; // surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0)
            low = 0x90; // overlong
        else if (c == 0xF4)
            high = 0x8F; // past U+10FFFF
    } else {
        return 0;
    }
    // The length test comes first so that p[1] is not read past the end of a cut-off sequence.
    if (left < n || p[1] < low || p[1] > high)
        return 0;
    for (qsizetype i = 2; i < n; ++i)
        if (!IsContinuationByte(p[i]))
            return 0;
    return n;
}

void MaskInto(char* out, QByteArrayView payload, std::uint32_t mask) {
    unsigned char key[4];
    // The same byte order as the key in the frame header, so the peer unmasks with the bytes it
    // reads there.
    qToBigEndian(mask, key);
    const auto* in = reinterpret_cast<const unsigned char*>(payload.data());
    auto* o = reinterpret_cast<unsigned char*>(out);
    const qsizetype n = payload.size();
    qsizetype i = 0;
    // Eight bytes at a time with the key repeated: the same result as byte by byte.
    std::uint64_t wide;
    unsigned char keys[8] = {key[0], key[1], key[2], key[3], key[0], key[1], key[2], key[3]};
    // Key and data are both copied in memory order and XOR works on each byte alone, so the host's
    // byte order does not matter; memcpy also allows unaligned positions.
    std::memcpy(&wide, keys, 8);
    for (; i + 8 <= n; i += 8) {
        std::uint64_t chunk;
        std::memcpy(&chunk, in + i, 8);
        chunk ^= wide;
        std::memcpy(o + i, &chunk, 8);
    }
    // `i` is a multiple of 8 here, so the key stays in step. With 13 bytes, the first 8 go in one
    // round and bytes 8 to 12 take key bytes 0, 1, 2, 3, 0.
    for (; i < n; ++i)
        o[i] = in[i] ^ key[i % 4];
}
} // namespace

bool IsValidUtf8(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        // Runs of ASCII (most of every frame) eight bytes at a time.
        if (i + 8 <= n) {
            std::uint64_t chunk;
            std::memcpy(&chunk, p + i, 8);
            // The mask picks the top bit of each byte, so zero means eight ASCII bytes. Otherwise
            // one character is checked below and the next round tries eight bytes again from
            // there.
            if ((chunk & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        const qsizetype len = SequenceLength(p + i, n - i);
        if (len == 0)
            return false;
        i += len;
    }
    return true;
}

// Writes the payload as one final frame, never as fragments. A payload of 200 bytes needs 2 length
// bytes, so 2 + 2 + 4 + 200 = 208 bytes are added, and the second one is FE (mask bit plus 126),
// followed by 00 C8. `payload` must not point into `out`, which may move when it grows.
void AppendClientFrame(QByteArray& out, WsOpcode opcode, QByteArrayView payload, std::uint32_t mask) {
    const qsizetype n = payload.size();
    const qsizetype lengthBytes = n < kLength16 ? 0 : n <= 0xFFFF ? 2 : 8;
    const qsizetype start = out.size();
    out.resize(start + 2 + lengthBytes + 4 + n);
    auto* h = reinterpret_cast<unsigned char*>(out.data() + start);
    h[0] = kFin | static_cast<std::uint8_t>(opcode);
    if (lengthBytes == 0) {
        h[1] = kMaskBit | static_cast<unsigned char>(n);
    } else if (lengthBytes == 2) {
        h[1] = kMaskBit | kLength16;
        qToBigEndian(static_cast<quint16>(n), h + 2);
    } else {
        h[1] = kMaskBit | kLength64;
        qToBigEndian(static_cast<quint64>(n), h + 2);
    }
    qToBigEndian(mask, h + 2 + lengthBytes);
    MaskInto(out.data() + start + 2 + lengthBytes + 4, payload, mask);
}

QByteArray ClosePayload(int code, QByteArrayView reason) {
    QByteArray payload(2, Qt::Uninitialized);
    qToBigEndian(static_cast<quint16>(code), payload.data());
    // The code takes 2 of the 125 bytes a control frame may carry, which leaves 123 for the
    // reason.
    payload.append(reason.first(std::min<qsizetype>(reason.size(), kMaxControlPayload - 2)));
    return payload;
}

WebSocketFrameReader::WebSocketFrameReader(qint64 maxMessageBytes) : maxMessageBytes_(maxMessageBytes) {}

// Moves the unread bytes to the front, which overwrites payloads handed out earlier. Source and
// target may overlap, hence memmove.
void WebSocketFrameReader::Compact() {
    if (readPos_ == 0)
        return;
    const qsizetype left = size_ - readPos_;
    if (left > 0)
        std::memmove(buffer_.data(), buffer_.constData() + readPos_, static_cast<std::size_t>(left));
    size_ = left;
    readPos_ = 0;
}

// Returns room for `bytes` more bytes behind the unread ones without counting them as received;
// Commit does that. With a buffer of 100000, readPos_ 70000 and size_ 90000, a request for 65536
// compacts to 20000 unread bytes, and the 85536 then needed fit without growing.
char* WebSocketFrameReader::Buffer(qsizetype bytes) {
    if (readPos_ == size_)
        readPos_ = size_ = 0;
    else if (readPos_ >= kCompactAfter || size_ + bytes > buffer_.size())
        Compact();
    if (buffer_.size() < size_ + bytes)
        buffer_.resize(std::max(size_ + bytes, buffer_.size() * 2));
    return buffer_.data() + size_;
}

// `bytes` may be less than was asked of Buffer, even zero, but not more.
void WebSocketFrameReader::Commit(qsizetype bytes) {
    size_ += bytes;
}

void WebSocketFrameReader::Append(QByteArrayView bytes) {
    // `bytes` must not point into this reader's own buffer, because Buffer may move or reallocate
    // it.
    std::memcpy(Buffer(bytes.size()), bytes.data(), static_cast<std::size_t>(bytes.size()));
    Commit(bytes.size());
}

WebSocketFrameReader::Result WebSocketFrameReader::Fail(int code, const QString& text) {
    errorCode_ = code;
    errorText_ = text;
    return Result::Error;
}

// Consumes nothing: readPos_ stays put, so a header split over two reads is judged again from its
// first byte once more has arrived.
WebSocketFrameReader::HeaderResult WebSocketFrameReader::ReadHeader(Header& h) {
    const qsizetype avail = size_ - readPos_;
    if (avail < 2)
        return HeaderResult::NeedMore;
    const auto* p = reinterpret_cast<const unsigned char*>(buffer_.constData() + readPos_);
    const std::uint8_t op = p[0] & kOpcodeBits;
    if ((p[0] & kReservedBits) != 0 || !IsKnown(op)) {
        Fail(WsCloseCode::kProtocolError, QStringLiteral("frame with reserved bits or opcode %1").arg(op));
        return HeaderResult::Error;
    }
    if ((p[1] & kMaskBit) != 0) {
        Fail(WsCloseCode::kProtocolError, QStringLiteral("masked frame from the server"));
        return HeaderResult::Error;
    }
    h.fin = (p[0] & kFin) != 0;
    h.opcode = static_cast<WsOpcode>(op);
    const int len7 = p[1] & kLengthBits;
    // 2, 4 or 10 bytes. There is no room for a key, since masked frames have been refused above.
    h.size = 2 + (len7 == kLength16 ? 2 : len7 == kLength64 ? 8 : 0);
    if (avail < h.size)
        return HeaderResult::NeedMore;
    if (len7 == kLength16) {
        h.length = qFromBigEndian<quint16>(p + 2);
    } else if (len7 == kLength64) {
        const quint64 wide = qFromBigEndian<quint64>(p + 2);
        // A length with the top bit set would turn negative in the cast below.
        if (wide > static_cast<quint64>(std::numeric_limits<qint64>::max())) {
            Fail(WsCloseCode::kProtocolError, QStringLiteral("frame length out of range"));
            return HeaderResult::Error;
        }
        h.length = static_cast<qint64>(wide);
    } else {
        h.length = len7;
    }
    // Control frames may come between the fragments of a message, so each has to be complete in
    // itself.
    if (IsControl(h.opcode) && (!h.fin || h.length > kMaxControlPayload)) {
        Fail(WsCloseCode::kProtocolError, QStringLiteral("fragmented or oversized control frame"));
        return HeaderResult::Error;
    }
    const qint64 message = h.length + (h.opcode == WsOpcode::Continuation ? fragments_.size() : 0);
    if (!IsControl(h.opcode) && message > maxMessageBytes_) {
        Fail(WsCloseCode::kTooBig, QStringLiteral("message of %1 bytes or more over the limit").arg(message));
        return HeaderResult::Error;
    }
    return HeaderResult::Ok;
}

WebSocketFrameReader::Result WebSocketFrameReader::Next(Message& out) {
    if (errorCode_ != 0)
        return Result::Error;
    // Cleared only now because the last message may still have pointed here. While a message is
    // being gathered, the bytes are its beginning and must stay, even if a control frame was
    // handed out in between.
    if (!inFragments_ && !fragments_.isEmpty())
        fragments_.resize(0); // the message handed out last time
    for (;;) {
        Header h;
        switch (ReadHeader(h)) {
        case HeaderResult::NeedMore:
            return Result::NeedMore;
        case HeaderResult::Error:
            return Result::Error;
        case HeaderResult::Ok:
            break;
        }
        // Subtracting on the left avoids adding to a length that may be close to the qint64
        // maximum. Until the whole frame is here, readPos_ does not move and the header is read
        // again next time.
        if (size_ - readPos_ - h.size < h.length)
            return Result::NeedMore;
        const QByteArrayView payload(buffer_.constData() + readPos_ + h.size, static_cast<qsizetype>(h.length));
        readPos_ += h.size + static_cast<qsizetype>(h.length);
        // NeedMore here means that a fragment was stored, not that the buffer is used up, so the
        // loop goes on to the next frame.
        const Result r = IsControl(h.opcode) ? TakeControl(h, payload, out) : TakeData(h, payload, out);
        if (r != Result::NeedMore)
            return r;
    }
}

WebSocketFrameReader::Result WebSocketFrameReader::TakeControl(const Header& h, QByteArrayView payload, Message& out) {
    // A close payload is either empty or starts with a two-byte code, so a single byte cannot be
    // valid.
    if (h.opcode == WsOpcode::Close && payload.size() == 1)
        return Fail(WsCloseCode::kProtocolError, QStringLiteral("close frame of one byte"));
    if (h.opcode == WsOpcode::Close && payload.size() > 2 && !IsValidUtf8(payload.sliced(2)))
        return Fail(WsCloseCode::kInvalidData, QStringLiteral("close reason is not UTF-8"));
    out = {h.opcode, payload};
    return Result::Message;
}

// A text frame "Hel" without the final bit starts gathering, and a final continuation "lo" then
// finishes it as the text message "Hello". A continuation with nothing begun, or a new data frame
// before the end, is a protocol error.
WebSocketFrameReader::Result WebSocketFrameReader::TakeData(const Header& h, QByteArrayView payload, Message& out) {
    if (h.opcode == WsOpcode::Continuation) {
        if (!inFragments_)
            return Fail(WsCloseCode::kProtocolError, QStringLiteral("continuation without a message"));
        fragments_.append(payload);
        if (!h.fin)
            return Result::NeedMore;
        inFragments_ = false;
        // The opcode comes from the first fragment, as continuation frames do not tell text from
        // binary.
        return Finish(fragmentedOpcode_, fragments_, out);
    }
    if (inFragments_)
        return Fail(WsCloseCode::kProtocolError, QStringLiteral("new message inside a fragmented one"));
    if (h.fin)
        return Finish(h.opcode, payload, out);
    inFragments_ = true;
    fragmentedOpcode_ = h.opcode;
    fragments_.append(payload);
    return Result::NeedMore;
}

// UTF-8 is checked on the complete message, because a character may be split between two
// fragments.
WebSocketFrameReader::Result WebSocketFrameReader::Finish(WsOpcode opcode, QByteArrayView payload, Message& out) {
    if (opcode == WsOpcode::Text && !IsValidUtf8(payload))
        return Fail(WsCloseCode::kInvalidData, QStringLiteral("text message is not UTF-8"));
    out = {opcode, payload};
    return Result::Message;
}

} // namespace brivane::socketio
