#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QEventLoop;
class QTcpSocket;

namespace brivane::bench {

/// The floor under the server link: a bare TCP socket on the Qt event loop (unbuffered, so a
/// read or a write is one system call) that speaks just enough WebSocket to be let in and
/// neither parses nor checks anything beyond a frame's header and first bytes. A call is one
/// text frame out (made of fixed bytes and the number) and the answer frame back; a push is a
/// text frame counted. What ours costs above this is our own.
class NetBenchRaw {
public:
    NetBenchRaw();
    ~NetBenchRaw();
    NetBenchRaw(const NetBenchRaw&) = delete;
    NetBenchRaw& operator=(const NetBenchRaw&) = delete;

    /// Opens the Engine.IO / Socket.IO connection and enters the room; false on the guard.
    bool Enter(const QString& serverBase, int guardMs);

    /// `count` calls one after the other: the microseconds of each round trip. Each call is the text ours sends for a
    /// "check" (its envelope as the bench server's login gives it), so that the server does the same work for both.
    std::vector<double> RoundTrips(int count, int guardMs);

    /// The events per second of a prepared burst of `count` pushes of the stream `kind`.
    std::optional<double> Burst(const QString& kind, int count, int guardMs);

private:
    void OnReadable();
    void OnFrame(const char* payload, qsizetype size);
    void SendText(const QByteArray& text);
    /// Sends one call and runs the event loop until its answer frame; false on the guard.
    bool Call(const QByteArray& body, int guardMs);
    bool RunUntil(const std::function<bool()>& done, int guardMs);

    std::unique_ptr<QTcpSocket> socket_;
    QByteArray in_;
    QByteArray out_;
    bool upgraded_ = false;
    int seq_ = 0;
    int answers_ = 0;
    int pushes_ = 0;
    bool open_ = false;
    QEventLoop* loop_ = nullptr;
    std::function<bool()> done_;
    std::function<void()> onAnswer_;
};

} // namespace brivane::bench
