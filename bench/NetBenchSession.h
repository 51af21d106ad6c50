#pragma once

#include "NetBenchStreams.h"
#include "host/Instances.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QEventLoop;

namespace brivane::bench {

/// The table's session on the Qt event loop against a running server: the program's shared
/// instances (Instances: Qt scheduler, event bus, room state, host bridge, session owner)
/// installed for the object's lifetime, and the real Connect on our Socket.IO client (WebSocket, Engine.IO 4). Every
/// method runs the event loop until its work is done or its guard (real milliseconds) expires.
class NetBenchSession {
public:
    NetBenchSession();
    ~NetBenchSession();
    NetBenchSession(const NetBenchSession&) = delete;
    NetBenchSession& operator=(const NetBenchSession&) = delete;

    /// Logs in and enters the room on `serverBase` ("http://127.0.0.1:PORT"); true once the
    /// entry snapshot has been dispatched.
    bool Enter(const QString& serverBase, int guardMs);

    /// `count` calls through Connect::Emit, one after the other (each sent from the answer
    /// handler of the one before): the microseconds from each Emit to its answer handler.
    /// Fewer samples when a call failed or the guard expired.
    std::vector<double> RoundTrips(int count, int guardMs);

    /// Asks the server for `count` pushes of `stream` and subscribes `stream.subscribers`
    /// readers to the stream's subject: the events per second from the request to the last
    /// event delivered, or nothing when the burst did not complete (the session is then not
    /// fit for further bursts).
    std::optional<double> Burst(const PushStream& stream, int count, int guardMs);

private:
    /// Has the server build the burst of `args` ahead ("push_prepare"), untimed.
    bool Prepare(const QJsonObject& args, int guardMs);
    /// Runs the event loop until Wake() or `guardMs`; false on the guard.
    bool Run(int guardMs);
    void Wake();

    // The program's instances on a Qt scheduler of their own, without the REST client.
    Instances instances_;
    GameData& data_ = instances_.Data();
    // The room state's reducers stay on the instances' bus; this one replaces it for the
    // dispatcher: a burst then measures the link and the dispatch to the views' subscribers
    // (brivane_state_bench measures the reducers).
    RxSubjects bus_;
    RxSubjects::Scope busScope_{bus_};
    QEventLoop* loop_ = nullptr;
    // What the subscribers found, kept so that their work cannot be optimised away.
    std::int64_t sink_ = 0;
};

} // namespace brivane::bench
