/*
 * Holds the three functions an embedding host can register, each with its user pointer, and
 * carries calls in both directions. Going out, a command, power query or vibration copies its pair
 * under the shared mutex and calls it after unlocking. Coming in, a posted message is copied and
 * queued to the application object's thread, where the External receiver gets it.
 */
#include "host/HostAbi.h"

#include "brivane/host.h"
#include "core/Log.h"
#include "host/External.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <mutex>

namespace brivane::HostAbi {

namespace {

// The host may register from its own thread while the UI thread sends commands.
std::mutex g_mutex;
// Each function and its user pointer are written and read as a pair under g_mutex, so a call
// cannot combine a new function with an old pointer.
brivane_command_callback g_command = nullptr;
void* g_commandUser = nullptr;
brivane_power_function g_power = nullptr;
void* g_powerUser = nullptr;
// Commands are delivered on the UI thread only; a callback may issue another one.
int g_deliveryDepth = 0;
brivane_vibrate_function g_vibrate = nullptr;
void* g_vibrateUser = nullptr;

} // namespace

bool DeliverCommand(const char* method, const char* argsJson) {
    brivane_command_callback cb = nullptr;
    void* user = nullptr;
    {
        // The lock covers only the copy. The mutex is not recursive, so a callback that registered
        // a function while it was held would deadlock.
        std::lock_guard lock(g_mutex);
        cb = g_command;
        user = g_commandUser;
    }
    if (!cb)
        return false;
    // A depth, not a flag: with a nested command it goes 1, 2, 1, so DeliveringCommand stays true
    // until the outermost callback returns.
    ++g_deliveryDepth;
    cb(user, method, argsJson);
    --g_deliveryDepth;
    return true;
}

bool DeliveringCommand() {
    return g_deliveryDepth > 0;
}

int AskPower() {
    brivane_power_function fn = nullptr;
    void* user = nullptr;
    {
        std::lock_guard lock(g_mutex);
        fn = g_power;
        user = g_powerUser;
    }
    return fn ? fn(user) : -1;
}

bool Vibrate(int milliseconds) {
    brivane_vibrate_function fn = nullptr;
    void* user = nullptr;
    {
        std::lock_guard lock(g_mutex);
        fn = g_vibrate;
        user = g_vibrateUser;
    }
    if (!fn)
        return false;
    fn(user, milliseconds);
    return true;
}

void DeliverMessage(const QString& name, const QString& arg) {
    External::Instance().OnMessage(name, arg);
}

} // namespace brivane::HostAbi

extern "C" {

int brivane_post_message(const char* name, const char* arg) {
    auto* app = QCoreApplication::instance();
    if (!app || !name)
        return -1;
    // Copied now: the host may free its buffers as soon as this returns.
    QString n = QString::fromUtf8(name);
    // A null argument is delivered as an empty string; only a null name is refused.
    QString a = arg ? QString::fromUtf8(arg) : QString();
    // Queued even when the caller is already on the application's thread, so the receiver never
    // runs inside this call. A result of 0 therefore means accepted, not yet handled.
    const bool queued = QMetaObject::invokeMethod(
        app, [n = std::move(n), a = std::move(a)] { brivane::HostAbi::DeliverMessage(n, a); }, Qt::QueuedConnection);
    return queued ? 0 : -1;
}

void brivane_set_command_callback(brivane_command_callback callback, void* user) {
    std::lock_guard lock(brivane::HostAbi::g_mutex);
    brivane::HostAbi::g_command = callback;
    brivane::HostAbi::g_commandUser = user;
}

void brivane_set_power_function(brivane_power_function fn, void* user) {
    std::lock_guard lock(brivane::HostAbi::g_mutex);
    brivane::HostAbi::g_power = fn;
    brivane::HostAbi::g_powerUser = user;
}

void brivane_set_vibrate_function(brivane_vibrate_function fn, void* user) {
    std::lock_guard lock(brivane::HostAbi::g_mutex);
    brivane::HostAbi::g_vibrate = fn;
    brivane::HostAbi::g_vibrateUser = user;
}

} // extern "C"
