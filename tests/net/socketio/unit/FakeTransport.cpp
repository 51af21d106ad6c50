/*
 * Replaces the network with direct calls: what the test pushes reaches the client's listener at
 * once, what the client sends is stored on the shared link, and a null listener marks a connection
 * as not opened or ended.
 */
#include "FakeTransport.h"

#include <gtest/gtest.h>

namespace brivane::socketio::fake {

void FakeLink::Accept() {
    ASSERT_NE(listener_, nullptr) << "the client no longer listens";
    listener_->OnTransportOpen();
}

void FakeLink::Push(const QString& frame) {
    ASSERT_NE(listener_, nullptr) << "the client no longer listens";
    listener_->OnTransportText(frame.toUtf8());
}

void FakeLink::Drop(bool error) {
    ASSERT_NE(listener_, nullptr) << "the client no longer listens";
    auto* listener = listener_;
    // Detached before the callback, so a client that closes or destroys its transport while
    // handling the drop does not set closedByClient.
    listener_ = nullptr;
    listener->OnTransportClosed(error, error ? QStringLiteral("network down") : QStringLiteral("closed"));
}

FakeTransport::~FakeTransport() {
    link_->alive = false;
    Close();
}

void FakeTransport::Open(const QUrl& url, Listener& listener) {
    link_->url = url;
    link_->listener_ = &listener;
}

void FakeTransport::Send(QByteArrayView frame) {
    if (link_->listener_)
        link_->sent.append(QString::fromUtf8(frame));
}

void FakeTransport::Close() {
    if (link_->listener_)
        link_->closedByClient = true;
    link_->listener_ = nullptr;
}

TransportFactory FakeServer::Factory() {
    return [this] {
        links_.push_back(std::make_shared<FakeLink>());
        return std::make_unique<FakeTransport>(links_.back());
    };
}

} // namespace brivane::socketio::fake
