/*
 * Keeps notices in a list and the log in place of showing them, then carries out the exits that go
 * with them through External and Connect.
 */
#include "host/HeadlessNotice.h"

#include "core/Log.h"
#include "core/Scheduler.h"
#include "host/External.h"
#include "net/Connect.h"

namespace brivane {

HeadlessNotice::HeadlessNotice() = default;
HeadlessNotice::~HeadlessNotice() = default;

void HeadlessNotice::Toast(const QString& msg, double seconds) {
    shown_.append(msg);
    _::Log(QStringLiteral("Brivane: 提示（%1秒）").arg(seconds) + msg);
}

void HeadlessNotice::ToastThenExit(const QString& msg) {
    Toast(msg, kToastThenExitMs / 1000.0);
    exitTimers_.push_back(Scheduler::Shared().After(kToastThenExitMs, [] { External::Instance().Exit(); }));
}

void HeadlessNotice::ConflictAlert() {
    if (!Connect::HasShared())
        return;
    const QString msg = QStringLiteral("登录已过期，请重新登录");
    shown_.append(msg);
    _::Log(QStringLiteral("Brivane: 对话框 ") + msg);
    // The socket is closed first, so ExitCb is used: it skips the server goodbye.
    Connect::Shared().CloseImmediate();
    External::Instance().ExitCb();
}

} // namespace brivane
