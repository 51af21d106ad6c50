#include "betting/RaiseShortcuts.h"

#include <gtest/gtest.h>

using namespace brivane;

namespace {

const QList<int> kRange{400, 2000};

struct ShortcutCase {
    int pot, call, bb, type;
    int value;
    const char* label;
    bool enabled; // inside kRange
};

class RaiseShortcutsTest : public ::testing::TestWithParam<ShortcutCase> {};

TEST_P(RaiseShortcutsTest, AmountLabelAndUse) {
    const ShortcutCase& c = GetParam();
    QList<int> values;
    QStringList names;
    // The case's type on the first button, the defaults on the others.
    RaiseShortcuts::SetValuesAndNames(c.call, c.pot, c.bb, {c.type, 3, 4, 6}, kRange, values, names);
    ASSERT_EQ(values.size(), 4);
    EXPECT_EQ(values[0], c.value);
    EXPECT_EQ(names[0], QString::fromUtf8(c.label));
    EXPECT_EQ(RaiseShortcuts::Usable(values[0], kRange), c.enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Types, RaiseShortcutsTest,
    ::testing::Values(ShortcutCase{300, 100, 100, 3, 300, "1/2\n底池", false}, // 100 + ceil(400 * 0.5)
                      ShortcutCase{301, 0, 100, 2, 101, "1/3\n底池", false},   // 301 / 3 rounds up
                      ShortcutCase{1000, 200, 100, 1, 500, "1/4\n底池", true},
                      ShortcutCase{1000, 200, 100, 2, 600, "1/3\n底池", true},
                      ShortcutCase{1001, 200, 100, 4, 1001, "2/3\n底池", true}, // 200 + ceil(2402 / 3)
                      ShortcutCase{1001, 199, 100, 5, 1099, "3/4\n底池", true}, // 199 + ceil(1200 * 0.75)
                      ShortcutCase{1001, 199, 100, 6, 1399, "1倍\n底池", true}, // no rounding
                      ShortcutCase{1001, 0, 100, 7, 1502, "1.5倍\n底池", true}, // ceil(1501.5)
                      ShortcutCase{5000, 0, 100, 6, 5000, "1倍\n底池", false},  // above the largest: shown, not usable
                      ShortcutCase{1000, 0, 100, 8, 400, "最小\n加注", true},
                      ShortcutCase{1000, 0, 100, 9, 2000, "Allin", true},
                      // A stored type outside 1..9 gives nothing, and 0 is below any raise.
                      ShortcutCase{1000, 0, 100, 0, 0, "", false}, ShortcutCase{1000, 0, 100, 10, 0, "", false},
                      // Single precision: 16777217 is not a float; it becomes 16777216 before halving.
                      ShortcutCase{16777217, 0, 100, 3, 8388608, "1/2\n底池", false}));

TEST(RaiseShortcutsTest, BelowTwoBigBlindsTheButtonsAreBlindMultiples) {
    QList<int> values;
    QStringList names;
    RaiseShortcuts::SetValuesAndNames(50, 150, 100, {2, 3, 4, 6}, kRange, values, names);
    EXPECT_EQ(values, (QList<int>{200, 300, 400, 500}));
    EXPECT_EQ(names, (QStringList{"X2\n盲注", "X3\n盲注", "X4\n盲注", "X5\n盲注"}));
    // At exactly two big blinds the configured types take over.
    RaiseShortcuts::SetValuesAndNames(0, 200, 100, {2, 3, 4, 6}, kRange, values, names);
    EXPECT_EQ(values, (QList<int>{67, 100, 134, 200}));
}

TEST(RaiseShortcutsTest, MissingTypesGiveEmptyButtons) {
    QList<int> values;
    QStringList names;
    RaiseShortcuts::SetValuesAndNames(0, 1000, 100, {3}, kRange, values, names);
    EXPECT_EQ(values, (QList<int>{500, 0, 0, 0}));
    EXPECT_EQ(names, (QStringList{"1/2\n底池", "", "", ""}));
}

} // namespace
