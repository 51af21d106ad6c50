/*
 * Builds a seated player from a snapshot's JSON object and keeps its state, countdown and
 * auto-action offer up to date. The constructor reads the simple fields first and then calls the
 * helpers, which rely on `Uid` and the room being set. The room supplies the room type, the local
 * user's uid and the tournament's allowances.
 */
#include "state/Player.h"

#include "core/CShapeExtensions.h"
#include "state/ActionStateExt.h"
#include "state/GameData.h"

namespace brivane {

using namespace brivane::CShapeExtensions;

Player::Player() = default;

// The room is kept as a plain pointer and not owned, so it must outlive the player.
Player::Player(const QJsonObject& json, int index, GameData& room) : room_(&room) {
    Name = BoundedString(json, u"name");
    Avatar = BoundedString(json, u"avatar", kMaxUrlLength);
    Uid = String(json, u"uid");
    Bankroll.Set(Int(json, u"bankroll"));
    PrChips.Set(Int(json, u"pr_chips"));
    Chips = Int(json, u"chips");
    Index = index;
    InGame = Bool(json, u"is_ingame");
    AuditCD = Int(json, u"unaudit_countdown");
    Coins = Int(json, u"coins");
    Rank.Set(Int(json, room.Type.Value() == GameType::MTT ? u"rank" : u"match_rank"));
    readyState = Int(json, u"is_ready");
    HeadValue.Set(Int(json, u"head_value"));
    ActState.OnNext(ReadActState(json));
    if (room.IsMatch()) {
        AddonCount = Int(json, u"add_on");
        RebuyCount = Int(json, u"rebuy_count");
    }
    // Without the key `WinPercent` stays at -1, which differs from a real chance of 0.
    if (json.contains(QLatin1String("win_rate")))
        WinPercent.OnNext(Int(json, u"win_rate"));
    // Written in base 2 without leading zeros: 3 becomes "11", 2 becomes "10" and 0 becomes "0".
    ShowCard.Set(QString::number(Int(json, u"showcard"), 2));
    SetTrust(Dict(json, u"trust"));
    ReadCountdown(json);
    Cards.OnNext(IL(json, u"cards"));
    RevealedCards.clear();
    SetState(static_cast<PlayerState>(Int(json, u"gamer_state")), Int(json, u"unseat_countdown"));
}

// The first match wins, so a player who is all-in reads as Allin whatever "last_act" says.
ActionState Player::ReadActState(const QJsonObject& json) {
    if (Bool(json, u"is_allin"))
        return ActionState::Allin;
    if (Int(json, u"tonic_blind") == 1)
        return ActionState::TonicBlind;
    if (Int(json, u"straddle") == 1)
        return ActionState::Straddle;
    return ActionStateExt::ToActionEnum(String(json, u"last_act"));
}

void Player::ReadCountdown(const QJsonObject& json) {
    const int seconds = Int(json, u"turn_countdown");
    // No time left means it is not this player's turn, so the room's `TurnUid` must not be
    // touched.
    if (seconds <= 0)
        return;
    Room().TurnUid = Uid;
    RestoreData restore;
    restore.seconds = seconds;
    restore.data = QJsonObject{{QStringLiteral("cmds"), Dict(json, u"cmds")}};
    restore.BuyTimeCost = Int(json, u"show_moretime");
    Countdown.OnNext(restore);
}

// A record made by the default constructor has no room and falls back to the shared one.
GameData& Player::Room() const {
    return room_ ? *room_ : GameData::Shared();
}

void Player::SetState(PlayerState state, int cd) {
    GameData& room = Room();
    // An empty uid is nobody: before login the local uid is empty too.
    if (!Uid.isEmpty() && Uid == room.Uid) {
        PlayerStat.OnNext(state);
        room.SelfState.Set(state);
    }
    ReservedCD.OnNext(cd);
}

void Player::SetTrust(const QJsonObject& trust) {
    if (!trust.contains(QLatin1String("chooseid")) || !trust.contains(QLatin1String("call"))) {
        Trust.ShouldShow.Set(false);
        return;
    }
    Trust.SetDeposit(QString::number(Int(trust, u"chooseid"), 2), Int(trust, u"call"));
}

// Widened to 64 bits so the subtraction cannot overflow. With 2 allowed and 3 used the result is
// -1, which CanRebuy treats as none left.
std::int64_t Player::LeftRebuy() const {
    return std::int64_t{Room().MatchData.Rebuy} - RebuyCount;
}

std::int64_t Player::LeftAddon() const {
    return std::int64_t{Room().MatchData.Addon} - AddonCount;
}

} // namespace brivane
