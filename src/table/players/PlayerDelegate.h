#pragma once

#include "state/GameOverJson.h"

#include <QJsonObject>
#include <QList>

namespace brivane {

/// The steps of a seat's player view that differ between the local player's seat
/// (PlayerSelf) and an opponent's (PlayerOppo); the shared part (PlayerBase) calls them.
class PlayerDelegate {
public:
    virtual ~PlayerDelegate() = default;

    /// The turn has left this player.
    virtual void MoveOut() = 0;
    /// It is this player's turn: `data` is the turn's event ("cmds" for the local player),
    /// `left` the seconds to think.
    virtual void TurnTo(const QJsonObject& data, int left) = 0;
    /// The player folded just now.
    virtual void Fold() = 0;
    /// Shows the player as folded without animation (the view was built mid-hand).
    virtual void SetFolded() = 0;
    /// The player bought thinking time: the countdown restarts with `time` seconds.
    virtual void ResetTime(int time) = 0;
    /// Takes the player view away.
    virtual void Despawn() = 0;
    /// Shows these card codes as the player's cards.
    virtual void ShowCard(const QList<int>& cards) = 0;
    /// The hand ended with this result for the player.
    virtual void HandOver(const GameOverJson& data) = 0;
    /// The winnings banner has gone.
    virtual void WinEnd() = 0;
};

} // namespace brivane
