#pragma once

#include "net/IUserNotice.h"

namespace brivane {

/// The session's user notices shown on screen through PokerUI; install it once the stage
/// exists (in place of the host bridge's headless stand-in).
class UserNotice final : public IUserNotice {
public:
    void Toast(const QString& msg, double seconds) override;
    void ToastThenExit(const QString& msg) override;
    void ConflictAlert() override;
    /// The tournament winner view ("MatchWinner") is taken from the pool.
    bool MatchResultOpen() const override;
};

} // namespace brivane
