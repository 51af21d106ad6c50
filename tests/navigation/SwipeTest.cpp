/*
 * Feeds start and end points to Swipe::Between and checks the straight-line length and the
 * direction, which follows the axis with the larger movement, y growing upwards.
 */
#include "navigation/Swipe.h"

#include <gtest/gtest.h>

using namespace brivane;

namespace {

struct SwipeCase {
    QPointF from, to;
    double length;
    Swipe::Direction dir;
};

class SwipeTest : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(SwipeTest, TakesTheLongerAxis) {
    const SwipeCase& c = GetParam();
    const Swipe s = Swipe::Between(c.from, c.to);
    EXPECT_DOUBLE_EQ(s.Length, c.length);
    EXPECT_EQ(s.Dir, c.dir);
}

using D = Swipe::Direction;
// The first move is -240 across and -70 up: its length is sqrt(57600 + 4900) = 250, and the larger
// x part makes it Left.
INSTANTIATE_TEST_SUITE_P(Moves, SwipeTest,
                         ::testing::Values(SwipeCase{{300, 500}, {60, 430}, 250, D::Left},
                                           SwipeCase{{0, 0}, {300, -400}, 500, D::Down},
                                           SwipeCase{{10, 10}, {10, 260}, 250, D::Up},
                                           SwipeCase{{0, 0}, {120, 50}, 130, D::Right},
                                           // A diagonal counts as horizontal.
                                           SwipeCase{{0, 0}, {-3, 3}, std::hypot(3.0, 3.0), D::Left},
                                           SwipeCase{{5, 5}, {5, 5}, 0, D::None}));

} // namespace
