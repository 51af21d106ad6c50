#include "BettingWorld.h"

#include "ui/dialogs/PokerUI.h"

#include <QCoreApplication>

namespace brivane::test {

BettingWorld::BettingWorld() {
    data.TurnUid = QStringLiteral("me");
    Connected();
}

QJsonObject BettingWorld::LastCall() const {
    return socket && !socket->rpcs.isEmpty() ? socket->rpcs.last() : QJsonObject{};
}

void BettingWorld::AnswerDialog(bool yes) {
    AlertDialog* dialog = PokerUI::dialogAlert();
    ASSERT_NE(dialog, nullptr);
    clock.Advance(500); // the dialog has slid in
    // Its button row is laid out when the window polishes its items.
    QCoreApplication::processEvents();
    Tap((yes ? dialog->YesButton() : dialog->CancelButton()).Item());
}

} // namespace brivane::test
