#pragma once

#include "core/Stream.h"
#include "state/MTTType.h"
#include "state/MatchRoomStat.h"

#include <QJsonObject>
#include <QString>

namespace brivane {

/// The settings of the tournament the table belongs to, read from the "options" of every
/// SNG or MTT room snapshot, and the level rules for rebuy and add-on. Owned by GameData
/// (`GameData::Shared().MatchData`).
class MatchData {
public:
    /// One row of the fixed sit-and-go table: entry fee, starting chips, minutes per level.
    struct Row {
        int Fee = 0;
        int Chips = 0;
        int Minutes = 0;
    };

    int Type = 0;           ///< set to 1 by every tournament snapshot
    int LimitLv = 0;        ///< "limit_level": late registration stays open up to this level
    int Time = 3;           ///< "raise_time": seconds per blind level
    int AddOnFee = 0;       ///< "add_on_fee"
    int Rebuy = 0;          ///< "rebuy_count": rebuys allowed per player
    int BankrollNum = 1000; ///< "start_bankroll": starting chips
    int Addon = 0;          ///< "add_on": add-ons allowed per player
    bool IsHunter = false;  ///< "reward_ratio" > 0: a bounty tournament
    int JoinFee = 0;        ///< "join_fee"
    int RebuyFee = 0;       ///< "rebuy_fee"
    /// "match_room_status" of each snapshot; Rest after "half_break".
    Stream<MatchRoomStat> MatchRoomStatus{MatchRoomStat::Default};
    ::brivane::MTTType MTTType = ::brivane::MTTType::None; ///< Fast when "blind_type" is not 0

    /// Reads the tournament keys of a snapshot's "options" and sets `Type` to 1.
    void ReadOptions(const QJsonObject& options);

    /// Rebuy is allowed at `blindLv` (before the level just below the limit).
    bool CanRebuyLv(int blindLv) const;
    /// Add-on is allowed at `blindLv` (the last level before the limit).
    bool CanAddonLv(int blindLv) const;
    bool CanBuyLv(int blindLv) const { return CanRebuyLv(blindLv) || CanAddonLv(blindLv); }

    /// The name of `Type` ("快速赛", ...); empty outside 1..4.
    QString MatchString() const;
    /// The row of `Type`; all zero outside 1..4.
    Row Data() const;
    int SNGJoinFee() const { return Data().Fee; }
    int SNGServerFee() const { return Data().Fee / 10; }
};

} // namespace brivane
