#pragma once

#include "core/Disposable.h"
#include "net/IUserNotice.h"

#include <QStringList>

#include <functional>

namespace brivane {

/// The user notices of a host without a screen for them (the desktop host before the
/// table's dialogs exist, and the session's tests): each message goes to the log and is
/// kept in `Shown`; the exit flows run exactly as on screen. The expired-login dialog has no
/// one to confirm it, so its only choice is taken at once.
class HeadlessNotice final : public IUserNotice {
public:
    static constexpr int kToastThenExitMs = 2000;

    HeadlessNotice();
    ~HeadlessNotice() override;

    void Toast(const QString& msg, double seconds) override;
    void ToastThenExit(const QString& msg) override;
    void ConflictAlert() override;
    bool MatchResultOpen() const override { return matchResultOpen_; }

    /// Every message shown so far, in order.
    const QStringList& Shown() const { return shown_; }
    /// Stands for the tournament result view being open or closed.
    void SetMatchResultOpen(bool open) { matchResultOpen_ = open; }

private:
    QStringList shown_;
    std::vector<Disposable> exitTimers_;
    bool matchResultOpen_ = false;
};

} // namespace brivane
