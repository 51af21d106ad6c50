#pragma once

#include "TableWorld.h"

#include "state/GameSetting.h"
#include "table/Controller.h"
#include "table/players/PlayerBase.h"
#include "table/players/PlayerOppo.h"
#include "table/players/PlayerSelf.h"
#include "table/players/PlayerViews.h"
#include "ui/toolkit/G.h"

#include <memory>

namespace brivane::test {

/// The table scene over the test world: `MakeTable` builds the controller and runs its
/// first set-up, as the start-up flow does once the first snapshot is in.
class TableFixture : public TableWorld {
protected:
    // The first-run guide would cover the table; FirstRunGuide shows it on purpose.
    TableFixture() { GameSetting::setOpened(true); }
    ~TableFixture() override { table.reset(); }

    Controller& MakeTable() {
        table.reset(); // a scene installs itself for its life: the old one ends first
        table = std::make_unique<Controller>(PlayerViews::Install());
        EXPECT_TRUE(table->BindErrors().isEmpty()) << table->BindErrors().join("; ").toStdString();
        table->init();
        return *table;
    }
    /// Enters a cash room of `seats` seats with these players (the entry snapshot).
    void Enter(int seats, const std::map<int, QJsonObject>& gamers, QJsonObject extra = {}) {
        Push("look", Room(seats, gamers, std::move(extra)));
    }
    /// "me" and "ann" at a table of six, the local user to act (check or raise): the action
    /// panel that comes up for the turn.
    ui::View OurTurnPanel() {
        Connected();
        Enter(6, {{0, Gamer("me")}, {1, Gamer("ann")}}, QJsonObject{{"is_ingame", true}});
        MakeTable();
        Push("moveturn", R"({"uid":"me","cmds":{"check":true,"raise":[20,990]}})");
        return G::UICvs().Find(QStringLiteral("OP"));
    }
    Seat& SeatAt(int i) { return *table->Seats().at(static_cast<std::size_t>(i)); }
    /// The player views in seat `i`: the opponent's, the local user's, and the part both
    /// share (nullptr when the seat holds no such view).
    PlayerOppo* OppoAt(int i) { return dynamic_cast<PlayerOppo*>(table->PlayerViewAt(i)); }
    PlayerSelf* SelfAt(int i) { return dynamic_cast<PlayerSelf*>(table->PlayerViewAt(i)); }
    PlayerBase* BaseAt(int i) {
        if (PlayerOppo* oppo = OppoAt(i))
            return &oppo->Base();
        PlayerSelf* self = SelfAt(i);
        return self ? &self->Base() : nullptr;
    }
    /// The layout position `slot` of a table of `seats`.
    static QPointF Slot(int seats, int slot) {
        return Controller::getVectors(seats).Positions.at(static_cast<std::size_t>(slot));
    }

    std::unique_ptr<Controller> table;
};

} // namespace brivane::test
