#pragma once

#include <QJsonObject>
#include <QList>

namespace brivane {

/// The server's offer for one turn: the "cmds" object of the turn data ("moveturn" or the
/// restored turn of a snapshot). Missing keys offer nothing.
struct TurnOffer {
    bool CanCheck = false; ///< "check"
    int Call = 0;          ///< "call": the amount to call; 0 or less: nothing to call
    bool CanAllin = false; ///< "all_in"
    /// "raise": smallest and largest legal raise total. Kept empty when the server's list
    /// has fewer than two elements or is inverted, so no raise is offered then.
    QList<int> Range;

    /// Reads a "cmds" object. An inverted range is logged and dropped.
    static TurnOffer FromCmds(const QJsonObject& cmds);
    /// Reads the "cmds" of turn data.
    static TurnOffer FromTurn(const QJsonObject& turnData);

    /// A raise range is offered.
    bool CanRaise() const { return Range.size() > 1; }
    /// Smallest and largest raise; 0 when no range is offered.
    int MinRaise() const { return CanRaise() ? Range[0] : 0; }
    int MaxRaise() const { return CanRaise() ? Range[1] : 0; }
    /// There is an amount to call.
    bool HasCall() const { return Call > 0; }
};

} // namespace brivane
