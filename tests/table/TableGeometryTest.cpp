#include "table/TableGeometry.h"
#include "table/ActionBadgeStyle.h"

#include <gtest/gtest.h>

namespace brivane {
namespace {

struct SideCase {
    SeatPosition side;
    QPointF bet;
    QPointF dealer;
    double badgeInnerEdge; // the x of the badge's edge that faces the avatar
    bool badgeMirrored;
};

class PiecesBySide : public ::testing::TestWithParam<SideCase> {};

TEST_P(PiecesBySide, StandBesideTheirSeat) {
    const auto& c = GetParam();
    EXPECT_EQ(TableGeometry::BetOffset(c.side), c.bet);
    EXPECT_EQ(TableGeometry::DealerOffset(c.side), c.dealer);
    const auto badge = TableGeometry::Badge(c.side);
    EXPECT_EQ(badge.Position.x(), c.badgeInnerEdge);
    EXPECT_EQ(badge.Pivot, QPointF(c.badgeInnerEdge > 0 ? 0 : 1, 0.5));
    EXPECT_EQ(badge.Mirrored, c.badgeMirrored);
    // Between the bet stack (which a side seat has at its centre's height and above) and the
    // dealer button (which reaches 41 below the centre).
    EXPECT_LT(badge.Position.y(), 0);
    EXPECT_GT(badge.Position.y(), -41);
}

INSTANTIATE_TEST_SUITE_P(EverySide, PiecesBySide,
                         ::testing::Values(SideCase{SeatPosition::Top, {0, -110}, {90, -65}, -72, false},
                                           SideCase{SeatPosition::TopLeft, {0, -110}, {90, -65}, -72, false},
                                           SideCase{SeatPosition::TopRight, {0, -110}, {90, -65}, 72, true},
                                           SideCase{SeatPosition::Left, {136, 20}, {-60, 20}, 72, true},
                                           SideCase{SeatPosition::Right, {-136, 20}, {60, 20}, -72, false},
                                           SideCase{SeatPosition::Bottom, {0, 120}, {-100, 60}, -72, false}));

TEST(TableGeometry, WinningChipsAreStaggered) {
    const double expected[] = {0, 0.05, 0.1, 0.15, 0.2};
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(TableGeometry::WinChipDelay(i), expected[i]);
}

TEST(ActionBadgeStyle, TextAndTabColourOfEveryAction) {
    struct Case {
        ActionState state;
        const char16_t* text;
        const char* color;
    };
    const Case cases[] = {
        {ActionState::Fold, u"弃牌", "#BDBDBD"},
        {ActionState::Check, u"看牌", "#18FFFF"},
        {ActionState::Allin, u"全下", "#FFAB40"},
        {ActionState::Call, u"跟注", "#40C4FF"},
        {ActionState::Raise, u"加注", "#FFAB40"},
        {ActionState::Straddle, u"抓头", "#FFAB40"},
        {ActionState::TonicBlind, u"补盲", "#FFAB40"},
        {ActionState::BuryCard, u"埋牌", "#BDBDBD"},
        {ActionState::None, u"", ""},
        {static_cast<ActionState>(42), u"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ActionBadgeStyle::Text(c.state), QString::fromUtf16(c.text)) << static_cast<int>(c.state);
        EXPECT_EQ(ActionBadgeStyle::Color(c.state), QString::fromLatin1(c.color)) << static_cast<int>(c.state);
    }
}

} // namespace
} // namespace brivane

namespace brivane {
namespace {

// However many pots there are (one per seat at most), their plates fit the pot area of
// every table size, and a single pot keeps its full size. Up to one pot per all-in level
// (a seat fewer than the table has) every amount stays readable.
TEST(PotArea, EveryPotFitsTheBox) {
    constexpr double readablePixels = 18;
    for (int seats : {2, 6, 7, 8, 9}) {
        const QSizeF box = TableGeometry::PotArea(seats).Box;
        for (int count = 1; count <= 9; ++count) {
            const auto grid = TableGeometry::FitPots(count, box);
            const int rows = (count + grid.PerRow - 1) / grid.PerRow;
            const double width =
                (grid.PerRow * TableGeometry::PotPill.width() + (grid.PerRow - 1) * TableGeometry::PotGapX) *
                grid.Scale;
            const double height =
                (rows * TableGeometry::PotPill.height() + (rows - 1) * TableGeometry::PotGapY) * grid.Scale;
            EXPECT_LE(width, box.width() + 1e-6) << seats << " seats, " << count << " pots";
            EXPECT_LE(height, box.height() + 1e-6) << seats << " seats, " << count << " pots";
            EXPECT_GT(grid.Scale, 0.45) << seats << " seats, " << count << " pots";
            if (count < seats) {
                EXPECT_GE(grid.Scale * TableGeometry::PotTextPixels, readablePixels)
                    << seats << " seats, " << count << " pots";
            }
        }
        EXPECT_DOUBLE_EQ(TableGeometry::FitPots(1, box).Scale, 1.0) << seats;
    }
}

} // namespace
} // namespace brivane
