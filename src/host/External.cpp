/*
 * Dispatches the host's named messages through a table of handlers and steers the session
 * accordingly. Address messages configure Connect or HTTP; start messages write the room or match
 * and the session id into GameData before starting Connect. Leaving goes the other way: an
 * optional goodbye, then Close clears that identity, waits, raises GameReset and runs the
 * completion. needReset_ links the two, so that a start over a running table raises the reset
 * first.
 */
#include "host/External.h"

#include "core/Log.h"
#include "core/Scheduler.h"
#include "host/Commander.h"
#include "net/Connect.h"
#include "net/HTTP.h"
#include "net/bus/RxSubjects.h"
#include "state/GameData.h"

#include <QStringList>

#include <memory>

namespace brivane {

namespace {
bool Installed(bool installed) {
    if (!installed)
        _::Log(QStringLiteral("Brivane: an address came with nothing installed to use it; ignored"));
    return installed;
}

/// Stores a host-given address in the installed instance that reads it.
template <class Holder> void SetAddress(QString Holder::*field, const QString& address) {
    if (Installed(Holder::HasShared()))
        Holder::Shared().*field = address;
}
// For addresses set through a method rather than a field; SetSocket uses this overload.
template <class Holder> void SetAddress(void (Holder::*setter)(const QString&), const QString& address) {
    if (Installed(Holder::HasShared()))
        (Holder::Shared().*setter)(address);
}
} // namespace

External::External() {
    handlers_ = {
        {QStringLiteral("SetSocket"), [](const QString& a) { SetAddress(&Connect::Owner::SetDomain, a); }},
        {QStringLiteral("SetAPIDomain"), [](const QString& a) { SetAddress(&HTTP::APIDomain, a); }},
        {QStringLiteral("SetProxy"), [](const QString& a) { SetAddress(&Connect::Owner::Proxy, a); }},
        {QStringLiteral("InitGame"), [this](const QString& a) { InitGame(a); }},
        {QStringLiteral("InitMatch"), [this](const QString& a) { InitMatch(a); }},
        {QStringLiteral("Exit"), [this](const QString&) { Exit(); }},
        {QStringLiteral("ExitCb"), [this](const QString&) { ExitCb(); }},
        {QStringLiteral("SendChat"), [](const QString& a) { RxSubjects::Shared().SendChat.OnNext(a); }},
        {QStringLiteral("ShowAudio"), [](const QString& a) { RxSubjects::Shared().ShowAudio.OnNext(a); }},
        {QStringLiteral("HideAudio"), [](const QString& a) { RxSubjects::Shared().HideAudio.OnNext(a); }},
        {QStringLiteral("CanPlay"), [this](const QString& a) { CanPlay(a); }},
    };
}

External::~External() = default;

External& External::Instance() {
    if (!HasShared()) {
        // The process-wide receiver, for a program that installed none.
        static External instance;
        // Constructed after the receiver and so destroyed before it at program end.
        static Scope scope(instance);
    }
    return Shared();
}

void External::OnMessage(const QString& name, const QString& arg) {
    const auto it = handlers_.constFind(name);
    if (it == handlers_.constEnd()) {
        _::Log(QStringLiteral("Brivane: 未知的宿主消息 ") + name);
        return;
    }
    // The arguments of the start messages carry the session id: only names are logged.
    _::Log(QStringLiteral("Brivane: 宿主消息 ") + name);
    (*it)(arg);
}

// Returns true only if arg contains '&', which guarantees the callers at least two parts after the
// split. An argument of at most one character is ignored without a log entry.
bool External::BeginStart(const QString& name, const QString& arg) {
    if (arg.size() <= 1)
        return false;
    if (!arg.contains(QLatin1Char('&'))) {
        // No session id: nothing could log in with it.
        _::Log(QStringLiteral("Brivane: ") + name + QStringLiteral(" 参数缺少会话，已忽略"));
        return false;
    }
    // Clears what an earlier start left; the first start, or one after a finished close, has
    // nothing to reset.
    if (needReset_)
        RxSubjects::Shared().GameReset.OnNext(true);
    needReset_ = true;
    return true;
}

void External::InitGame(const QString& arg) {
    if (!BeginStart(QStringLiteral("InitGame"), arg))
        return;
    // "r1&s1&c1" gives room r1, session s1 and club c1; with "r1&s1" the club becomes empty, so
    // the previous one does not linger.
    const QStringList parts = arg.split(QLatin1Char('&'));
    auto& gd = GameData::Shared();
    gd.Room.Set(parts[0]);
    gd.Sid = parts[1];
    gd.GameEnd = false;
    gd.ClubID = parts.size() > 2 ? parts[2] : QString();
    gd.IsMatchState = false;
    Connect::Start();
}

void External::InitMatch(const QString& arg) {
    if (!BeginStart(QStringLiteral("InitMatch"), arg))
        return;
    const QStringList parts = arg.split(QLatin1Char('&'));
    auto& gd = GameData::Shared();
    gd.MatchID = parts[0];
    gd.Sid = parts[1];
    gd.GameEnd = false;
    gd.IsMatchState = true;
    Connect::Start();
}

// Without a Connect instance nothing happens and entered is never called.
void External::ChangeTable(const QString& roomId, Callback entered) {
    if (!Connect::HasShared())
        return;
    // Nothing of the old table may stay on the new one: its snapshot rebuilds the view.
    RxSubjects::Shared().GameReset.OnNext(true);
    needReset_ = true;
    Connect::Shared().Enter(roomId, std::move(entered));
}

void External::CanPlay(const QString& uid) {
    const auto& gd = GameData::Shared();
    // Playing is allowed for a user found among the players while the insurance state is off.
    Commander::Shared().CanAudioPlay(gd.FindPlayerIndex(uid) != -1 && !gd.InsuranceState.Value());
}

void External::DefaultCompletion() {
    _::Log(QStringLiteral("BrivaneDebug: exit"));
    Commander::Shared().Exit();
}

// The identity goes at once; GameReset and the callback follow kCloseSequenceMs later, in that
// order, so the callback runs with needReset_ already false.
void External::Close(Callback callback) {
    auto& gd = GameData::Shared();
    gd.Sid.clear();
    gd.Room.Set(QString());
    gd.MatchID.clear();
    // Keyed by a fresh id, so overlapping closes hold separate handles and one does not replace
    // another.
    const int id = ++closeCount_;
    closeTimers_[id] = Scheduler::Shared().After(kCloseSequenceMs, [this, id, callback = std::move(callback)] {
        closeTimers_.erase(id);
        RxSubjects::Shared().GameReset.OnNext(true);
        needReset_ = false;
        if (callback)
            callback();
    });
}

void External::ExitCb() {
    Close(&External::DefaultCompletion);
}

void External::ExitCb(Callback callback) {
    Close(std::move(callback));
}

void External::Exit() {
    // With no open session there is nobody to say goodbye to; otherwise the close sequence waits
    // for Connect's completion callback.
    if (!Connect::HasShared() || Connect::Shared().IsClosed()) {
        ExitCb();
        return;
    }
    Connect::Shared().Close([this] { ExitCb(); });
}

void External::OnPause() {
    _::Log(QStringLiteral("Brivane: 游戏暂停"));
    // Without a Connect instance GamePause is not raised either.
    if (!Connect::HasShared())
        return;
    Connect::Shared().CloseImmediate();
    RxSubjects::Shared().GamePause.OnNext(true);
}

void External::OnResume() {
    _::Log(QStringLiteral("Brivane: 游戏恢复"));
    Connect::Setup();
    RxSubjects::Shared().GamePause.OnNext(false);
}

void External::OnQuit() {
    if (Connect::HasShared())
        Connect::Shared().Close({});
}

} // namespace brivane
