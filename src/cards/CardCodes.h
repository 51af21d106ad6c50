#pragma once

#include "cards/CardType.h"
#include "cards/GameType.h"

#include <QList>
#include <QString>

#include <array>
#include <memory>

namespace brivane {

/// The card code of the wire and the display index of card views.
///
/// A card code is suit × 16 + rank: suit 1..4 (diamonds, clubs, hearts, spades), rank 2..14
/// (14 the ace; a rank field of 1 is read as the ace too). 0 is a face-down card and a
/// negative code is no card. The display index 0..51 is 13 × (4 − suit) + (rank − 1) with
/// the ace as rank 1: index / 13 is the display block (0 spades, 1 hearts, 2 clubs,
/// 3 diamonds) and index mod 13 is 0 for the ace, 1..9 for two..ten, 10..12 jack..king.
///
/// The card view forwards its class operations here; the room's game type is passed in by
/// the caller (the current `GameData` type), so these stay free of room state.
class CardCodes {
public:
    /// The display index of "no face": face-down, no card, or an unreadable code.
    static constexpr int NoIndex = -1;

    /// [suit, rank] of a card code, unchecked: the code shifted right by 4, and the code & 15.
    static std::array<int, 2> CardValues(int number);
    /// True for a code that names a face: suit 1..4 and rank 1..14.
    static bool IsFaceCode(int number);
    /// The display index 0..51 of a face code. NoIndex for 0 and negative codes, and for any
    /// other code that names no face (which is logged: it can only come from bad data).
    static int CardIndex(int number);

    /// True for 0..51.
    static bool IsDisplayIndex(int index) { return index >= 0 && index < 52; }
    /// The face number drawn for a display index: 1 ace, 2..10, 11 jack, 12 queen, 13 king;
    /// 0 for an index outside 0..51.
    static int FaceNumber(int index);
    /// The display block (index / 13, 0..3) of a display index; −1 outside 0..51.
    static int DisplayBlock(int index);
    /// The icon-font glyph of the rank ("poker_1" .. "poker_13"); empty outside 0..51.
    static QString RankGlyph(int index);
    /// The icon-font glyph of the suit ("pattern_0" .. "pattern_3"); empty outside 0..51.
    static QString SuitGlyph(int index);
    /// The face colour of a display block, "#rrggbb": in the two-colour deck red hearts and
    /// diamonds on black spades and clubs; in the four-colour deck black spades, red hearts,
    /// green clubs, blue diamonds. Black for a block outside 0..3.
    static QString SuitColor(int block, bool fourColor);

    /// The hand categories of a game type: king-three for KingThree, normal for every other.
    static std::unique_ptr<CardType> cardType(GameType type);
    /// The category name of a hand rank value in a room of `type`, or the empty string.
    static QString GetCardDesc(int val, GameType type);
    /// The display indices to highlight for a best hand in a room of `type`.
    static QList<int> ExtractHighlightCards(const QList<int>& maxFive, int maxFiveRank, GameType type);
};

} // namespace brivane
