#pragma once

#include "table/TableFixture.h"

namespace brivane::test {

/// The table scene with insurance, logged in as "me", in a room where "me" (seat 0, A♠ A♦) is
/// all in against "ann" (seat 1, K♠ Q♠) on a flop of 2♠ 7♠ 9♥.
class InsuranceWorld : public TableFixture {
public:
    /// The buyer's offer: eleven outs that lose (spades and the tens), one that ties.
    static QJsonObject Offer();

protected:
    InsuranceWorld();

    /// The remote calls' "args" named `f`, in order.
    QList<QJsonObject> CallsOf(const QString& f) const;
    /// The root item of the table's insurance notice.
    ui::View Toast() const;
};

} // namespace brivane::test
