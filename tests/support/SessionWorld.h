#pragma once

#include "brivane/host.h"
#include "core/VirtualScheduler.h"
#include "host/Instances.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

#include <memory>

namespace brivane::test {

/// A fresh set of the program's shared instances on virtual time (Instances): event bus,
/// room state, REST client, host bridge (its commands recorded through the real C interface
/// unless `hostSide` takes them), headless notices, the receiver and the session owner whose
/// sockets come from `factory`.
struct SessionWorld {
    explicit SessionWorld(Connect::SocketFactory factory, std::unique_ptr<ICommander> hostSide = nullptr)
        : instances({.scheduler = &clock, .sockets = std::move(factory), .commander = std::move(hostSide)}) {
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
    Instances instances;
    RxSubjects& bus = instances.Bus();
    GameData& data = instances.Data();
    HTTP& http = instances.Rest();
    Commander& commander = instances.Host();
    HeadlessNotice& notice = instances.Notices();
    External& external = instances.Receiver();
    Connect::Owner& owner = instances.Session();
    QStringList commands;
};

} // namespace brivane::test
