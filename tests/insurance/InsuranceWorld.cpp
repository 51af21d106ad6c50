/*
 * Builds the room shared by the insurance tests and gives them an offer to push and ways to read
 * back the calls and the notice. The offer's outs and player ids match the cards and seats entered
 * here, so they must be changed together.
 */
#include "InsuranceWorld.h"

#include "insurance/InsurancePlugin.h"
#include "ui/toolkit/NameTable.h"

#include <QJsonArray>

namespace brivane::test {

InsuranceWorld::InsuranceWorld() {
    Connected();
    QJsonObject me = Gamer("me", 0, 0);
    me.insert("cards", QJsonArray{78, 30});
    QJsonObject ann = Gamer("ann", 200, 0);
    ann.insert("cards", QJsonArray{0, 0}); // face down until they are turned up
    Enter(6, {{0, me}, {1, ann}}, QJsonObject{{"shared_cards", QJsonArray{66, 71, 57}}});
    // The plugin is registered before MakeTable, so the table is built with insurance in place.
    InsurancePlugin::Fill(plugins);
    MakeTable();
}

QJsonObject InsuranceWorld::Offer() {
    return Json(R"({"lose_outs":[67,68,69,70,72,73,74,75,26,42,58],"tie_outs":[44],"pot":400,"cost":200,
        "scope":[1,400],"must_buy":0,"room_state":4,"outs_count":[{"uid":"ann","ct":11,"win_rate":25}],
        "win_rate":75,"time":15,"uid":"me","maxFiveRank":2097152})");
}

// Without a socket the list is empty; a call without args still counts, as an empty object.
QList<QJsonObject> InsuranceWorld::CallsOf(const QString& f) const {
    QList<QJsonObject> calls;
    if (socket)
        for (const QJsonObject& rpc : socket->rpcs)
            if (rpc.value("f").toString() == f)
                calls << rpc.value("args").toObject();
    return calls;
}

} // namespace brivane::test

namespace brivane::test {

ui::View InsuranceWorld::Toast() const {
    const auto found = ui::NameTable::FindAll(table->Root().Item(), QStringLiteral("InsureToast"));
    // An EXPECT, because a function with a result cannot use ASSERT; the empty view keeps the next
    // line from reading past an empty list.
    EXPECT_EQ(found.size(), 1u);
    return found.empty() ? ui::View() : ui::View(found.front());
}

} // namespace brivane::test
