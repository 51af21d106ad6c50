#pragma once

#include "brivane/host.h"
#include "core/VirtualScheduler.h"
#include "host/Commander.h"
#include "host/External.h"
#include "host/HeadlessNotice.h"
#include "net/Connect.h"
#include "net/HTTP.h"
#include "net/bus/RxSubjects.h"
#include "state/GameData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

#include <memory>

namespace brivane::test {

/// A fresh set of the program's shared instances on virtual time: event bus, room state,
/// REST client, host bridge (its commands recorded through the real C interface), headless
/// notices, the receiver and the session owner whose sockets come from `factory`.
struct SessionWorld {
    explicit SessionWorld(Connect::SocketFactory factory) : owner(std::move(factory)) {
        // Nothing listens there: a test that forgets its server fails fast.
        owner.Domain = QStringLiteral("http://127.0.0.1:9");
        http.APIDomain = QStringLiteral("http://127.0.0.1:9");
        brivane_set_command_callback(&SessionWorld::Record, this);
    }
    ~SessionWorld() { brivane_set_command_callback(nullptr, nullptr); }

    /// The host methods called so far, each as "method" + the JSON array of arguments.
    QStringList Commands() const { return commands; }
    bool HostClosed() const { return commands.contains(QStringLiteral("closeGame[]")); }

    static void Record(void* user, const char* method, const char* args) {
        static_cast<SessionWorld*>(user)->commands.append(QString::fromUtf8(method) + QString::fromUtf8(args));
    }

    VirtualScheduler clock;
    Scheduler::Scope clockScope{clock};
    RxSubjects bus;
    RxSubjects::Scope busScope{bus};
    GameData data;
    GameData::Scope dataScope{data};
    HTTP http;
    HTTP::Scope httpScope{http};
    Commander commander;
    Commander::Scope commanderScope{commander};
    Disposable commanderLink{commander.Follow(bus)};
    HeadlessNotice notice;
    IUserNotice::Scope noticeScope{notice};
    External external;
    External::Scope externalScope{external};
    Connect::Owner owner;
    Connect::Owner::Scope ownerScope{owner};
    QStringList commands;
};

} // namespace brivane::test
