#pragma once

#include "core/Disposable.h"
#include "core/Scheduler.h"
#include "host/Commander.h"
#include "host/External.h"
#include "host/HeadlessNotice.h"
#include "net/Connect.h"
#include "net/HTTP.h"
#include "net/bus/RxSubjects.h"
#include "state/GameData.h"

#include <memory>
#include <optional>

namespace brivane {

class QtScheduler;

/// The model's process-wide instances, made and installed in the order they depend on each
/// other, and uninstalled in reverse when this goes: the scheduler, the event bus, the room
/// state, the REST client, the host bridge (Commander, following the bus), the headless
/// notices (the view layer installs its own over them), the receiver of host messages and
/// the session owner. The program, the test worlds, the benchmarks and the fuzzer all make
/// their instances here; the options are what differs between them.
class Instances {
public:
    struct Options {
        /// The clock of the program; nullptr: a QtScheduler of its own (the program's).
        Scheduler* scheduler = nullptr;
        /// Where the session's sockets come from; empty: no session owner (Connect::Setup
        /// then does nothing).
        Connect::SocketFactory sockets;
        /// The host's side of the commands; nullptr: the embedding host's C interface.
        std::unique_ptr<ICommander> commander;
        /// The REST client (remarks, pictures' domain); off where nothing may leave the process.
        bool rest = true;
    };

    /// On `clock`, with no session, no REST client and the host's C interface: the model on
    /// its own, nothing leaves the process (state tests and benchmarks).
    static Options Offline(Scheduler& clock);

    explicit Instances(Options options);
    ~Instances();
    Instances(const Instances&) = delete;
    Instances& operator=(const Instances&) = delete;

    Scheduler& Clock() { return *scheduler_; }
    RxSubjects& Bus() { return bus_; }
    GameData& Data() { return data_; }
    /// Only with Options::rest.
    HTTP& Rest() { return *http_; }
    Commander& Host() { return commander_; }
    HeadlessNotice& Notices() { return notice_; }
    External& Receiver() { return external_; }
    /// Only with Options::sockets.
    Connect::Owner& Session() { return *owner_; }

private:
    std::unique_ptr<QtScheduler> ownClock_;
    Scheduler* scheduler_;
    Scheduler::Scope schedulerScope_;
    RxSubjects bus_;
    RxSubjects::Scope busScope_{bus_};
    GameData data_;
    GameData::Scope dataScope_{data_};
    std::optional<HTTP> http_;
    std::optional<HTTP::Scope> httpScope_;
    Commander commander_;
    Commander::Scope commanderScope_{commander_};
    Disposable commanderLink_;
    HeadlessNotice notice_;
    IUserNotice::Scope noticeScope_{notice_};
    External external_;
    External::Scope externalScope_{external_};
    std::optional<Connect::Owner> owner_;
    std::optional<Connect::Owner::Scope> ownerScope_;
};

} // namespace brivane
