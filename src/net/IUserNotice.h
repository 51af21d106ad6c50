#pragma once

#include "core/Shared.h"

#include <QString>

namespace brivane {

/// What the session needs to tell the user: the exit-with-message flows of the dialogs
/// layer. The UI shell implements it and installs it for the program; until a screen
/// exists, the host bridge's HeadlessNotice stands in.
class IUserNotice : public SharedInstance<IUserNotice> {
public:
    virtual ~IUserNotice() = default;

    /// A toast of `msg` for `seconds`.
    virtual void Toast(const QString& msg, double seconds) = 0;
    /// A toast of `msg` for 2 seconds; after exactly 2 seconds the table is left
    /// (`External::Exit`).
    virtual void ToastThenExit(const QString& msg) = 0;
    /// The dialog "登录已过期，请重新登录" while a session exists: the socket closes at once
    /// and confirming leaves the table without the server goodbye (`External::ExitCb`).
    virtual void ConflictAlert() = 0;
    /// True while the tournament result view is open (a 406 answer is not fatal then).
    virtual bool MatchResultOpen() const = 0;
};

} // namespace brivane
