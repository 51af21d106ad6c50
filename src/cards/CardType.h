#pragma once

#include <QList>
#include <QMap>
#include <QString>

namespace brivane {

/// How one game variant reads the server's hand rank value: which bits name the category,
/// the category's Chinese name, and which cards of the best hand are highlighted. The client
/// never ranks hands; it only looks the server's answer up. Stateless.
class CardType {
public:
    virtual ~CardType() = default;

    /// The shift that brings a rank value's category down to the low bits.
    virtual int Digit() const = 0;
    /// Category code to the name shown; a fresh map on every call.
    virtual QMap<int, QString> TypeMap() const = 0;
    /// Display indices (0..51) of the cards of `maxFive` (card codes) to highlight for a best
    /// hand of rank value `maxFiveRank`. A best hand of the wrong size highlights nothing.
    virtual QList<int> ExtractHighlightCards(const QList<int>& maxFive, int maxFiveRank) const = 0;

    /// The category code of a rank value: the value shifted right (arithmetically) by Digit.
    int Category(int val) const;
    /// The category name of a rank value, or the empty string when its category has none
    /// (0 means no hand yet).
    QString GetCardDesc(int val) const;

    /// The cards that make a set: the cards grouped by rank in order of first occurrence,
    /// then the display indices of every group of two or more. A card that is not a face
    /// (0, negative, unreadable) is skipped, and a card given twice counts once.
    static QList<int> extractSome(const QList<int>& maxFive);
    /// The display indices of every face card of `maxFive`, in order, each card once.
    static QList<int> allIndices(const QList<int>& maxFive);
};

} // namespace brivane
