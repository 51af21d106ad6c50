/*
 * Checks where SeatLayout puts the seats of a table and how seats are rotated so that a chosen one
 * sits at the bottom. Vectors gives one position per slot, clockwise from the bottom centre, or an
 * error with no positions. RotatedSlot maps a seat to a slot, which is the index into those
 * positions, and SideOf names the edge a position lies on. In these coordinates x is 0 at the
 * middle of the canvas and y grows upwards.
 */
#include "table/SeatLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace brivane {
namespace {

// A phone canvas: y0 = 310, yT = 1630, c = 330, xL = -440, xR = 440, xQ = 880 / 6.
constexpr float W = 1080, H = 1920;
// Derived from W and H: yT = 1920 - 290 = 1630, c = (1630 - 310) / 4 = 330 is one step up the
// side, and xL = 100 - 1080 / 2 = -440. The two seats of a split top row stand at a sixth of the
// 880 between the columns, about 146.67 either side of the centre.
constexpr float y0 = 310, yT = 1630, c = 330, xL = -440, xR = 440, xQ = 880.f / 6.f;

// Expected positions are listed by slot: bottom, up the left column, along the top, then down the
// right column.
struct LayoutCase {
    int total;
    std::vector<QPointF> expected;
};

class SeatLayoutSizes : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(SeatLayoutSizes, GoesClockwiseFromTheBottomCentre) {
    const auto& [total, expected] = GetParam();
    const auto layout = SeatLayout::Vectors(total, W, H);
    ASSERT_TRUE(layout.Ok()) << layout.Error.toStdString();
    // Stops the test on a wrong count, as the loop below indexes both lists by the expected size.
    ASSERT_EQ(layout.Positions.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // QPointF holds doubles while the expected values are worked out in float, and 880 / 6 has
        // no exact value, so the comparison is made at float precision.
        EXPECT_FLOAT_EQ(layout.Positions[i].x(), expected[i].x()) << "position " << i;
        EXPECT_FLOAT_EQ(layout.Positions[i].y(), expected[i].y()) << "position " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryTableSize, SeatLayoutSizes,
    ::testing::Values(
        LayoutCase{2, {{0, y0}, {0, yT}}},
        LayoutCase{6, {{0, y0}, {xL, y0 + c}, {xL, y0 + 3 * c}, {0, yT}, {xR, y0 + 3 * c}, {xR, y0 + c}}},
        LayoutCase{7, {{0, y0}, {xL, y0 + c}, {xL, y0 + 3 * c}, {-xQ, yT}, {xQ, yT}, {xR, y0 + 3 * c}, {xR, y0 + c}}},
        LayoutCase{8,
                   {{0, y0},
                    {xL, y0 + c},
                    {xL, y0 + 2 * c},
                    {xL, y0 + 3 * c},
                    {0, yT},
                    {xR, y0 + 3 * c},
                    {xR, y0 + 2 * c},
                    {xR, y0 + c}}},
        LayoutCase{9,
                   {{0, y0},
                    {xL, y0 + c},
                    {xL, y0 + 2 * c},
                    {xL, y0 + 3 * c},
                    {-xQ, yT},
                    {xQ, yT},
                    {xR, y0 + 3 * c},
                    {xR, y0 + 2 * c},
                    {xR, y0 + c}}}));

// The gap from 3 to 5 matters as much as the ends: those sizes lie between supported ones and must
// still be refused, with the error text set and no positions.
TEST(SeatLayout, RefusesTableSizesWithoutALayout) {
    for (int total : {-1, 0, 1, 3, 4, 5, 10}) {
        const auto layout = SeatLayout::Vectors(total, W, H);
        EXPECT_FALSE(layout.Ok()) << total;
        EXPECT_EQ(layout.Error, QStringLiteral("不支持游戏人数")) << total;
        EXPECT_TRUE(layout.Positions.empty()) << total;
    }
}

// A canvas of another shape shows that only the margins are fixed. The top row is at 2688 - 290 =
// 2398, the left column at 100 - 621 = -521, and one side step is 2088 / 4 = 522, so slot 1 is at
// y = 832.
TEST(SeatLayout, FollowsTheCanvasSize) {
    const auto layout = SeatLayout::Vectors(6, 1242, 2688);
    ASSERT_TRUE(layout.Ok());
    EXPECT_FLOAT_EQ(layout.Positions[3].y(), 2688 - 290);
    EXPECT_FLOAT_EQ(layout.Positions[1].x(), 100 - 621);
    EXPECT_FLOAT_EQ(layout.Positions[1].y(), 310 + (2398 - 310) / 4.f);
}

TEST(SeatLayout, SideOfAPosition) {
    struct Case {
        QPointF position;
        SeatPosition side;
    };
    // In the top row the sign of x picks TopLeft, Top or TopRight. The last two cases differ by
    // half a unit in y: 1630 still belongs to the top row, 1629.5 is already the left side.
    const Case cases[] = {
        {{0, y0}, SeatPosition::Bottom},
        {{xL, y0 + c}, SeatPosition::Left},
        {{xR, y0 + 3 * c}, SeatPosition::Right},
        {{0, yT}, SeatPosition::Top},
        {{-xQ, yT}, SeatPosition::TopLeft},
        {{xQ, yT}, SeatPosition::TopRight},
        // The top row begins exactly TopMargin below the top edge.
        {{-1, H - 290}, SeatPosition::TopLeft},
        {{-1, H - 290.5f}, SeatPosition::Left},
    };
    for (const auto& [position, side] : cases)
        EXPECT_EQ(SeatLayout::SideOf(position, H), side) << position.x() << "," << position.y();
}

TEST(SeatLayout, OnlyTheTopRowOfEveryLayoutIsAtTheTop) {
    for (int total : {2, 6, 7, 8, 9}) {
        const auto layout = SeatLayout::Vectors(total, W, H);
        for (const QPointF& p : layout.Positions) {
            const SeatPosition side = SeatLayout::SideOf(p, H);
            const bool top =
                side == SeatPosition::Top || side == SeatPosition::TopLeft || side == SeatPosition::TopRight;
            // The exact comparison works because 1630 is a whole number that float and double both
            // hold exactly.
            EXPECT_EQ(top, p.y() == yT) << total;
        }
        EXPECT_EQ(SeatLayout::SideOf(layout.Positions[0], H), SeatPosition::Bottom);
    }
}

// Slot each seat 0..8 takes when the seat of the row is turned to the bottom.
TEST(SeatLayout, RotationBringsEverySeatOfANineSeatTableToTheBottom) {
    // Each entry equals (seat - bottom + 9) % 9. With seat 4 at the bottom, seat 3 gives (3 - 4 +
    // 9) % 9 = 8, the last slot, and seat 4 itself gives 0.
    const int expected[9][9] = {
        {0, 1, 2, 3, 4, 5, 6, 7, 8}, {8, 0, 1, 2, 3, 4, 5, 6, 7}, {7, 8, 0, 1, 2, 3, 4, 5, 6},
        {6, 7, 8, 0, 1, 2, 3, 4, 5}, {5, 6, 7, 8, 0, 1, 2, 3, 4}, {4, 5, 6, 7, 8, 0, 1, 2, 3},
        {3, 4, 5, 6, 7, 8, 0, 1, 2}, {2, 3, 4, 5, 6, 7, 8, 0, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 0},
    };
    for (int bottom = 0; bottom < 9; ++bottom)
        for (int seat = 0; seat < 9; ++seat)
            EXPECT_EQ(SeatLayout::RotatedSlot(seat, bottom, 9), expected[bottom][seat])
                << "seat " << seat << " with seat " << bottom << " at the bottom";
}

// Joins rotation and layout: seat 5 takes slot 1 on the left, seat 3 takes slot 8 on the right,
// and seats 8 and 0 take slots 4 and 5, the two halves of the top row.
TEST(SeatLayout, LocalPlayerInSeatFourOfNine) {
    const auto p = SeatLayout::Vectors(9, W, H).Positions;
    const auto at = [&](int seat) { return p[static_cast<std::size_t>(SeatLayout::RotatedSlot(seat, 4, 9))]; };
    EXPECT_EQ(at(4), QPointF(0, y0));
    EXPECT_EQ(at(5), QPointF(xL, y0 + c));
    EXPECT_EQ(at(3), QPointF(xR, y0 + c));
    EXPECT_FLOAT_EQ(at(8).x(), -xQ);
    EXPECT_FLOAT_EQ(at(8).y(), yT);
    EXPECT_FLOAT_EQ(at(0).x(), xQ);
    EXPECT_FLOAT_EQ(at(0).y(), yT);
}

// With two seats, slot 1 is the top centre, so bringing seat 1 down sends seat 0 up: (0 - 1 + 2) %
// 2 = 1.
TEST(SeatLayout, TwoSeatsSwapWhenTheTopSeatComesDown) {
    EXPECT_EQ(SeatLayout::RotatedSlot(1, 1, 2), 0);
    EXPECT_EQ(SeatLayout::RotatedSlot(0, 1, 2), 1);
}

} // namespace
} // namespace brivane
