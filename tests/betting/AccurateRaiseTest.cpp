/*
 * Drives the raise keypad through sequences of digits and deletes, comparing the text it shows
 * with the amount it reports to its owner. The keypad is opened with a range and two callbacks,
 * one for the amount and one for closing. The upper bound is enforced while typing, whereas
 * smaller amounts are let through as they are.
 */
#include "betting/AccurateRaise.h"
#include "BettingWorld.h"
#include "betting/OP.h"
#include "ui/toolkit/G.h"

using namespace brivane;
using namespace brivane::test;

namespace {

// Keys: digits, 'd' delete, each followed by what the entry shows and the last amount
// reported (-1: none yet).
struct KeypadCase {
    const char* keys;
    const char* shown;
    int reported;
};

class KeypadTest : public BettingWorld, public ::testing::WithParamInterface<KeypadCase> {};
using KeypadColourTest = BettingWorld;

TEST_P(KeypadTest, TypesDeletesAndStopsAtTheLargestRaise) {
    const KeypadCase& c = GetParam();
    const ui::View host = G::UICvs();
    AccurateRaise keypad(host);
    // No key reports an amount below 0, so -1 surviving to the end means that opening the keypad
    // reported nothing.
    int reported = -1;
    keypad.Show(
        {200, 5000}, [&](int v) { reported = v; }, [] {});
    for (const char* k = c.keys; *k; ++k) {
        if (*k == 'd')
            keypad.OnDelete();
        else
            keypad.OnClick(*k - '0');
    }
    EXPECT_EQ(keypad.InputText(), QString::fromUtf8(c.shown)) << c.keys;
    EXPECT_EQ(reported, c.reported) << c.keys;
}

// With the range 200..5000, "49999" grows through 4, 49, 499 and 4999, and the fifth digit would
// make 49999, so it becomes 5000. "07" reports 7 although that is under 200: the owner must judge
// the minimum itself.
INSTANTIATE_TEST_SUITE_P(Sequences, KeypadTest,
                         ::testing::Values(KeypadCase{"", "最小为200", -1}, KeypadCase{"4999", "4999", 4999},
                                           KeypadCase{"49999", "5000", 5000}, // past the largest: the largest
                                           KeypadCase{"5d", "0", 0},          // one digit deleted leaves 0
                                           KeypadCase{"d", "0", 0},           // delete on the placeholder
                                           KeypadCase{"0", "0", 0}, KeypadCase{"07", "7", 7}, // a leading 0 is replaced
                                           KeypadCase{"123d", "12", 12},
                                           KeypadCase{"99999999999", "5000", 5000})); // never overflows

TEST_F(KeypadColourTest, ColoursThePlaceholderAndTheTypedAmount) {
    const ui::View host = G::UICvs();
    AccurateRaise keypad(host);
    // Wraps the entry's own item, so the colour read after a key press is the current one.
    const ui::Text entry(keypad.Root().Find("InputText").Item());
    bool closed = false;
    keypad.Show(
        {200, 5000}, [](int) {}, [&] { closed = true; });
    EXPECT_TRUE(keypad.Shown());
    EXPECT_EQ(entry.Color(), AccurateRaise::PlaceholderColor);
    keypad.OnClick(3);
    EXPECT_EQ(entry.Color(), AccurateRaise::TypedColor);
    keypad.OnClose();
    EXPECT_TRUE(closed);
}

} // namespace
