/*
 * Exercises the client side of WebSocket: reading server frames, validating UTF-8, writing masked
 * client frames and the HTTP upgrade that comes first. ServerFrame builds raw bytes, and ReadAll
 * pushes them through a WebSocketFrameReader, collecting messages until the input ends or the
 * reader reports an error. The reader tests compare those messages, or the close code, with what
 * the bytes should give. Client frames are decoded by hand here, so the writer is not checked
 * against the project's own reader.
 */
#include "net/socketio/WebSocketFrames.h"
#include "net/socketio/WebSocketUpgrade.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <vector>

using namespace brivane::socketio;

namespace {

using Op = WsOpcode;

// One unmasked frame as a server writes it.
QByteArray ServerFrame(Op op, QByteArrayView payload, bool fin = true) {
    QByteArray f;
    // The top bit marks the final frame and the low bits hold the opcode: a complete text frame
    // starts with 0x81, an unfinished one with 0x01.
    f.append(static_cast<char>((fin ? 0x80 : 0) | static_cast<int>(op)));
    const qsizetype n = payload.size();
    // Lengths up to 125 fit in the second byte. Otherwise 126 or 127 there announces a big-endian
    // length of 2 or 8 bytes, so 300 is written as 126, 0x01, 0x2C.
    if (n < 126) {
        f.append(static_cast<char>(n));
    } else if (n <= 0xFFFF) {
        f.append(static_cast<char>(126));
        char len[2];
        qToBigEndian(static_cast<quint16>(n), len);
        f.append(len, 2);
    } else {
        f.append(static_cast<char>(127));
        char len[8];
        qToBigEndian(static_cast<quint64>(n), len);
        f.append(len, 8);
    }
    f.append(payload);
    return f;
}

// Messages read before the end or the error, with the outcome of the final Next call; errorCode
// stays 0 unless that outcome is Error.
struct Read {
    std::vector<std::pair<Op, QByteArray>> messages;
    WebSocketFrameReader::Result last = WebSocketFrameReader::Result::NeedMore;
    int errorCode = 0;
};

// Feeds `bytes` one byte at a time when `trickle`, so that every frame is also read across
// reads that split its header and its payload.
Read ReadAll(QByteArrayView bytes, bool trickle, qint64 limit = 1 << 20) {
    WebSocketFrameReader reader(limit);
    Read r;
    // Empty input makes the step 0, but then the loop body never runs.
    const qsizetype step = trickle ? 1 : bytes.size();
    for (qsizetype i = 0; i < bytes.size(); i += step) {
        reader.Append(bytes.sliced(i, std::min(step, bytes.size() - i)));
        WebSocketFrameReader::Message m;
        // One Append can complete several messages, so Next is called until it stops returning
        // them. toByteArray copies the payload, so the result does not depend on the reader's
        // storage.
        while ((r.last = reader.Next(m)) == WebSocketFrameReader::Result::Message)
            r.messages.emplace_back(m.opcode, m.payload.toByteArray());
        if (r.last == WebSocketFrameReader::Result::Error) {
            r.errorCode = reader.ErrorCode();
            return r;
        }
    }
    return r;
}

} // namespace

TEST(WebSocketFrameReader, ReadsMessagesWholeOrInPiecesWithControlFramesBetweenFragments) {
    const QByteArray big(70000, 'x'); // a 64-bit length
    const QByteArray mid(300, 'y');   // a 16-bit length
    // Eight frames make six messages. The ping arrives inside a fragmented text and is delivered
    // before it; the text is complete only at the empty final continuation. Its first character,
    // E5 8F 91, is split between two fragments, so UTF-8 can't be judged on each fragment alone.
    const QByteArray stream = ServerFrame(Op::Text, "42[\"push\"]") + ServerFrame(Op::Text, "\xE5\x8F", false) +
                              ServerFrame(Op::Ping, "p") + ServerFrame(Op::Continuation, "\x91\xE7\x89\x8C", false) +
                              ServerFrame(Op::Continuation, "") + ServerFrame(Op::Text, mid) +
                              ServerFrame(Op::Text, big) + ServerFrame(Op::Close, ClosePayload(1000, "bye"));
    for (const bool trickle : {false, true}) {
        SCOPED_TRACE(trickle ? "byte by byte" : "at once");
        const Read r = ReadAll(stream, trickle);
        ASSERT_EQ(r.errorCode, 0);
        ASSERT_EQ(r.messages.size(), 6u);
        EXPECT_EQ(r.messages[0], std::make_pair(Op::Text, QByteArray("42[\"push\"]")));
        EXPECT_EQ(r.messages[1], std::make_pair(Op::Ping, QByteArray("p")));
        EXPECT_EQ(r.messages[2], std::make_pair(Op::Text, QByteArray("发牌")));
        EXPECT_EQ(r.messages[3].second, mid);
        EXPECT_EQ(r.messages[4].second, big);
        EXPECT_EQ(r.messages[5].first, Op::Close);
        // A close payload is a two-byte big-endian code followed by the reason, hence the
        // sliced(2) below.
        EXPECT_EQ(qFromBigEndian<quint16>(r.messages[5].second.constData()), 1000);
        EXPECT_EQ(r.messages[5].second.sliced(2), QByteArray("bye"));
    }
}

TEST(WebSocketFrameReader, EndsTheConnectionOnFramesItMustNotAccept) {
    QByteArray masked = ServerFrame(Op::Text, "a");
    // The top bit of the second byte says the payload is masked, which only a client may do.
    masked[1] = static_cast<char>(masked[1] | 0x80);
    QByteArray reserved = ServerFrame(Op::Text, "a");
    // 0x40 is one of the three reserved bits between the final-frame bit and the opcode; it is
    // valid only with a negotiated extension.
    reserved[0] = static_cast<char>(reserved[0] | 0x40);
    // C0 AF spells "/" in two bytes where one is enough; ED A0 80 below would be U+D800.
    const QByteArray overlong("\xC0\xAF");
    const QByteArray surrogate("\xED\xA0\x80");
    const struct {
        const char* what;
        QByteArray bytes;
        int code;
    } cases[] = {
        {"message over the limit", ServerFrame(Op::Text, QByteArray(101, 'x')), WsCloseCode::kTooBig},
        {"fragments over the limit together",
         ServerFrame(Op::Text, QByteArray(60, 'x'), false) + ServerFrame(Op::Continuation, QByteArray(60, 'x')),
         WsCloseCode::kTooBig},
        {"overlong UTF-8", ServerFrame(Op::Text, overlong), WsCloseCode::kInvalidData},
        {"a surrogate in UTF-8", ServerFrame(Op::Text, surrogate), WsCloseCode::kInvalidData},
        {"UTF-8 cut between fragments and never finished",
         ServerFrame(Op::Text, "\xE5\x8F", false) + ServerFrame(Op::Continuation, "a"), WsCloseCode::kInvalidData},
        {"close reason not UTF-8", ServerFrame(Op::Close, ClosePayload(1000, "\xFF")), WsCloseCode::kInvalidData},
        {"close frame of one byte", ServerFrame(Op::Close, "\x03"), WsCloseCode::kProtocolError},
        {"masked server frame", masked, WsCloseCode::kProtocolError},
        {"reserved bits", reserved, WsCloseCode::kProtocolError},
        {"unknown opcode", ServerFrame(static_cast<Op>(0x3), "a"), WsCloseCode::kProtocolError},
        {"fragmented control frame", ServerFrame(Op::Ping, "a", false), WsCloseCode::kProtocolError},
        {"control frame over 125 bytes", ServerFrame(Op::Ping, QByteArray(126, 'p')), WsCloseCode::kProtocolError},
        {"continuation with no message", ServerFrame(Op::Continuation, "a"), WsCloseCode::kProtocolError},
        {"new message inside a fragmented one", ServerFrame(Op::Text, "a", false) + ServerFrame(Op::Text, "b"),
         WsCloseCode::kProtocolError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // With a limit of 100, the 101-byte message is one byte over, and the two 60-byte
        // fragments pass only until they are added up. The 126-byte ping is over the limit too,
        // yet must give a protocol error, so the control frame rule takes precedence over the size
        // limit.
        const Read r = ReadAll(c.bytes, false, 100);
        EXPECT_EQ(r.last, WebSocketFrameReader::Result::Error);
        EXPECT_EQ(r.errorCode, c.code);
        // Nothing may be handed over before the error, not even the valid first fragment of a
        // message that goes wrong later.
        EXPECT_TRUE(r.messages.empty());
    }
}

TEST(WebSocketFrameReader, ValidatesUtf8AsTheStandardDefinesIt) {
    EXPECT_TRUE(IsValidUtf8(""));
    EXPECT_TRUE(IsValidUtf8("plain ascii text that is longer than eight bytes"));
    EXPECT_TRUE(IsValidUtf8(QStringLiteral("德州扑克 ♠ 🂡 end").toUtf8()));
    EXPECT_TRUE(IsValidUtf8("\xF4\x8F\xBF\xBF"));  // U+10FFFF
    EXPECT_FALSE(IsValidUtf8("\xF4\x90\x80\x80")); // past U+10FFFF
    EXPECT_FALSE(IsValidUtf8("\xE0\x80\xAF"));     // overlong
    // Eight ASCII bytes come first, so a check that skips ASCII in blocks must still look at the
    // byte after the block.
    EXPECT_FALSE(IsValidUtf8("abcdefgh\x80"));     // stray continuation after a run of ASCII
    EXPECT_FALSE(IsValidUtf8("\xE5\x8F"));         // cut short
}

TEST(WebSocketFrames, ClientFramesAreMaskedWithTheirKeyAndCarryTheirLength) {
    // The sizes sit on both sides of each change in length format: 125 and 126, then 65535 and
    // 65536.
    for (const qsizetype n : {0, 5, 125, 126, 65535, 65536}) {
        SCOPED_TRACE(n);
        QByteArray payload(n, Qt::Uninitialized);
        for (qsizetype i = 0; i < n; ++i)
            payload[i] = static_cast<char>(i * 7);
        QByteArray frame;
        AppendClientFrame(frame, Op::Text, payload, 0x11223344);
        const auto* b = reinterpret_cast<const unsigned char*>(frame.constData());
        EXPECT_EQ(b[0], 0x81);
        ASSERT_TRUE(b[1] & 0x80);
        const int len7 = b[1] & 0x7F;
        // For n = 126 the header is 2 + 2 bytes, and with the 4-byte key the frame is 134 bytes
        // long.
        const qsizetype header = 2 + (len7 == 126 ? 2 : len7 == 127 ? 8 : 0);
        const qint64 length = len7 == 126   ? qFromBigEndian<quint16>(b + 2)
                              : len7 == 127 ? static_cast<qint64>(qFromBigEndian<quint64>(b + 2))
                                            : len7;
        EXPECT_EQ(length, n);
        ASSERT_EQ(frame.size(), header + 4 + n);
        const unsigned char* key = b + header;
        EXPECT_EQ(qFromBigEndian<quint32>(key), 0x11223344u);
        QByteArray unmasked(n, Qt::Uninitialized);
        // Masking XORs each byte with the key byte at its payload index modulo 4, counted from the
        // start of the payload, not of the frame.
        for (qsizetype i = 0; i < n; ++i)
            unmasked[i] = static_cast<char>(b[header + 4 + i] ^ key[i % 4]);
        EXPECT_EQ(unmasked, payload);
    }
}

TEST(WebSocketUpgrade, AsksForTheUpgradeAndChecksTheServersAcceptKey) {
    // The example key and answer of the protocol's own description.
    EXPECT_EQ(WebSocketUpgrade::AcceptFor("dGhlIHNhbXBsZSBub25jZQ=="), QByteArray("s3pPLMBiTxaQ9kYGzzhZRbK+xOo="));

    const QByteArray key = WebSocketUpgrade::NewKey();
    EXPECT_EQ(QByteArray::fromBase64(key).size(), 16);
    WebSocketUpgrade upgrade(QUrl("ws://127.0.0.1:3000/socket.io/?EIO=4&transport=websocket"), key);
    const QByteArray request = upgrade.Request();
    EXPECT_TRUE(request.startsWith("GET /socket.io/?EIO=4&transport=websocket HTTP/1.1\r\n"));
    EXPECT_TRUE(request.contains("\r\nHost: 127.0.0.1:3000\r\n"));
    EXPECT_TRUE(request.contains("\r\nSec-WebSocket-Key: " + key + "\r\n"));
    EXPECT_TRUE(request.endsWith("\r\n\r\n"));

    const QByteArray good = "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                            "Sec-WebSocket-Accept: " +
                            WebSocketUpgrade::AcceptFor(key) + "\r\n\r\n";
    // Only the last "\n" is missing. The next call passes the whole answer again, so Read expects
    // everything received so far, not just the new bytes.
    EXPECT_EQ(upgrade.Read(good.first(good.size() - 1)), WebSocketUpgrade::Result::NeedMore);
    // The literal is split after \x01 because the compiler would otherwise take the "0" as another
    // hex digit of the escape.
    ASSERT_EQ(upgrade.Read(good + "\x81\x01"
                                  "0"),
              WebSocketUpgrade::Result::Done);
    EXPECT_EQ(upgrade.HeaderSize(), good.size()); // the frame after the answer is left for the reader

    // chopped(2) removes the blank line that ends the headers, so one more header can follow. The
    // last answer never ends its headers, and at 20000 bytes Read must give up instead of asking
    // for more.
    const struct {
        const char* what;
        QByteArray answer;
    } refused[] = {
        {"not upgraded", "HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n"},
        {"wrong accept key", "HTTP/1.1 101 OK\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                             "Sec-WebSocket-Accept: s3pPLMBiTxaQ9kYCVH/+MlxEk0o=\r\n\r\n"},
        {"no upgrade header", "HTTP/1.1 101 OK\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " +
                                  WebSocketUpgrade::AcceptFor(key) + "\r\n\r\n"},
        {"an extension nobody asked for", good.chopped(2) + "Sec-WebSocket-Extensions: permessage-deflate\r\n\r\n"},
        {"no end of headers", "HTTP/1.1 101 OK\r\n" + QByteArray(20000, 'x')},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        // Each answer gets a fresh upgrade with the same key, so accept values computed from that
        // key match and only the named defect can cause the refusal.
        WebSocketUpgrade u(QUrl("ws://127.0.0.1:3000/"), key);
        EXPECT_EQ(u.Read(c.answer), WebSocketUpgrade::Result::Error);
        EXPECT_FALSE(u.ErrorText().isEmpty());
    }
}
