/*
 * Checks the small notice on the table that tells the players how an insurance round is going.
 * Each insurance event carries a type that picks the message, and some types hide the notice or
 * replace it with a toast. The tests advance the clock by 200 ms to let a fade finish before they
 * look.
 */
#include "InsuranceWorld.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Text.h"

using namespace brivane;
using namespace brivane::test;

namespace {

class InsureToastTest : public InsuranceWorld {
protected:
    // Active alone is not enough, since the notice is active while it fades in; the alpha is
    // compared with 0.99 to leave room for rounding.
    bool Shown() const { return Toast().ActiveSelf() && Toast().Alpha() > 0.99; }
    bool Hidden() const { return !Toast().ActiveSelf(); }
    QString Message() const { return Text("MsgText"); }
    QString Text(const char* name) const { return ui::Text(Toast().Find(name).Item()).PlainText(); }
    bool SeePageShown() const { return Toast().Find("SeePage").ActiveSelf(); }
};

TEST_F(InsureToastTest, EveryTypeShowsItsMessage) {
    // Made with its first notice: the table starts without it.
    EXPECT_TRUE(ui::NameTable::FindAll(table->Root().Item(), QStringLiteral("InsureToast")).empty());
    // The amounts come from each message: a pot of 12000 is shortened to 1.2万, and an amount of 0
    // drops the line about the deducted premium.
    const std::pair<const char*, const char*> rows[] = {
        {R"({"type":10,"uid":"ann"})", "继续领先\n结算时将扣除保费"},
        {R"({"type":11,"uid":"ann","pay":300,"amount":100})", "获得保险赔付：300\n扣除保费：100"},
        {R"({"type":11,"uid":"ann","pay":300,"amount":0})", "获得保险赔付：300"},
        {R"({"type":12,"uid":"ann"})", "未买中保险，牌面打平"},
        {R"({"type":13,"uid":"ann","pot":12000,"amount":100})", "获得底池：1.2万\n扣除保费：100"},
        {R"({"type":14,"uid":"ann","touid":"me"})", "未买中保险\n被me反超"},
        {R"({"type":20,"uid":"ann","ct":8,"amount":50,"pay":175})", "已购买8张OUTS\n保费50，预计赔付175"},
    };
    for (const auto& [args, message] : rows) {
        SCOPED_TRACE(args);
        // The rows follow each other without a reset, so each notice has to overwrite the one
        // before; Toast() also fails if a second item is made.
        Push("insurance", args);
        clock.Advance(200);
        EXPECT_TRUE(Shown());
        EXPECT_EQ(Message(), QString::fromUtf8(message));
        EXPECT_EQ(Text("NameText"), "ann");
        EXPECT_FALSE(SeePageShown());
    }
}

TEST_F(InsureToastTest, TheBuyingNoticeCountsDownAndInsuranceTimeRestartsIt) {
    Push("insurance", R"({"type":3,"uid":"me","time":15})");
    EXPECT_TRUE(data.InsuranceState.Value());
    clock.Advance(200);
    EXPECT_EQ(Message(), QString::fromUtf8("玩家购买保险中15s"));
    EXPECT_TRUE(SeePageShown());
    // At 3.2 seconds in all, three whole seconds have passed, so 15 becomes 12.
    clock.Advance(3000);
    EXPECT_EQ(Message(), QString::fromUtf8("玩家购买保险中12s"));
    Push("moretime", R"({"type":111,"uid":"me","total":20})");
    EXPECT_EQ(Message(), QString::fromUtf8("玩家购买保险中20s"));
    // A betting turn's time must not touch this countdown: had it counted, 30 - 20 would leave 10s
    // below and not 0s.
    Push("moretime", R"({"type":112,"uid":"ann","total":30})");
    Tap(Toast().Find("SeePage").Item()); // a watcher who closed the panel asks for it again
    EXPECT_EQ(Calls().filter("showinsurance").size(), 1);
    clock.Advance(20000);
    EXPECT_EQ(Message(), QString::fromUtf8("玩家购买保险中0s"));
    clock.Advance(5000);
    EXPECT_EQ(Message(), QString::fromUtf8("玩家购买保险中0s")); // stopped below zero
    // Running down to zero leaves the notice on the table; the end of the hand takes it away.
    Push("gameover", R"({})");
    clock.Advance(200);
    EXPECT_TRUE(Hidden());
}

TEST_F(InsureToastTest, ToastTypesFadeTheNoticeOutFirstAndOtherTypesOnlyHideIt) {
    Push("insurance", R"({"type":10,"uid":"ann"})");
    clock.Advance(200);
    // The toast waits for the fade of 200 ms: nothing is there after the first half, and it
    // appears once the notice is hidden.
    Push("insurance", R"({"type":2,"uid":"ann"})");
    clock.Advance(100);
    EXPECT_TRUE(Toasts().isEmpty()); // still fading
    clock.Advance(100);
    EXPECT_TRUE(Hidden());
    EXPECT_EQ(Toasts(), QStringList{QString::fromUtf8("无需风险控制，将直接发牌")});

    Push("insurance", R"({"type":10,"uid":"ann"})");
    clock.Advance(200);
    Push("insurance", R"({"type":7,"uid":"ann"})");
    clock.Advance(200);
    EXPECT_TRUE(Hidden());
    // Type 10 would show the notice for a seated player, so staying hidden proves that the unknown
    // id was ignored.
    Push("insurance", R"({"type":10,"uid":"nobody"})"); // not seated: ignored
    clock.Advance(200);
    EXPECT_TRUE(Hidden());
}

TEST_F(InsureToastTest, AFriendsRemarkStandsForTheirName) {
    // The remark is set before the event, so it is in place when the notice looks up the name.
    data.SetRemarkMap("ann", QString::fromUtf8("老安"));
    Push("insurance", R"({"type":12,"uid":"ann"})");
    clock.Advance(200);
    EXPECT_EQ(Text("NameText"), QString::fromUtf8("老安"));
}

} // namespace
