#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace brivane {

/// The amounts and labels of the four raise shortcuts of a turn. A shortcut is a pot
/// fraction (computed in single precision and rounded up, as the server's own pot maths
/// is), the smallest or largest raise, or, while the pot is still below two big blinds, a
/// multiple of the big blind.
class RaiseShortcuts {
public:
    static constexpr int MinType = 1;
    static constexpr int MaxType = 9;
    static constexpr int MinRaiseType = 8;
    static constexpr int MaxRaiseType = 9;

    /// One shortcut's amount (chips) and label ("\n" breaks it into two lines).
    struct Shortcut {
        int Value = 0;
        QString Name;
        bool operator==(const Shortcut&) const = default;
    };

    /// The label of shortcut type `type`; empty outside 1..9.
    static QString Label(int type);
    /// The amount and label of `type` with `nextPot` = pot + call; `range` (smallest,
    /// largest) gives the types 8 and 9. Any other type gives an empty label and 0.
    static Shortcut SetValueAndName(int type, int nextPot, int call, const QList<int>& range);
    /// Fills `values` and `names` for the four buttons: the blind multiples while `pot` is
    /// below 2 × `bb`, otherwise the configured `types` (missing entries count as type 0).
    static void SetValuesAndNames(int call, int pot, int bb, const QList<int>& types, const QList<int>& range,
                                  QList<int>& values, QStringList& names);
    /// A shortcut can be pressed when its amount lies inside the raise range.
    static bool Usable(int value, const QList<int>& range);
};

} // namespace brivane
