/*
 * Checks which cards of a finished hand are lit up, given the codes of the best cards, the hand
 * rank value and the game type. The codes are turned into display indices, then the category from
 * the rank value decides: hands made of sets light the cards of equal rank, complete hands light
 * every card, and a high card lights none. Unreadable and repeated cards are dropped with the rest
 * still read. The last test feeds pseudo-random input through the same path and asserts bounds
 * instead of exact cards.
 */
#include "cards/CardCodes.h"
#include "cards/CardType.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace brivane;

namespace {

// Card codes (suit × 16 + rank) and, in the comments, their display indices.
constexpr int As = 78;  // 0
constexpr int Ks = 77;  // 12
constexpr int Ah = 62;  // 13
constexpr int Kh = 61;  // 25
constexpr int Kc = 45;  // 38
constexpr int Fc = 37;  // five of clubs, 30
constexpr int Kd = 29;  // 51
constexpr int Fd = 21;  // five of diamonds, 43
constexpr int Qd = 28;  // 50
constexpr int Td = 26;  // ten of diamonds, 48
constexpr int Jd = 27;  // 49
constexpr int Nd = 25;  // nine of diamonds, 47
// The same card as code 30, 1 * 16 + 14, and so the same index.
constexpr int Ad1 = 17; // ace of diamonds written with rank field 1, 39

// The low bits are filled with a pattern, so a result that depended on them would show. normal(3)
// is 0x35A5A5, which gives 3 again after a shift by 20.
int normal(int category) {
    return (category << 20) | 0x5A5A5;
}
// The same for the three-card table with its 12 low bits: three(2) is 0x2A5A.
int three(int category) {
    return (category << 12) | 0xA5A;
}

// maxFive and rank are what the server would send; lit is compared as a list, so the order of the
// indices counts too.
struct Case {
    const char* what;
    GameType type;
    QList<int> maxFive;
    int rank;
    QList<int> lit;
};

// The number of cards must be exactly five, or three in king-three; any other count lights
// nothing. A category without a name lights the whole hand, unlike category 1, which lights
// nothing. That explains the case with king-three's own shift: normal(1) is 0x15A5A5, and shifted
// by 12 it gives 346, an unknown category, so all three cards light up in input order.
const Case kCases[] = {
    {"two pair lights kings then fives, not the ace",
     GameType::Normal,
     {Ks, Kh, Fc, Fd, As},
     normal(3),
     {12, 25, 30, 43}},
    {"sets come in order of first occurrence", GameType::Normal, {Fc, Ks, Fd, Kh, As}, normal(3), {30, 43, 12, 25}},
    {"pair", GameType::Normal, {As, Ah, Ks, Fc, Qd}, normal(2), {0, 13}},
    {"three of a kind", GameType::Omaha, {Ks, Kh, Kc, As, Fc}, normal(4), {12, 25, 38}},
    {"four of a kind leaves its kicker unlit", GameType::MTT, {As, Ks, Kh, Kc, Kd}, normal(8), {12, 25, 38, 51}},
    {"full house lights all five in order", GameType::Normal, {Ks, Fc, Kh, Fd, Kc}, normal(7), {12, 30, 25, 43, 38}},
    {"straight", GameType::SixPlus, {Ah, Ks, Qd, Jd, Td}, normal(5), {13, 12, 50, 49, 48}},
    {"flush", GameType::SNG, {Kd, Qd, Jd, Nd, Fd}, normal(6), {51, 50, 49, 47, 43}},
    {"straight flush", GameType::Normal, {Kd, Qd, Jd, Td, Nd}, normal(9), {51, 50, 49, 48, 47}},
    {"royal flush", GameType::Normal, {Ad1, Kd, Qd, Jd, Td}, normal(10), {39, 51, 50, 49, 48}},
    {"category 0 lights all five", GameType::Normal, {As, Ks, Fc, Fd, Qd}, 0, {0, 12, 30, 43, 50}},
    {"unknown category lights all five", GameType::Normal, {As, Ks, Fc, Fd, Qd}, normal(12), {0, 12, 30, 43, 50}},
    {"negative rank value lights all five", GameType::Normal, {As, Ks, Fc, Fd, Qd}, -1, {0, 12, 30, 43, 50}},
    {"high card lights none", GameType::Normal, {As, Ks, Fc, Qd, Nd}, normal(1), {}},
    {"four cards light none", GameType::Normal, {Ks, Kh, Fc, Fd}, normal(3), {}},
    {"six cards light none", GameType::Normal, {Ks, Kh, Fc, Fd, As, Ah}, normal(3), {}},
    {"no cards light none", GameType::Normal, {}, normal(7), {}},
    {"both ways of writing an ace pair up", GameType::Normal, {As, Ad1, Ks, Fc, Qd}, normal(2), {0, 39}},

    {"king-three pair", GameType::KingThree, {Ks, As, Kh}, three(2), {12, 25}},
    {"king-three high card lights none", GameType::KingThree, {As, Ks, Fc}, three(1), {}},
    {"king-three flush", GameType::KingThree, {Kd, Jd, Fd}, three(3), {51, 49, 43}},
    {"king-three straight", GameType::KingThree, {Kd, Ah, Qd}, three(4), {51, 13, 50}},
    {"king-three straight flush", GameType::KingThree, {Kd, Qd, Jd}, three(5), {51, 50, 49}},
    {"king-three three of a kind", GameType::KingThree, {Ks, Kh, Kc}, three(6), {12, 25, 38}},
    {"king-three category 0 lights all three", GameType::KingThree, {Ks, Kh, As}, 0, {12, 25, 0}},
    {"king-three reads its own shift", GameType::KingThree, {Ks, Kh, As}, normal(1), {12, 25, 0}},
    {"five cards in king-three light none", GameType::KingThree, {Ks, Kh, Kc, As, Fc}, three(6), {}},
    {"two cards in king-three light none", GameType::KingThree, {Ks, Kh}, three(2), {}},
    {"three cards in a normal room light none", GameType::Normal, {Ks, Kh, Kc}, normal(4), {}},
};

} // namespace

TEST(Highlight, EveryCategoryOfBothTables) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CardCodes::ExtractHighlightCards(c.maxFive, c.rank, c.type), c.lit);
    }
}

// extractSome() knows no category: it collects every rank that occurs at least twice. The result
// is grouped by rank, so it can differ from the input order, whereas a full house through
// ExtractHighlightCards() keeps that order.
TEST(Highlight, SetsAreReturnedGroupByGroup) {
    // Kings (first seen) before fives, each group in input order.
    EXPECT_EQ(CardType::extractSome({Ks, Fc, Kh, Fd, Kc}), (QList<int>{12, 25, 38, 30, 43}));
    // Without a repeated rank there is no group, and the list is empty.
    EXPECT_EQ(CardType::extractSome({As, Ks, Fc, Qd, Nd}), QList<int>{});
}

TEST(Highlight, CardsThatAreNotFacesAreLeftOut) {
    test::LogCapture log;
    // A face-down card, no card and an unreadable code: the rest is read as usual.
    EXPECT_EQ(CardCodes::ExtractHighlightCards({As, 0, Ah, -1, 95}, normal(2), GameType::Normal), (QList<int>{0, 13}));
    // The count is checked on the list as given, not on the cards that remain: five entries pass,
    // and the two readable ones are lit although a full house needs five.
    EXPECT_EQ(CardCodes::ExtractHighlightCards({Ks, 0, -1, 95, Fc}, normal(7), GameType::Normal), (QList<int>{12, 30}));
    EXPECT_EQ(CardCodes::ExtractHighlightCards({0, 0, 0, 0, 0}, normal(9), GameType::Normal), QList<int>{});
    EXPECT_TRUE(log.Contains(QStringLiteral("invalid card code 95")));
}

// Duplicates are found by display index and not by code, so 17 and 30 count as one ace of
// diamonds. The first copy stays and later ones are dropped before ranks are compared; otherwise a
// card sent twice would light up as a pair.
TEST(Highlight, ACardGivenTwiceCountsOnceAndIsNoPairOfItself) {
    test::LogCapture log;
    EXPECT_EQ(CardCodes::ExtractHighlightCards({As, As, Ks, Fc, Qd}, normal(2), GameType::Normal), QList<int>{});
    EXPECT_TRUE(log.Contains(QStringLiteral("card code %1 given twice").arg(As)));
    // The same card under both ways of writing the ace.
    EXPECT_EQ(CardCodes::ExtractHighlightCards({Ad1, Kd, 30, Ks, Kh}, normal(3), GameType::Normal),
              (QList<int>{51, 12, 25}));
    // A hand that lights every card drops the repeat as well, so no index appears twice in the
    // result.
    EXPECT_EQ(CardCodes::ExtractHighlightCards({Ks, Ks, Kh, Fc, Fd}, normal(7), GameType::Normal),
              (QList<int>{12, 25, 30, 43}));
}

TEST(Highlight, ArbitraryServerDataNeverLightsAnythingOutsideTheDeck) {
    test::LogCapture quiet;
    std::uint32_t seed = 12345;
    // Unsigned arithmetic wraps around, so the fixed seed gives the same sequence on every run and
    // a failure can be repeated. The cast to int makes about half of the values negative.
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>(seed);
    };
    for (int round = 0; round < 2000; ++round) {
        QList<int> cards;
        // The mask keeps three bits, so there are 0 to 7 cards, which covers both valid counts as
        // well as too few and too many.
        const int count = (next() >> 8 & 7);
        // Odd rounds use arbitrary integers. Even rounds stay within -99..99, where real card
        // codes and duplicates are frequent enough to get past the first checks.
        for (int i = 0; i < count; ++i)
            cards.append(round % 2 ? next() : (next() >> 8) % 100);
        const int rank = next();
        for (const GameType type : {GameType::Normal, GameType::KingThree}) {
            const QList<int> lit = CardCodes::ExtractHighlightCards(cards, rank, type);
            ASSERT_LE(lit.size(), cards.size());
            for (const int index : lit)
                ASSERT_TRUE(CardCodes::IsDisplayIndex(index)) << index;
            // The name is not compared with anything; the call just has to cope with any rank
            // value, negative ones included.
            CardCodes::GetCardDesc(rank, type);
        }
    }
}
