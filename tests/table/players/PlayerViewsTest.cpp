#include "table/players/PlayerViews.h"
#include "PlayersWorld.h"
#include "betting/OP.h"
#include "state/GameSetting.h"
#include "table/Controller.h"
#include "table/players/PlayerOppo.h"
#include "table/players/PlayerSelf.h"

using namespace brivane;
using namespace brivane::test;

namespace {

class PlayerViewsTest : public PlayersWorld {
protected:
    PlayerViewsTest() { GameSetting::setOpened(true); }
    ~PlayerViewsTest() override { table.reset(); }
    std::unique_ptr<Controller> table;
};

// The table puts the views in its seats by itself: nothing is installed first.
TEST_F(PlayerViewsTest, TheTableSeatsTheOwnAndTheOpponentViews) {
    table = std::make_unique<Controller>(PlayerViews::Install());
    table->init();
    Look({{2, Gamer("me")}, {4, Gamer("p4")}});
    EXPECT_NE(dynamic_cast<PlayerSelf*>(table->PlayerViewAt(2)), nullptr);
    EXPECT_NE(dynamic_cast<PlayerOppo*>(table->PlayerViewAt(4)), nullptr);

    // A whole turn through the table: the panel rises, the fold goes out.
    Push("moveturn", R"({"uid":"me","cmds":{"call":20,"raise":[40,1000]}})");
    ASSERT_NE(OP::Instance(), nullptr);
    EXPECT_TRUE(OP::Instance()->IsSpawned());
    OP::Instance()->OnFoldClick();
    EXPECT_EQ(Calls(), QStringList{"fold"});
    Push("fold", R"({"seat":2})");
    Push("moveturn", R"({"uid":"p4"})");
    EXPECT_FALSE(OP::Instance()->IsSpawned());
    EXPECT_TRUE(dynamic_cast<PlayerOppo*>(table->PlayerViewAt(4))->Activated());
}

} // namespace
