#include "InsuranceWorld.h"
#include "insurance/InsurancePlugin.h"
#include "table/ScreenCheck.h"
#include "ui/toolkit/NameTable.h"

#include <QCoreApplication>

using namespace brivane;
using namespace brivane::test;

namespace {

// On tables of every size the notice stands clear of the seats, the pot and the board, and
// nothing in the panel covers anything else in it or leaves the window.
class InsuranceLayoutTest : public TableFixture, public ::testing::WithParamInterface<int> {
protected:
    void FullTable(int seats) {
        InsurancePlugin::Fill(plugins);
        std::map<int, QJsonObject> gamers;
        for (int i = 0; i < seats; ++i)
            gamers[i] = Gamer(i == 0 ? QStringLiteral("me") : QStringLiteral("p%1").arg(i), 0, 0);
        Enter(seats, gamers, QJsonObject{{"pot", 2000}, {"is_ingame", true}, {"shared_cards", QJsonArray{66, 71, 57}}});
        MakeTable();
        Connected();
        clock.Advance(500);
    }
    QStringList Faults(const QString& part) {
        QCoreApplication::processEvents(); // rows, columns and flows lay out when the window polishes
        const QStringList all = LayoutFaults(ShownInformation(window.contentItem()), window.contentItem()->size());
        return all.filter(part);
    }
};

TEST_P(InsuranceLayoutTest, TheNoticeStandsClearOfTheTable) {
    FullTable(GetParam());
    Push("insurance", R"({"type":20,"uid":"p1","ct":12,"amount":1500,"pay":3000})");
    clock.Advance(300);
    EXPECT_EQ(Faults(QStringLiteral("/InsureToast")), QStringList{});
}

TEST_P(InsuranceLayoutTest, NothingInThePanelCoversAnythingElseInIt) {
    FullTable(GetParam());
    QJsonObject offer = InsuranceWorld::Offer();
    QJsonArray trailing;
    for (int i = 1; i < GetParam() && i < 4; ++i)
        trailing.append(QJsonObject{{"uid", QStringLiteral("p%1").arg(i)}, {"ct", 11}, {"win_rate", 20}});
    offer.insert("outs_count", trailing);
    // Twenty outs in the first list: two full rows of cards.
    offer.insert("lose_outs",
                 QJsonArray{18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 34, 35, 36, 37, 38, 39, 40});
    Push("to_insurance", offer);
    QCoreApplication::processEvents(); // laid out before the panel settles and slides in
    clock.Advance(500);
    QStringList inside;
    for (const QString& fault : Faults(QStringLiteral("/Insurance/")))
        if (fault.count(QStringLiteral("/Insurance/")) == 2 || fault.contains(QStringLiteral("edge")))
            inside << fault;
    EXPECT_EQ(inside, QStringList{});
}

// Eight players behind and thirty outs: the trailing rows scroll, and the panel stays whole on
// the screen.
TEST_F(InsuranceLayoutTest, AnAllInOfTheWholeTableKeepsThePanelOnScreen) {
    FullTable(9);
    QJsonObject offer = InsuranceWorld::Offer();
    QJsonArray trailing;
    for (int i = 1; i < 9; ++i)
        trailing.append(QJsonObject{{"uid", QStringLiteral("p%1").arg(i)}, {"ct", 3}, {"win_rate", 5}});
    offer.insert("outs_count", trailing);
    offer.insert("lose_outs",
                 QJsonArray{18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 34, 35, 36, 37, 38, 39, 40});
    offer.insert("tie_outs", QJsonArray{50, 51, 52, 53, 54, 55, 56, 57, 58, 59});
    Push("to_insurance", offer);
    QCoreApplication::processEvents();
    clock.Advance(500);
    QCoreApplication::processEvents();
    QQuickItem* panel = ui::NameTable::FindAll(window.contentItem(), QStringLiteral("Insurance")).front();
    const QRectF rect = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()));
    EXPECT_TRUE(QRectF(QPointF(0, 0), window.contentItem()->size()).contains(rect))
        << rect.top() << " " << rect.bottom();
}

INSTANTIATE_TEST_SUITE_P(TableSizes, InsuranceLayoutTest, ::testing::Values(2, 6, 9));

} // namespace
