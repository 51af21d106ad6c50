/*
 * Keeps the room model in step with the server. A snapshot enters through byJson, which reads
 * settings first, then match state, board and players, because the later steps depend on the game
 * type and seat count set earlier. Between snapshots, the reducers subscribed in the constructor
 * change the same fields, and views follow them as observables. Seats, pots and board cards are
 * held to the limits of the table, and whatever exceeds them is logged and dropped.
 */
#include "state/GameData.h"

#include "cards/CardCodes.h"
#include "core/CShapeExtensions.h"
#include "core/Combine.h"
#include "core/Format.h"
#include "core/Log.h"
#include "state/Player.h"
#include "state/Reducers.h"

#include <QJsonDocument>

#include <algorithm>

namespace brivane {

using namespace brivane::CShapeExtensions;

namespace {

// Each stage number is one more than the cards on the board once it is dealt: 3, 4 and 5.
enum DealStage { Flop = 4, Turn = 5, River = 6 };

} // namespace

GameData::GameData() {
    // The callback captures this, so the subscription is kept in a group owned by the instance and
    // does not outlive it.
    subscriptions_ +=
        CombineLatest<bool, bool>(_talkLimit, InsuranceState, [this](const bool& talk, const bool& insurance) {
            TalkLimit.Set(talk || insurance);
        });
    Reducers::Subscribe(*this, subscriptions_);
}

GameData::~GameData() = default;

bool GameData::IsMatch() const {
    return Type.Value() == GameType::SNG || Type.Value() == GameType::MTT;
}

GameType GameData::string2GameType(const QString& text) {
    if (text == QLatin1String("sng"))
        return GameType::SNG;
    if (text == QLatin1String("mtt"))
        return GameType::MTT;
    if (text == QLatin1String("six_plus"))
        return GameType::SixPlus;
    if (text == QLatin1String("king_three"))
        return GameType::KingThree;
    if (text == QLatin1String("omaha"))
        return GameType::Omaha;
    return GameType::Normal;
}

void GameData::byJson(const QJsonObject& json, bool gameStart) {
    _::Log(QStringLiteral("游戏数据：") + Serialize(json));
    const QJsonObject options = Dict(json, u"options");
    const QJsonObject gamers = Dict(json, u"gamers");

    // Must come first: ReadMatchState and the MTT check need Type, and ReadPlayers needs
    // PlayerCount to judge seat numbers.
    ReadSettings(json, options);

    const std::int64_t beginTime = Long(json, u"begin_time");
    StartTime = _::DateTimeFromTimeStamp(beginTime);
    // A begin_time of 0 means the game has not started yet.
    GameStarted.OnNext(beginTime != 0);

    ReadMatchState(json, options);

    const bool mtt = Type.Value() == GameType::MTT;
    // In an MTT the title comes from "match_name" and "name" holds the table number. Elsewhere
    // "name" is the title and the table number is -1.
    RoomName.Set(BoundedString(json, mtt ? u"match_name" : u"name"));
    TableNumber.Set(mtt ? Int(json, u"name") : -1);
    InGame = Bool(json, u"is_ingame");
    MaxFiveRank.Set(Int(json, u"maxFiveRank"));
    _talkLimit.Set(Int(json, u"talk_limit") == 1);
    // A snapshot ends any insurance phase, after which TalkLimit follows _talkLimit alone.
    InsuranceState.Set(false);
    ShowAudit.Set(!List(json, u"un_audit").isEmpty());
    CreateTime = _::DateTimeFromTimeStamp(Long(json, u"create_time"));
    Paused.OnNext(Int(json, u"is_pause"));

    PublicCards.Clear();
    AddPublicCards(IL(json, u"shared_cards"));
    // Relies on MaxFiveRank and Type having been set from this same snapshot above.
    HighlightIndex.Set(CardCodes::ExtractHighlightCards(IL(json, u"maxFive"), MaxFiveRank.Value(), Type.Value()));

    ReadPlayers(gamers, gameStart);

    // Looked up only after ReadPlayers has rebuilt the seats. For a user without a seat MySeat
    // gives -1, which matches no seat read from the snapshot, so both values below fall back to 0.
    const auto me = Players.TryGet(MySeat());
    AuditCD.OnNext(me ? (*me)->AuditCD : 0);
    Rank.Set(me ? (*me)->Rank.Value() : 0);
}

void GameData::ReadSettings(const QJsonObject& json, const QJsonObject& options) {
    Type.Set(string2GameType(String(json, u"type")));
    Coins = Int(json, u"coins");
    Bankroll.Set(Int(json, u"bankroll"));
    BB = Int(options, u"limit");
    OwnerName = BoundedString(Dict(json, u"owner"), u"name");
    OwnerID = String(options, u"ownerid");
    // The emptiness test matters while Uid is still empty: two empty ids would compare equal and
    // make the local user the owner.
    Owner = !OwnerID.isEmpty() && OwnerID == Uid;
    BankrollMul = IL(options, u"bankroll_multiple");
    Ante.Set(Int(options, u"ante"));
    // Has to be set before SetPots below, which caps the pots by the seat count.
    PlayerCount.Set(Int(options, u"max_seats"));
    Rake = Int(json, u"rake");
    SeeCardFee = Int(options, u"see_card_fee");
    Duration = Int(options, u"time_limit");
    NeedAudit = Int(options, u"need_audit") == 1;
    EnterAudit = Int(options, u"enter_audit") == 1;
    GPSLimit.Set(Int(options, u"gps_limit") > 0);
    IPLimit.Set(Int(options, u"ip_limit") == 1);
    Award27 = Int(options, u"award_27") == 1;
    BuryCard = Int(options, u"bury_card") == 1;
    GameCode.Set(String(options, u"code"));
    Straddle.Set(Int(options, u"straddle") == 1);
    SettingThinkTime = ThinkTime = Int(options, u"turn_countdown");
    OffScore = Int(options, u"off_score") == 1;
    LimitRule = Int(options, u"limit_rule") == 1;
    LeagueID = String(options, u"league_id");
    AllowClubs = List(json, u"allowclubs");
    NeedInsurance.Set(Int(options, u"need_insurance") == 1);
    DealerSeat.Set(Int(json, u"dealer_seat"));
    Pot.Set(Int(json, u"pot"));
    SetPots(DL(json, u"pots"));
    buyTimeFee = Int(options, u"buy_time_fee");
}

void GameData::ReadMatchState(const QJsonObject& json, const QJsonObject& options) {
    if (!IsMatch()) {
        LeftTime.OnNext(Int(json, u"left_time"));
        return;
    }
    MatchData.ReadOptions(options);
    BlindLv = Int(json, u"blind_lv");
    const auto status = static_cast<MatchRoomStat>(Int(json, u"match_room_status"));
    MatchData.MatchRoomStatus.OnNext(status);
    // During a break the clock shows the rest of the break, otherwise the time left on the current
    // blind level.
    LeftTime.OnNext(Int(json, status == MatchRoomStat::Rest ? u"half_break_countdown" : u"blind_countdown"));
}

void GameData::ReadPlayers(const QJsonObject& gamers, bool gameStart) {
    // One key at a time, so every seat view sees its own removal.
    while (!Players.Empty()) {
        const int seat = Players.begin()->first; // a copy: Remove erases the node first
        Players.Remove(seat);
    }
    int outside = 0;
    for (auto it = gamers.begin(); it != gamers.end(); ++it) {
        if (!it.value().isObject())
            continue;
        bool ok = false;
        // Keys are seat numbers written as text. At a table for six, "0" to "5" are accepted, "6"
        // and "-1" are counted as outside, and "x" is logged and skipped.
        const int seat = it.key().toInt(&ok);
        if (!ok) {
            _::Log(QStringLiteral("Brivane: seat key is not a number: ") + it.key().left(kMaxNameLength));
            continue;
        }
        if (!IsSeatOfRoom(seat)) {
            ++outside;
            continue;
        }
        auto player = std::make_shared<Player>(it.value().toObject(), seat, *this);
        // Marked before the player enters the map, so a view told of the new seat already finds
        // the flag set.
        if (gameStart && player->PrChips.Value() != 0)
            player->ChipsChange = true;
        Players.Set(seat, player);
    }
    if (outside > 0)
        _::Log(QStringLiteral("Brivane: %1个座位不在%2人桌内，已忽略").arg(outside).arg(SeatLimit()));
}

int GameData::SeatLimit() const {
    // A room of 6 gives 6, one of 12 is cut to 9, and 0 or less, as before the first snapshot,
    // gives 9.
    const int seats = PlayerCount.Value();
    return seats > 0 ? std::min(seats, kMaxSeats) : kMaxSeats;
}

bool GameData::IsSeatOfRoom(int seat) const {
    return seat >= 0 && seat < SeatLimit();
}

void GameData::SetPots(QList<QJsonObject> pots) {
    // No hand has more pots than players: each one is a chip stack on the table.
    if (pots.size() > SeatLimit()) {
        _::Log(QStringLiteral("Brivane: 底池数%1超过%2，多余的已丢弃").arg(pots.size()).arg(SeatLimit()));
        // Keeps the pots at the front of the list, so a table for six keeps the first six.
        pots.resize(SeatLimit());
    }
    Pots.Reset({pots.begin(), pots.end()});
}

int GameData::MySeat() const {
    return FindPlayerIndex(Uid);
}

std::shared_ptr<Player> GameData::GetPlayer(int index) const {
    if (auto p = Players.TryGet(index))
        return *p;
    // Callers get an object even for a free seat and need no null check, but changes made to this
    // placeholder reach no seat.
    return std::make_shared<Player>();
}

std::shared_ptr<Player> GameData::FindPlayer(const QString& uid) const {
    if (uid.isEmpty())
        return std::make_shared<Player>();
    for (const auto& [seat, player] : Players) {
        if (player->Uid == uid)
            return player;
    }
    return std::make_shared<Player>();
}

int GameData::FindPlayerIndex(const QString& uid) const {
    if (uid.isEmpty())
        return -1;
    // Returns the Index stored in the player, which ReadPlayers passes in as the seat number that
    // also serves as the map key.
    for (const auto& [seat, player] : Players) {
        if (player->Uid == uid)
            return player->Index;
    }
    return -1;
}

void GameData::setState(const QString& uid, int state, int cd) {
    if (state == 0)
        return;
    for (const auto& [seat, player] : Players) {
        if (player->Uid == uid)
            player->SetState(static_cast<PlayerState>(state), cd);
    }
}

void GameData::setPbCards(const QList<int>& list, int state) {
    if (list.isEmpty())
        return;
    // Recorded even when the cards turn out to be a repeat and are dropped below.
    DealState = state;
    // A snapshot may already have put the card on the board. A turn arriving with 4 cards shown,
    // or a river with 5, is therefore skipped; without this check the turn card would appear
    // twice.
    if (state == Flop)
        PublicCards.Clear();
    else if (state == Turn && PublicCards.Count() > 3)
        return;
    else if (state == River && PublicCards.Count() > 4)
        return;
    AddPublicCards(list);
}

void GameData::AddPublicCards(const QList<int>& cards) {
    qsizetype added = 0;
    // Stops at five cards: with 4 on the board and 2 arriving, one is added and the other only
    // counted for the log.
    for (; added < cards.size() && PublicCards.Count() < std::size_t(kBoardSlots); ++added)
        PublicCards.Add(cards[added]);
    if (added < cards.size())
        _::Log(QStringLiteral("Brivane: 公共牌超过%1张，丢弃%2张").arg(kBoardSlots).arg(cards.size() - added));
}

void GameData::ApplyRemarkMapAnswer(const QString& body) {
    const QJsonDocument doc = QJsonDocument::fromJson(body.toUtf8());
    if (!doc.isObject()) {
        _::Log(QStringLiteral("Brivane: remark map answer is not a JSON object"));
        return;
    }
    UserRemarkMap.OnNext(Dict(doc.object(), u"remark"));
}

void GameData::SetRemarkMap(const QString& uid, const QString& remark) {
    _::Log(QStringLiteral("SetRemarkMap uid=") + uid + QStringLiteral(";remark=") + remark);
    // Works on a copy and publishes it whole, so subscribers see a single update with the finished
    // map.
    QJsonObject map = UserRemarkMap.Value();
    if (remark.isEmpty())
        map.remove(uid);
    else
        map.insert(uid, remark);
    UserRemarkMap.OnNext(map);
}

QString GameData::GetRemarkOrName(const QString& uid, const QString& name) const {
    // The name is the fallback for a missing uid, a map that has not been published and a user
    // without an entry.
    if (uid.isEmpty() || !UserRemarkMap.HasValue())
        return name;
    const QJsonValue remark = UserRemarkMap.Value().value(uid);
    if (remark.isUndefined())
        return name;
    return remark.toString();
}

} // namespace brivane
