#pragma once

#include "cards/GameType.h"
#include "core/DisposableGroup.h"
#include "core/ObservableList.h"
#include "core/ObservableMap.h"
#include "core/ObservableValue.h"
#include "core/Shared.h"
#include "core/Stream.h"
#include "state/HandEffects.h"
#include "state/MatchData.h"
#include "state/MyCmd.h"
#include "state/PlayerState.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

namespace brivane {

class Player;

/// The one shared model of the current room and hand: session identity, room settings, the
/// hand in progress and the seated players, as observable fields the views subscribe to.
/// The program keeps one for its whole life (`GameData::Shared()`); tests install a fresh
/// one per test. Push events change it through the reducers subscribed at construction.
class GameData : public SharedInstance<GameData> {
public:
    GameData();
    ~GameData();
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    // Identity and entry (host start message and login answer).
    QString Sid;                    ///< session id from the host; never logged
    QString Uid, Name, Avatar, Pin; ///< the local user and the RPC pin
    QString ClubID;                 ///< club chosen by "InitGame"
    ObservableValue<QString> Room;  ///< current room id
    QString MatchID;                ///< tournament id
    bool IsMatchState = false;      ///< started as a tournament ("InitMatch")
    bool GameEnd = false;           ///< the room has ended; no further entry
    int Coins = 0;                  ///< the user's coins ("coins" of snapshots and RPC answers)

    // Tournament settings and server permissions.
    ::brivane::MatchData MatchData;
    ::brivane::MyCmd MyCmd;

    // Room settings (snapshot).
    ObservableValue<GameType> Type{GameType::Normal};
    int BB = 0;
    ObservableValue<int> Ante{0};
    ObservableValue<bool> Straddle{false};
    ObservableValue<int> PlayerCount{0};
    int Rake = 0;
    int SeeCardFee = 0;
    int Duration = 0;
    bool NeedAudit = false;
    bool EnterAudit = false;
    ObservableValue<bool> GPSLimit{false};
    ObservableValue<bool> IPLimit{false};
    bool Award27 = false;
    bool BuryCard = false;
    ObservableValue<QString> GameCode;
    int SettingThinkTime = 15;
    int ThinkTime = 15;
    bool OffScore = false;
    bool LimitRule = false;
    QString LeagueID;
    ObservableValue<bool> NeedInsurance{false};
    int buyTimeFee = 0;
    QList<int> BankrollMul;
    QJsonArray AllowClubs;
    QString OwnerName;
    QString OwnerID;
    bool Owner = false;
    ObservableValue<QString> RoomName;
    ObservableValue<int> TableNumber{-1};
    int BlindLv = 0;
    QDateTime CreateTime;
    QDateTime StartTime;

    // Hand and table state.
    Stream<bool> GameStarted{false};
    Stream<int> LeftTime{0};
    Stream<int> Paused{0};
    ObservableValue<int> Bankroll{0};
    ObservableValue<int> Pot{0};
    ObservableList<QJsonObject> Pots;
    ObservableValue<int> DealerSeat{0};
    ObservableList<int> PublicCards;
    ObservableValue<int> MaxFiveRank{0};
    ObservableValue<QList<int>> HighlightIndex;
    bool InGame = false;
    /// The uid of the seated player whose turn it is ("moveturn", or the turn a snapshot
    /// restores); kept from one hand to the next and only replaced.
    QString TurnUid;
    ObservableValue<bool> InsuranceState{false};
    ObservableValue<bool> _talkLimit{false};
    /// `_talkLimit` OR `InsuranceState`, kept up to date by GameData; do not set it.
    ObservableValue<bool> TalkLimit{false};
    ObservableValue<bool> ShowAudit{false};
    Stream<int> AuditCD{0};
    ObservableValue<int> Rank{0};
    ObservableValue<PlayerState> SelfState{static_cast<PlayerState>(0)};
    /// Seat index → player. Entries are shared: views keep the record they were given.
    ObservableMap<int, std::shared_ptr<Player>> Players;
    int DealState = -1;
    bool PublicCardAnimState = false;
    ObservableValue<QList<int>> OpRBtnsTypes;
    /// User id → private remark text.
    Stream<QJsonObject> UserRemarkMap{QJsonObject{}};
    /// The sounds and highlight timing of the hand, for the views.
    HandEffects Effects;

    /// Loads a room snapshot: the "args" of "look", or the "room" of "gamestart" with
    /// `gameStart` true (then players with bets show them as freshly placed). Replaces every
    /// seat: each old seat is removed and each new one added.
    void byJson(const QJsonObject& json, bool gameStart);

    /// The local user's seat, or -1 when `Uid` is empty or the user is not seated.
    int MySeat() const;
    /// The player at `index`, or a new empty Player (not stored) when the seat is free.
    std::shared_ptr<Player> GetPlayer(int index) const;
    /// The first seated player with `uid`, or a new empty Player (not stored).
    std::shared_ptr<Player> FindPlayer(const QString& uid) const;
    /// `FindPlayer(Uid)`.
    std::shared_ptr<Player> GetMyPlayer() const { return FindPlayer(Uid); }
    /// The seat of the first seated player with `uid`, or -1.
    int FindPlayerIndex(const QString& uid) const;
    /// True when `uid` is the local user (an empty uid is nobody).
    bool IsMe(const QString& uid) const { return !uid.isEmpty() && uid == Uid; }

    /// Calls Player::SetState on every seated player with `uid`; a state of 0 does nothing.
    void setState(const QString& uid, int state, int cd);
    /// Appends public cards of deal stage `state` (4 flop, 5 turn, 6 river). A flop replaces
    /// the shown cards; a turn or river is dropped when its card is already shown.
    void setPbCards(const QList<int>& list, int state);
    /// The most public cards a board shows; codes beyond them are logged and dropped.
    static constexpr int kBoardSlots = 5;
    /// The largest table there is.
    static constexpr int kMaxSeats = 9;
    /// The room's seat count (at most kMaxSeats), or kMaxSeats before a snapshot named it.
    int SeatLimit() const;
    /// True for a seat index of this room.
    bool IsSeatOfRoom(int seat) const;
    /// Replaces `Pots`, keeping at most one pot per seat (the rest logged and dropped).
    void SetPots(QList<QJsonObject> pots);

    /// Applies the answer body of "/user-remark-map": a JSON object's "remark" object is
    /// published on UserRemarkMap; anything else is logged and ignored.
    void ApplyRemarkMapAnswer(const QString& body);
    /// Sets (or, with an empty remark, removes) the remark of `uid` and publishes the map.
    void SetRemarkMap(const QString& uid, const QString& remark);
    /// The remark of `uid`, or `name` when there is none (or `uid` is empty).
    QString GetRemarkOrName(const QString& uid, const QString& name) const;

    /// `BB` / 2 in integer division.
    int SB() const { return BB / 2; }
    /// True when `Type` is SNG or MTT.
    bool IsMatch() const;
    /// The mapping of a snapshot's "type": "sng", "mtt", "six_plus", "king_three", "omaha";
    /// anything else is Normal.
    static GameType string2GameType(const QString& text);

private:
    void ReadSettings(const QJsonObject& json, const QJsonObject& options);
    void ReadMatchState(const QJsonObject& json, const QJsonObject& options);
    void ReadPlayers(const QJsonObject& gamers, bool gameStart);
    void AddPublicCards(const QList<int>& cards);

    /// The reducers and the room clock, for the whole life of the instance.
    DisposableGroup subscriptions_;
};

} // namespace brivane
