#pragma once

#include "core/ObservableValue.h"
#include "core/Stream.h"
#include "state/ActionState.h"
#include "state/AutoDeposit.h"
#include "state/GameOverJson.h"
#include "state/PlayerState.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace brivane {

class GameData;

/// One seated player, an entry of `GameData::Players` keyed by seat index. Built from a
/// player object of a room snapshot, then changed by the reducers; the seat views subscribe
/// to its observable fields. Not copyable: views hold the record they were given.
class Player {
public:
    /// A running turn countdown to restore when a seat is drawn mid-turn.
    struct RestoreData {
        int BuyTimeCost = 10; ///< price of extra thinking time
        int seconds = 0;      ///< seconds left of the turn
        QJsonObject data;     ///< holds "cmds", the allowed actions of the turn
    };

    /// An empty record with the defaults only (`Uid` empty, `Index` -1), as the lookups
    /// return for a free seat; never stored.
    Player();
    /// Builds a player from a player object of a snapshot at seat `index`, in room `room`
    /// (read for the room type and the local user).
    Player(const QJsonObject& json, int index, GameData& room);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    QString Name, Avatar, Uid;
    int Index = -1;
    ObservableValue<int> Bankroll{0}; ///< chips on the table in front of the player
    int Chips = 0;
    ObservableValue<int> PrChips{0}; ///< chips put in during the current betting round
    bool InGame = false;             ///< takes part in the current hand
    int AuditCD = 0;                 ///< seconds left of the pending buy-in audit
    int Coins = 0;
    bool ChipsChange = false;          ///< the bet chips are to be shown as freshly placed
    ObservableValue<int> HeadValue{0}; ///< bounty value in bounty tournaments
    AutoDeposit Trust;
    ObservableValue<QString> ShowCard; ///< show-cards-at-showdown flags as base-2 digits
    Stream<RestoreData> Countdown{RestoreData{}};
    Stream<ActionState> ActState{ActionState::None};
    Stream<QList<int>> Cards{QList<int>{}}; ///< hole cards, card codes
    /// The hole cards turned up for everyone during the hand ("showcard"), empty until then.
    QList<int> RevealedCards;
    /// The cards the table knows: the revealed ones, else `Cards`.
    QList<int> KnownCards() const { return RevealedCards.isEmpty() ? Cards.Value() : RevealedCards; }
    bool SeeCardAnim = false; ///< reveal the cards with the see-card animation
    Stream<PlayerState> PlayerStat{PlayerState::Normal};
    Stream<int> ReservedCD{0}; ///< seconds left of a reserved seat
    ObservableValue<int> Rank{0};
    Stream<int> WinPercent{-1}; ///< win percentage during all-in; -1 hides it
    int AddonCount = 0;
    int RebuyCount = 0;
    int readyState = -1;
    ObservableValue<bool> Destroyed{false};                ///< the player left; the seat view removes itself
    ObservableValue<std::optional<GameOverJson>> OverData; ///< the end-of-hand result

    /// Publishes `cd` on ReservedCD; for the local user also `state` on PlayerStat and
    /// GameData's SelfState.
    void SetState(PlayerState state, int cd);
    /// Takes the server's auto-action offer ("chooseid" and "call"); an object lacking
    /// either hides the auto-action buttons.
    void SetTrust(const QJsonObject& trust);
    bool IsValid() const { return !Uid.isEmpty(); }
    void Destroy() { Destroyed.Set(true); }

    /// Rebuys left: the tournament's allowance less those used (may be negative).
    std::int64_t LeftRebuy() const;
    /// Add-ons left: the tournament's allowance less those used (may be negative).
    std::int64_t LeftAddon() const;
    bool CanRebuy() const { return LeftRebuy() > 0; }
    bool CanAddon() const { return LeftAddon() > 0; }

private:
    static ActionState ReadActState(const QJsonObject& json);
    void ReadCountdown(const QJsonObject& json);
    GameData& Room() const;

    GameData* room_ = nullptr;
};

} // namespace brivane
