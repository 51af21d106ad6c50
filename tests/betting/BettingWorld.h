#pragma once

#include "betting/CurrentTurn.h"
#include "table/TableWorld.h"
#include "ui/toolkit/View.h"

namespace brivane::test {

/// The table's test world with the session logged in as "me" and the turn the local
/// user's.
class BettingWorld : public TableWorld {
protected:
    BettingWorld();

    /// The named item under `root`.
    static ui::View Item(const ui::View& root, const QString& path) { return root.Find(path); }
    /// The last remote call sent.
    QJsonObject LastCall() const;
    /// Presses the dialog's confirm or dismiss button once it has slid in.
    void AnswerDialog(bool yes);
};

} // namespace brivane::test
