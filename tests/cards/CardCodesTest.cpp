/*
 * Pins down how a card code becomes a place in the 52-card display order and what is drawn from
 * that place. A code is suit * 16 + rank; CardIndex() turns it into an index of 0 to 51, and the
 * face number, block and glyphs are then derived from the index alone. Bad input is followed
 * through both steps: a code without a face gives NoIndex, and an index outside the deck gives
 * empty results. Unreadable codes are logged, while zero and negative ones are ordinary and stay
 * silent.
 */
#include "cards/CardCodes.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

using namespace brivane;

namespace {

// The display order of card views: spades, hearts, clubs, diamonds; in each, ace to king.
constexpr int kSuitsInDisplayOrder[] = {4, 3, 2, 1};
// The ace has rank 14 in a code but stands first in its suit, so the order is not the numeric one.
constexpr int kRanksInDisplayOrder[] = {14, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

} // namespace

// The two loops walk the deck in display order, so the expected index is a plain counter. Spade
// ace 4 * 16 + 14 = 78 must give 0, and diamond king 1 * 16 + 13 = 29 must give 51.
TEST(CardCodes, EveryFaceCodeTakesItsPlaceInTheDisplayOrder) {
    int expected = 0;
    for (const int suit : kSuitsInDisplayOrder) {
        for (const int rank : kRanksInDisplayOrder) {
            const int code = suit * 16 + rank;
            SCOPED_TRACE(code);
            EXPECT_TRUE(CardCodes::IsFaceCode(code));
            EXPECT_EQ(CardCodes::CardValues(code), (std::array<int, 2>{suit, rank}));
            EXPECT_EQ(CardCodes::CardIndex(code), expected);
            ++expected;
        }
    }
    EXPECT_EQ(expected, 52);
}

// Rank fields 1 and 14 name the same card: 65 and 78 both give index 0 for the spade ace.
TEST(CardCodes, RankFieldOneIsTheAceToo) {
    for (const int suit : kSuitsInDisplayOrder) {
        SCOPED_TRACE(suit);
        EXPECT_TRUE(CardCodes::IsFaceCode(suit * 16 + 1));
        EXPECT_EQ(CardCodes::CardIndex(suit * 16 + 1), CardCodes::CardIndex(suit * 16 + 14));
    }
}

TEST(CardCodes, FaceNumberAndBlockFollowTheCodesRankAndSuit) {
    // Indexed by the suit of the code, which starts at 1, so entry 0 is a filler. Suits and blocks
    // run in opposite directions: block = 4 - suit.
    const std::array<int, 5> blockOfSuit = {-1, 3, 2, 1, 0};
    for (int suit = 1; suit <= 4; ++suit) {
        for (int rank = 2; rank <= 14; ++rank) {
            const int index = CardCodes::CardIndex(suit * 16 + rank);
            SCOPED_TRACE(suit * 16 + rank);
            EXPECT_EQ(CardCodes::FaceNumber(index), rank == 14 ? 1 : rank);
            EXPECT_EQ(CardCodes::DisplayBlock(index), blockOfSuit[static_cast<std::size_t>(suit)]);
        }
    }
}

TEST(CardCodes, KnownCardsAndTheirGlyphs) {
    struct Case {
        int code, index, face, block;
        const char* rankGlyph;
        const char* suitGlyph;
    };
    // The index is block * 13 plus the place in the suit, with the ace at 0. Code 42 is 2 * 16 +
    // 10, clubs in block 2 at place 9, so 2 * 13 + 9 = 35. The glyph names use the face number and
    // the block, not the fields of the code.
    const Case cases[] = {
        {62, 13, 1, 1, "poker_1", "pattern_1"},   // ace of hearts
        {77, 12, 13, 0, "poker_13", "pattern_0"}, // king of spades
        {18, 40, 2, 3, "poker_2", "pattern_3"},   // two of diamonds
        {42, 35, 10, 2, "poker_10", "pattern_2"}, // ten of clubs
        {27, 49, 11, 3, "poker_11", "pattern_3"}, // jack of diamonds
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const int index = CardCodes::CardIndex(c.code);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(CardCodes::FaceNumber(index), c.face);
        EXPECT_EQ(CardCodes::DisplayBlock(index), c.block);
        EXPECT_EQ(CardCodes::RankGlyph(index), QLatin1String(c.rankGlyph));
        EXPECT_EQ(CardCodes::SuitGlyph(index), QLatin1String(c.suitGlyph));
    }
}

// Zero and negative codes come up in normal play, so logging them would bury the messages about
// real errors. INT_MIN checks that the sign is handled before any splitting into suit and rank.
TEST(CardCodes, FaceDownAndNoCardHaveNoIndexAndAreNotErrors) {
    test::LogCapture log;
    for (const int code : {0, -1, -16, -78, INT_MIN}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(CardCodes::IsFaceCode(code));
        EXPECT_EQ(CardCodes::CardIndex(code), CardCodes::NoIndex);
    }
    EXPECT_TRUE(log.Lines().isEmpty());
}

TEST(CardCodes, CodesThatNameNoFaceHaveNoIndexAndAreLogged) {
    // Suit 0, rank 0 or 15, suit 5 and beyond.
    for (const int code : {1, 14, 15, 16, 31, 32, 47, 63, 64, 79, 80, 94, 95, 1000, INT_MAX}) {
        SCOPED_TRACE(code);
        // A new capture for each code, so that every code has to produce its own line and cannot
        // pass on an earlier one.
        test::LogCapture log;
        EXPECT_FALSE(CardCodes::IsFaceCode(code));
        EXPECT_EQ(CardCodes::CardIndex(code), CardCodes::NoIndex);
        EXPECT_TRUE(log.Contains(QStringLiteral("invalid card code %1").arg(code)));
    }
}

// The range contains 56 valid codes, since each of the four aces can be written in two ways. The
// set folds them together, and exactly 52 indices must remain.
TEST(CardCodes, AnyCodeGivesAnIndexInRangeOrNone) {
    test::LogCapture quiet;
    std::set<int> seen;
    for (int code = -300; code <= 300; ++code) {
        const int index = CardCodes::CardIndex(code);
        ASSERT_TRUE(index == CardCodes::NoIndex || CardCodes::IsDisplayIndex(index)) << code;
        if (index >= 0)
            seen.insert(index);
    }
    EXPECT_EQ(seen.size(), 52u);
}

// NoIndex can be passed straight on to the drawing helpers: they answer 0, -1 or an empty string
// instead of reading past a table.
TEST(CardCodes, IndicesOutsideTheDeckDrawNothing) {
    for (const int index : {-1, 52, 100, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(CardCodes::FaceNumber(index), 0);
        EXPECT_EQ(CardCodes::DisplayBlock(index), -1);
        EXPECT_TRUE(CardCodes::RankGlyph(index).isEmpty());
        EXPECT_TRUE(CardCodes::SuitGlyph(index).isEmpty());
    }
}

// The four-colour deck changes clubs to green and diamonds to blue; spades and hearts keep their
// colours. A block outside 0..3 falls back to black in both decks.
TEST(CardCodes, SuitColoursOfTheTwoAndFourColourDecks) {
    struct Case {
        int block;
        const char* two;
        const char* four;
    };
    const Case cases[] = {
        {0, "#000000", "#000000"}, // spades
        {1, "#d32f2f", "#d32f2f"}, // hearts
        {2, "#000000", "#388e3c"}, // clubs
        {3, "#d32f2f", "#1976d2"}, // diamonds
        {-1, "#000000", "#000000"}, {4, "#000000", "#000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.block);
        EXPECT_EQ(CardCodes::SuitColor(c.block, false), QLatin1String(c.two));
        EXPECT_EQ(CardCodes::SuitColor(c.block, true), QLatin1String(c.four));
    }
}
