// Arbitrary bytes from a server through the plain WebSocket client's wire format: the answer
// to the upgrade request, then the frames after it, cut into pieces of every size. Nothing
// may crash or trip a sanitizer, and the reader keeps its promises whatever it is sent:
// - no message is longer than the limit, no control payload longer than 125 bytes;
// - nothing is read after a fault, and a fault names its close code.
//
// Input: the first byte sets the size of the pieces (1 to 256 bytes); the rest is the stream.

#include "net/socketio/WebSocketFraming.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace WS = brivane::socketio::WebSocketFraming;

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
    const QByteArray stream(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const WS::UpgradeAnswer answer = WS::ReadUpgradeAnswer(stream, "dGhlIHNhbXBsZSBub25jZQ==");
    Check(answer.headerBytes >= 0 && answer.headerBytes <= stream.size());

    WS::Reader reader(kLimit);
    bool faulted = false;
    for (qsizetype at = 0; at < stream.size(); at += piece) {
        reader.Append(stream.mid(at, piece));
        while (auto in = reader.Next()) {
            Check(!faulted);
            switch (in->kind) {
            case WS::Incoming::Kind::Text:
                Check(in->text.toUtf8().size() <= kLimit);
                break;
            case WS::Incoming::Kind::Binary:
                Check(in->payload.size() <= kLimit);
                break;
            case WS::Incoming::Kind::Ping:
            case WS::Incoming::Kind::Pong:
                Check(in->payload.size() <= 125);
                break;
            case WS::Incoming::Kind::Close:
                break;
            case WS::Incoming::Kind::Fault:
                faulted = true;
                Check(in->closeCode >= WS::kProtocolError && !in->text.isEmpty());
                break;
            }
        }
    }
    return 0;
}
