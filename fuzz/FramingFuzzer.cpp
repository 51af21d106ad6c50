// Arbitrary bytes from a server through the WebSocket client's wire format: the answer to the
// upgrade request, then the frames after it, cut into pieces of every size. Nothing may crash
// or trip a sanitizer, and the reader keeps its promises whatever it is sent:
// - no message is longer than the limit, no control payload longer than 125 bytes;
// - text is UTF-8;
// - nothing is read after a fault, and a fault names its close code.
//
// Input: the first byte sets the size of the pieces (1 to 256 bytes); the rest is the stream.

#include "net/socketio/WebSocketFrames.h"
#include "net/socketio/WebSocketUpgrade.h"

#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace brivane::socketio;

namespace {
constexpr qint64 kLimit = 4096;

void Check(bool ok) {
    if (!ok)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const qsizetype piece = data[0] + 1;
    const QByteArrayView stream(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    WebSocketUpgrade upgrade(QUrl(QStringLiteral("ws://127.0.0.1/")), "dGhlIHNhbXBsZSBub25jZQ==");
    if (upgrade.Read(stream) != WebSocketUpgrade::Result::NeedMore)
        Check(upgrade.HeaderSize() >= 0 && upgrade.HeaderSize() <= stream.size());

    WebSocketFrameReader reader(kLimit);
    bool faulted = false;
    for (qsizetype at = 0; at < stream.size() && !faulted; at += piece) {
        reader.Append(stream.sliced(at, std::min(piece, stream.size() - at)));
        WebSocketFrameReader::Message m;
        for (;;) {
            const auto r = reader.Next(m);
            if (r == WebSocketFrameReader::Result::NeedMore)
                break;
            if (r == WebSocketFrameReader::Result::Error) {
                Check(reader.ErrorCode() >= WsCloseCode::kProtocolError && !reader.ErrorText().isEmpty());
                Check(reader.Next(m) == WebSocketFrameReader::Result::Error);
                faulted = true;
                break;
            }
            switch (m.opcode) {
            case WsOpcode::Text:
                Check(m.payload.size() <= kLimit && IsValidUtf8(m.payload));
                break;
            case WsOpcode::Binary:
                Check(m.payload.size() <= kLimit);
                break;
            case WsOpcode::Ping:
            case WsOpcode::Pong:
            case WsOpcode::Close:
                Check(m.payload.size() <= 125);
                break;
            case WsOpcode::Continuation:
                Check(false);
                break;
            }
        }
    }
    return 0;
}
