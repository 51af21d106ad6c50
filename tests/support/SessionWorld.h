#pragma once

#include "brivane/host.h"
#include "core/VirtualScheduler.h"
#include "host/Instances.h"
#include "support/RecordingCommander.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

#include <memory>

namespace brivane::test {

/// A fresh set of the program's shared instances on virtual time, built as the program
/// builds them (Instances): event bus, room state, REST client, host bridge, headless
/// notices, the receiver and the session owner whose sockets come from `factory`. The host's
/// commands are recorded in `commands`: through the real C interface as "method" + the JSON
/// array of arguments, or, with `HostSide::Recorded`, as the C++ calls "Name(args)".
struct SessionWorld {
    enum class HostSide { CInterface, Recorded };

    explicit SessionWorld(Connect::SocketFactory factory, HostSide side = HostSide::CInterface)
        : instances(Options(clock, std::move(factory), side == HostSide::Recorded ? &commands : nullptr)) {
        // Nothing listens there: a test that forgets its server fails fast.
        owner.Domain = QStringLiteral("http://127.0.0.1:9");
        http.APIDomain = QStringLiteral("http://127.0.0.1:9");
        brivane_set_command_callback(&SessionWorld::Record, this);
    }
    ~SessionWorld() { brivane_set_command_callback(nullptr, nullptr); }

    QStringList Commands() const { return commands; }
    bool HostClosed() const { return commands.contains(QStringLiteral("closeGame[]")); }

    static void Record(void* user, const char* method, const char* args) {
        static_cast<SessionWorld*>(user)->commands.append(QString::fromUtf8(method) + QString::fromUtf8(args));
    }

    QStringList commands; ///< first: the recording host side writes here from the start
    VirtualScheduler clock;
    Instances instances;
    RxSubjects& bus = instances.Bus();
    GameData& data = instances.Data();
    HTTP& http = instances.Rest();
    Commander& commander = instances.Host();
    HeadlessNotice& notice = instances.Notices();
    External& external = instances.Receiver();
    Connect::Owner& owner = instances.Session();

private:
    static Instances::Options Options(VirtualScheduler& clock, Connect::SocketFactory factory, QStringList* recorded) {
        Instances::Options options;
        options.scheduler = &clock;
        options.sockets = std::move(factory);
        if (recorded)
            options.commander = std::make_unique<RecordingCommander>(*recorded);
        return options;
    }
};

} // namespace brivane::test
