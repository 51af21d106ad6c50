/*
 * Forwards the session's notices to PokerUI and asks the shared object pool whether a tournament
 * result view is out.
 */
#include "ui/dialogs/UserNotice.h"

#include "ui/dialogs/PokerUI.h"
#include "ui/pool/ObjectsPool.h"

namespace brivane {

void UserNotice::Toast(const QString& msg, double seconds) {
    PokerUI::Toast(msg, seconds);
}

void UserNotice::ToastThenExit(const QString& msg) {
    PokerUI::ToastThenExit(msg);
}

void UserNotice::ConflictAlert() {
    PokerUI::ConflictAlert();
}

bool UserNotice::MatchResultOpen() const {
    // False while no pool is installed.
    return ui::ObjectsPool::HasShared() && ui::ObjectsPool::Shared().SpawnedCount(QStringLiteral("MatchWinner")) > 0;
}

} // namespace brivane
