/*
 * Checks the client's half of a WebSocket connection as plain bytes, with no socket: the upgrade
 * request, the judgement of the server's answer, the masked frames sent out, and the Reader that
 * turns received bytes into messages. Answer and ServerFrame write the server's bytes by hand, so
 * the Reader is not measured against the client's own encoder. A Reader keeps state between Append
 * calls, so the tests make fresh ones and drain them with ReadAll.
 */
#include "net/socketio/WebSocketFraming.h"

#include <gtest/gtest.h>

using namespace brivane::socketio::WebSocketFraming;

namespace {

// The handshake example of the WebSocket standard.
const QByteArray kKey = "dGhlIHNhbXBsZSBub25jZQ==";
const QByteArray kAccept = "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=";

// The Connection value is a list, so comparing it whole with "Upgrade" would refuse a good answer.
QByteArray Answer(const QByteArray& status, const QByteArray& accept = kAccept) {
    return status + "\r\nUpgrade: WebSocket\r\nConnection: keep-alive, Upgrade\r\nSec-WebSocket-Accept: " + accept +
           "\r\n\r\n";
}

// A frame as a server sends it: unmasked.
QByteArray ServerFrame(quint8 firstByte, const QByteArray& payload) {
    // The high bit marks the last frame of a message and the low four bits are the opcode: 0x81 is
    // a whole text, 0x01 a text with more to come.
    QByteArray frame(1, static_cast<char>(firstByte));
    if (payload.size() < 126) {
        frame.append(static_cast<char>(payload.size()));
    } else {
        // 126 announces a two-byte length, high byte first: 200 is written 7e 00 c8. The
        // eight-byte form is not built, so payloads must stay below 65536 bytes.
        frame.append(static_cast<char>(126));
        frame.append(static_cast<char>(payload.size() >> 8));
        frame.append(static_cast<char>(payload.size() & 0xFF));
    }
    return frame + payload;
}

std::vector<Incoming> ReadAll(Reader& reader) {
    std::vector<Incoming> out;
    while (auto in = reader.Next())
        out.push_back(*in);
    return out;
}

} // namespace

TEST(WebSocketFraming, TheUpgradeRequestNamesTheTargetHostAndKey) {
    const QByteArray request = UpgradeRequest(QUrl("ws://127.0.0.1:3001/socket.io/?EIO=4&transport=websocket"), kKey);
    EXPECT_TRUE(request.startsWith("GET /socket.io/?EIO=4&transport=websocket HTTP/1.1\r\n"));
    EXPECT_TRUE(request.contains("\r\nHost: 127.0.0.1:3001\r\n"));
    EXPECT_TRUE(request.contains("\r\nSec-WebSocket-Key: " + kKey + "\r\n"));
    EXPECT_TRUE(request.endsWith("\r\n\r\n"));
    EXPECT_TRUE(UpgradeRequest(QUrl("ws://[::1]/"), kKey).contains("\r\nHost: [::1]\r\n"));
    EXPECT_NE(NewKey(), NewKey());
}

TEST(WebSocketFraming, TheServersAnswerIsAcceptedOnlyAsAWebSocketHandshake) {
    const QByteArray good = Answer("HTTP/1.1 101 Switching Protocols");
    const UpgradeAnswer accepted = ReadUpgradeAnswer(good + "\x81\x01x", kKey);
    EXPECT_EQ(accepted.state, UpgradeAnswer::State::Accepted);
    EXPECT_EQ(accepted.headerBytes, good.size()); // the frame after it is not part of the answer

    // Without its last CRLF the head has no closing blank line, so the caller must wait for more
    // instead of giving up.
    EXPECT_EQ(ReadUpgradeAnswer(good.left(good.size() - 2), kKey).state, UpgradeAnswer::State::Incomplete);
    // The first three rows each break one condition: the status, the accept value, the Upgrade
    // header.
    const QByteArray refused[] = {
        Answer("HTTP/1.1 400 Bad Request"), Answer("HTTP/1.1 101 Switching Protocols", "d3Jvbmc="),
        "HTTP/1.1 101 Switching Protocols\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " + kAccept + "\r\n\r\n",
        QByteArray(17 * 1024, 'x'), // no end to the head
    };
    for (const QByteArray& answer : refused) {
        const UpgradeAnswer read = ReadUpgradeAnswer(answer, kKey);
        EXPECT_EQ(read.state, UpgradeAnswer::State::Refused) << answer.left(60).toStdString();
        EXPECT_FALSE(read.error.isEmpty());
    }
}

TEST(WebSocketFraming, ClientFramesAreMaskedWithTheLengthInItsShortestForm) {
    // The masked "Hello" of the standard.
    EXPECT_EQ(ClientFrame(Opcode::Text, "Hello", 0x37fa213d), QByteArray::fromHex("818537fa213d7f9f4d5158"));
    // A mask of 0 leaves the payload as it is. In the header, fe is the mask bit 0x80 plus 126,
    // and 012c is 300.
    const QByteArray mid = ClientFrame(Opcode::Text, QByteArray(300, 'a'), 0);
    EXPECT_EQ(mid.left(4), QByteArray::fromHex("81fe012c"));
    EXPECT_EQ(mid.size(), 4 + 4 + 300);
    // 70000 does not fit in two bytes, so the length code is 127 and eight bytes follow, 0x11170
    // in value.
    const QByteArray big = ClientFrame(Opcode::Binary, QByteArray(70000, 'a'), 0);
    EXPECT_EQ(big.left(10), QByteArray::fromHex("82ff0000000000011170"));
    EXPECT_EQ(ClosePayload(1000, "bye"), QByteArray::fromHex("03e8") + "bye");
}

TEST(WebSocketFraming, TheReaderJoinsFragmentsAndPassesControlFramesBetweenThem) {
    Reader reader(1 << 20);
    // The ping lies between the two parts of one text and comes out before that text is complete.
    // Six frames therefore give five messages.
    const QByteArray stream = ServerFrame(0x81, "4{\"a\":1}") + ServerFrame(0x01, "4[\"pu") + ServerFrame(0x89, "hb") +
                              ServerFrame(0x80, "sh\"]") + ServerFrame(0x81, QByteArray(200, 'z')) +
                              ServerFrame(0x88, QByteArray::fromHex("03e9") + "going away");
    // Byte by byte: nothing may depend on how the stream was cut.
    std::vector<Incoming> got;
    for (char byte : stream) {
        reader.Append(QByteArray(1, byte));
        for (auto& in : ReadAll(reader))
            got.push_back(in);
    }
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0].kind, Incoming::Kind::Text);
    EXPECT_EQ(got[0].text, "4{\"a\":1}");
    EXPECT_EQ(got[1].kind, Incoming::Kind::Ping);
    EXPECT_EQ(got[1].payload, "hb");
    EXPECT_EQ(got[2].text, "4[\"push\"]");
    EXPECT_EQ(got[3].text, QString(200, 'z'));
    EXPECT_EQ(got[4].kind, Incoming::Kind::Close);
    EXPECT_EQ(got[4].closeCode, 1001);
    EXPECT_EQ(got[4].text, "going away");
}

TEST(WebSocketFraming, TheReaderRefusesWhatTheProtocolForbidsAndReadsNothingAfter) {
    struct Case {
        const char* what;
        QByteArray bytes;
        quint16 code;
    };
    // The long ping is over the Reader's limit of 100 as well as the 125 bytes a control frame may
    // hold. It must count as a protocol error, so that check has to come before the size limit.
    const Case cases[] = {
        {"masked", QByteArray::fromHex("818100000000") + "a", kProtocolError},
        {"reserved bits", ServerFrame(0xC1, "a"), kProtocolError},
        {"unknown opcode", ServerFrame(0x83, "a"), kProtocolError},
        {"long ping", ServerFrame(0x89, QByteArray(126, 'p')), kProtocolError},
        {"fragmented ping", ServerFrame(0x09, "p"), kProtocolError},
        {"lone continuation", ServerFrame(0x80, "a"), kProtocolError},
        {"message inside a message", ServerFrame(0x01, "a") + ServerFrame(0x81, "b"), kProtocolError},
        {"one-byte close", ServerFrame(0x88, "x"), kProtocolError},
        {"not UTF-8", ServerFrame(0x81, "\xff\xfe"), kInvalidText},
        // Refused from its header alone, before its 300 bytes arrive.
        {"too big", QByteArray::fromHex("817e012c"), kTooBig},
        {"too big in fragments", ServerFrame(0x01, QByteArray(60, 'a')) + ServerFrame(0x80, QByteArray(60, 'a')),
         kTooBig},
    };
    for (const Case& c : cases) {
        // Two fragments of 60 bytes fit under 100 one by one but make 120 together, so the limit
        // has to count the joined message.
        Reader reader(100);
        reader.Append(c.bytes);
        const std::vector<Incoming> got = ReadAll(reader);
        ASSERT_EQ(got.size(), 1u) << c.what;
        EXPECT_EQ(got[0].kind, Incoming::Kind::Fault) << c.what;
        EXPECT_EQ(got[0].closeCode, c.code) << c.what;
        reader.Append(ServerFrame(0x81, "after"));
        EXPECT_FALSE(reader.Next()) << c.what;
    }
}
