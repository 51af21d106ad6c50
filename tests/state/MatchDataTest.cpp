/*
 * Checks the tournament rules and the command flags as plain values, without a room or a server.
 * The level rules are tried around the limit and at the ends of the int range, and the fixed table
 * inside and outside its types.
 */
#include "state/MatchData.h"
#include "state/MyCmd.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include <limits>

namespace brivane {
namespace {

TEST(MatchDataTest, LevelRulesAroundTheLimit) {
    struct Row {
        int blindLv;
        bool rebuy, addon;
    };
    MatchData match;
    match.LimitLv = 6;
    // With a limit of 6, rebuys end below level 5, the add-on belongs to level 5 alone, and from 6
    // on nothing can be bought.
    for (const Row& row :
         {Row{0, true, false}, Row{4, true, false}, Row{5, false, true}, Row{6, false, false}, Row{9, false, false}}) {
        EXPECT_EQ(match.CanRebuyLv(row.blindLv), row.rebuy) << row.blindLv;
        EXPECT_EQ(match.CanAddonLv(row.blindLv), row.addon) << row.blindLv;
        EXPECT_EQ(match.CanBuyLv(row.blindLv), row.rebuy || row.addon) << row.blindLv;
    }
}

TEST(MatchDataTest, LevelRulesAtTheEndsOfTheIntRange) {
    MatchData match;
    // Taking 1 from this limit, or adding 1 to the largest level below, would overflow an int.
    match.LimitLv = std::numeric_limits<int>::min();
    EXPECT_FALSE(match.CanRebuyLv(0));
    match.LimitLv = std::numeric_limits<int>::max();
    EXPECT_FALSE(match.CanAddonLv(std::numeric_limits<int>::max()));
    EXPECT_TRUE(match.CanAddonLv(std::numeric_limits<int>::max() - 1));
}

TEST(MatchDataTest, TheFixedTableAndTypesOutsideIt) {
    MatchData match;
    EXPECT_EQ(match.MatchString(), "") << "before any tournament snapshot";
    EXPECT_EQ(match.SNGJoinFee(), 0);
    match.Type = 4;
    EXPECT_EQ(match.MatchString(), "深筹赛");
    EXPECT_EQ(match.Data().Chips, 8000);
    EXPECT_EQ(match.SNGServerFee(), 200);
    match.Type = 5;
    EXPECT_EQ(match.MatchString(), "");
}

TEST(MyCmdTest, SetCmdChangesOnlyTheFlagsNamed) {
    struct Row {
        const char* json;
        bool takecoin, unseat;
    };
    MyCmd cmd;
    cmd.Unseat = true;
    // The rows share one cmd, so each starts from the flags the row before left. The 2 in the
    // third row counts as true.
    for (const Row& row : {Row{R"({"takecoin": 1})", true, true}, Row{R"({"unseat": false, "x": 1})", true, false},
                           Row{R"({"takecoin": 0, "unseat": 2})", false, true}, Row{"{}", false, true}}) {
        cmd.SetCmd(QJsonDocument::fromJson(row.json).object());
        EXPECT_EQ(cmd.Takecoin, row.takecoin) << row.json;
        EXPECT_EQ(cmd.Unseat, row.unseat) << row.json;
    }
}

} // namespace
} // namespace brivane
