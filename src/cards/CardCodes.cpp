/*
 * Turns the card codes of the wire into display indices, and display indices into face numbers,
 * glyph names and suit blocks. CardIndex is the gate: a code that names no face becomes NoIndex,
 * and the functions that take an index answer that with a neutral result, so callers can chain
 * them unchecked. The hand functions build a new CardType for the room's variant on each call and
 * delegate to it, so no state is kept between calls.
 */
#include "cards/CardCodes.h"

#include "cards/KingThreeCardType.h"
#include "cards/NormalCardType.h"
#include "core/Log.h"

namespace brivane {

std::array<int, 2> CardCodes::CardValues(int number) {
    return {number >> 4, number & 15};
}

bool CardCodes::IsFaceCode(int number) {
    const auto [suit, rank] = CardValues(number);
    return suit >= 1 && suit <= 4 && rank >= 1 && rank <= 14;
}

int CardCodes::CardIndex(int number) {
    if (number <= 0)
        return NoIndex;
    if (!IsFaceCode(number)) {
        _::Log(QStringLiteral("Brivane: invalid card code %1").arg(number));
        return NoIndex;
    }
    const auto [suit, rank] = CardValues(number);
    const int aceLow = rank == 14 ? 1 : rank;
    // King of hearts, 3 × 16 + 13 = 61: 13 × (4 − 3) + 12 = 25, the last index of block 1.
    return 13 * (4 - suit) + (aceLow - 1);
}

int CardCodes::FaceNumber(int index) {
    if (!IsDisplayIndex(index))
        return 0;
    // Index 12 gives 13 mod 13 = 0, which has to be turned back into 13, the king.
    const int n = (index + 1) % 13;
    return n == 0 ? 13 : n;
}

int CardCodes::DisplayBlock(int index) {
    return IsDisplayIndex(index) ? index / 13 : -1;
}

QString CardCodes::RankGlyph(int index) {
    return IsDisplayIndex(index) ? QStringLiteral("poker_%1").arg(FaceNumber(index)) : QString();
}

QString CardCodes::SuitGlyph(int index) {
    return IsDisplayIndex(index) ? QStringLiteral("pattern_%1").arg(DisplayBlock(index)) : QString();
}

QString CardCodes::SuitColor(int block, bool fourColor) {
    static const std::array<const char*, 4> twoColor = {"#000000", "#d32f2f", "#000000", "#d32f2f"};
    static const std::array<const char*, 4> fourColors = {"#000000", "#d32f2f", "#388e3c", "#1976d2"};
    if (block < 0 || block > 3)
        return QStringLiteral("#000000");
    const auto& table = fourColor ? fourColors : twoColor;
    return QLatin1String(table[static_cast<std::size_t>(block)]);
}

std::unique_ptr<CardType> CardCodes::cardType(GameType type) {
    if (type == GameType::KingThree)
        return std::make_unique<KingThreeCardType>();
    return std::make_unique<NormalCardType>();
}

QString CardCodes::GetCardDesc(int val, GameType type) {
    return cardType(type)->GetCardDesc(val);
}

QList<int> CardCodes::ExtractHighlightCards(const QList<int>& maxFive, int maxFiveRank, GameType type) {
    return cardType(type)->ExtractHighlightCards(maxFive, maxFiveRank);
}

} // namespace brivane
