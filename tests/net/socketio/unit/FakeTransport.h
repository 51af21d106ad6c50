#pragma once

#include "net/socketio/WebSocketTransport.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace brivane::socketio::fake {

/// The server's end of one in-process connection. The client side holds a transport that
/// forwards to this; the link outlives that transport so tests can still look at it.
class FakeLink {
public:
    /// Completes the WebSocket handshake.
    void Accept();
    /// Delivers one text frame to the client.
    void Push(const QString& frame);
    /// Ends the connection from the server's side (a network failure when `error`).
    void Drop(bool error = false);

    QUrl url;
    /// Frames the client sent, in order.
    QStringList sent;
    /// True once the client closed or destroyed its transport.
    bool closedByClient = false;
    /// True while the client still holds the transport.
    bool alive = true;

private:
    friend class FakeTransport;
    WebSocketTransport::Listener* listener_ = nullptr;
};

/// Client end: what the code under test sees.
class FakeTransport final : public WebSocketTransport {
public:
    explicit FakeTransport(std::shared_ptr<FakeLink> link) : link_(std::move(link)) {}
    ~FakeTransport() override;

    void Open(const QUrl& url, Listener& listener) override;
    void Send(QByteArrayView frame) override;
    void Close() override;

private:
    std::shared_ptr<FakeLink> link_;
};

/// Hands out a fresh link per connection attempt, keeping every link for the test.
class FakeServer {
public:
    TransportFactory Factory();
    int Count() const { return static_cast<int>(links_.size()); }
    FakeLink& Last() { return *links_.back(); }
    FakeLink& At(int i) { return *links_.at(static_cast<std::size_t>(i)); }

private:
    std::vector<std::shared_ptr<FakeLink>> links_;
};

} // namespace brivane::socketio::fake
