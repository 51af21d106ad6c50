/*
 * Shows the coin-shortage alert; its confirm handler closes the alert before running `cb`, so a
 * dialog opened by `cb` stays up.
 */
#include "ui/dialogs/PayFor.h"

#include "host/Commander.h"
#include "ui/dialogs/PokerUI.h"

namespace brivane::_ {

void PayFor(std::function<void()> cb) {
    PokerUI::Alert(
        QStringLiteral("金币不足，请购买"),
        [cb] {
            if (Commander::HasShared())
                Commander::Shared().PayFor();
            PokerUI::HideDialog();
            if (cb)
                cb();
        },
        [] {});
}

} // namespace brivane::_
