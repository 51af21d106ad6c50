/*
 * Turns bus events and changes of the room's observable values into calls on the table, toasts and
 * plugin views. SubscribeFirst and SubscribeRest only wire the subjects; longer reactions sit in
 * the On... methods, which read the current room from GameData when an event arrives. What
 * outlives a single event is kept here: the stop functions of playing expressions, the notices
 * still fading and the last tournament result, which OnMTTMatch may carry over to the next table.
 * The subscriptions capture this, so they must end no later than this object.
 */
#include "table/TableEvents.h"

#include "core/CShapeExtensions.h"
#include "core/Format.h"
#include "core/Log.h"
#include "host/Commander.h"
#include "host/External.h"
#include "net/Connect.h"
#include "net/IUserNotice.h"
#include "net/bus/RxSubjects.h"
#include "state/GameData.h"
#include "state/GameSetting.h"
#include "state/Player.h"
#include "table/Controller.h"
#include "table/SeeCardNotice.h"
#include "table/TableTexts.h"
#include "ui/dialogs/PokerUI.h"
#include "ui/plugins/TablePlugins.h"
#include "ui/toolkit/G.h"

#include <QJsonDocument>

#include <algorithm>

using namespace brivane::CShapeExtensions;

namespace brivane {

namespace {
constexpr int kTimeoutsUnseat = 2;
constexpr int kEnterRewardZone = 6;
constexpr int kMoveTable = 3;

// The event must carry uid and name: a remark the user has set for that uid can take the place of
// the name.
QString DisplayName(const QJsonObject& event) {
    return GameData::Shared().GetRemarkOrName(String(event, u"uid"), String(event, u"name"));
}

bool InMTT() {
    return GameData::Shared().Type.Value() == GameType::MTT;
}

bool MayTurn(int pid) {
    static const int turning[] = {4, 5, 6, 7, 10, 12};
    return std::find(std::begin(turning), std::end(turning), pid) != std::end(turning);
}
} // namespace

TableEvents::TableEvents(Controller& table) : table_(table) {}

TableEvents::~TableEvents() {
    // Subscriptions go first so that no event can start another expression while the playing ones
    // are being stopped.
    subscriptions_.Clear();
    for (const auto& stop : std::as_const(expressions_))
        if (stop)
            stop();
}

// Unwraps RxData so that a reaction sees only the JSON object, and ties the subscription to this
// object's lifetime.
void TableEvents::On(Subject<RxData>& subject, std::function<void(const QJsonObject&)> reaction) {
    subscriptions_ += subject.Subscribe([reaction = std::move(reaction)](const RxData& e) { reaction(e.Data); });
}

void TableEvents::SubscribeFirst() {
    GameData& room = GameData::Shared();
    RxSubjects& bus = RxSubjects::Shared();
    subscriptions_ += room.LeftTime.Subscribe([this](const int& seconds) { OnLeftTime(seconds); });
    subscriptions_ += room.Effects.Sound.Subscribe([](const QString& name) { G::PlaySound(name); });
    // The event may concern another player, so both the uid and the type have to match before the
    // alert appears.
    On(bus.UnSeat, [](const QJsonObject& e) {
        if (GameData::Shared().IsMe(String(e, u"uid")) && Int(e, u"type") == kTimeoutsUnseat)
            PokerUI::Alert(QStringLiteral("您已连续3次超时，先站起来休息下吧~"));
    });
    subscriptions_ += room.Ante.Subscribe([this](const int&) { table_.setBBText(); });
    subscriptions_ += room.Straddle.Subscribe([this](const bool&) { table_.setBBText(); });
    subscriptions_ += room.PlayerCount.Subscribe([this](const int& count) {
        // A count of zero or less describes no table, so the seats are left as they are.
        if (count <= 0)
            return;
        _::Log(QStringLiteral("PlayerCount 执行:") + QString::number(count));
        table_.setupSeats(count);
    });
    // Only over a table that is shown: the loading screen keeps its back button.
    subscriptions_ += bus.Connecting.Subscribe(
        [this](const bool& connecting) { table_.ShowConnecting(connecting && table_.Root().ActiveSelf()); });
    subscriptions_ += bus.Seating.Subscribe([this](const bool& seated) { OnSeating(seated); });
}

void TableEvents::SubscribeRest() {
    RxSubjects& bus = RxSubjects::Shared();
    subscriptions_ += bus.GameReset.Subscribe([this](const bool&) {
        table_.ShowConnecting(false); // the table goes; the loading screen takes its place
        table_.HideInfo();
        PokerUI::DestroyElements();
    });
    On(bus.Emoticon, [this](const QJsonObject& e) { OnEmoticon(e); });
    On(bus.Expression, [this](const QJsonObject& e) { OnExpression(e); });
    On(bus.MatchLook, [](const QJsonObject& e) {
        // The rank must be present as well as non-negative: without the contains check, an absent
        // rank could not be told from a real one. A rank of -1 does not trigger the exit.
        const QJsonObject myself = Dict(e, u"myself");
        if (InMTT() && Int(e, u"match_state") > 9 && myself.contains(QLatin1String("rank")) &&
            Int(myself, u"rank") >= 0)
            PokerUI::ToastThenExit(QStringLiteral("您已被淘汰"));
    });
    subscriptions_ += bus.MatchResults.Subscribe([this](const MatchResult& result) {
        // Kept beyond this call because OnMTTMatch shows the result again if a table move happens
        // while it is still open.
        result_ = result;
        TablePlugins::Call(&TablePlugins::ShowMatchWinner, "ShowMatchWinner", result);
        table_.showChatBtn();
    });
    subscriptions_ += bus.ShowAudio.Subscribe([this](const QString& json) { OnHostText(json, true); });
    subscriptions_ += bus.SendChat.Subscribe([this](const QString& json) { OnHostText(json, false); });
    On(bus.Award27, [](const QJsonObject&) { TablePlugins::Call(&TablePlugins::ShowAward27, "ShowAward27"); });
    On(bus.GameOver, [this](const QJsonObject&) { OnGameOver(); });
    On(bus.GameStart, [this](const QJsonObject&) {
        table_.gameReload();
        table_.HideInfo();
    });
    // Unlike GameStart, which hides the info in any case, this leaves it up for a user who is not
    // in the hand. InGame is read after gameReload.
    On(bus.Look, [this](const QJsonObject&) {
        table_.gameReload();
        if (GameData::Shared().InGame)
            table_.HideInfo();
    });
    On(bus.Pass, [](const QJsonObject& e) {
        const GameData& room = GameData::Shared();
        PokerUI::Toast(TableTexts::PassToast(room.Type.Value(), room.InGame, Int(e, u"inc_bankroll")));
    });
    On(bus.SomeOneSeeCard, [this](const QJsonObject& e) { OnSomeoneSawCards(e); });
    subscriptions_ += bus.InsuranceOffers.Subscribe(
        [](const InsuranceOffer& offer) { TablePlugins::Call(&TablePlugins::OpenInsurance, "OpenInsurance", offer); });
    subscriptions_ += bus.RaiseBlind.Subscribe([this](const BlindRise& rise) { OnRaiseBlind(rise); });
    subscriptions_ += bus.OffScore.Subscribe([](const EarlyCashOut& cashOut) { OnOffScore(cashOut); });
    // Both events open the same view; only the flag tells an add-on (true) from a rebuy (false).
    const auto rebuyOrAddOn = [](bool addOn) {
        TablePlugins::Call(&TablePlugins::OpenRebuyOrAddon, "OpenRebuyOrAddon", addOn, true);
    };
    On(bus.ToAddOn, [rebuyOrAddOn](const QJsonObject&) { rebuyOrAddOn(true); });
    On(bus.ToRebuy, [rebuyOrAddOn](const QJsonObject&) { rebuyOrAddOn(false); });
    On(bus.GameEnd, [this](const QJsonObject&) { OnGameEnd(); });
    On(bus.MTTMatch, [this](const QJsonObject& e) { OnMTTMatch(e); });
}

void TableEvents::OnLeftTime(int seconds) {
    const GameData& room = GameData::Shared();
    // Before the start the seconds are ignored and the five-minute warning is not fed either.
    if (!room.GameStarted.Value()) {
        table_.setText(table_.views().TimeLeftGo, QStringLiteral("未开始"));
        return;
    }
    table_.setText(table_.views().TimeLeftGo, _::SecondStr(seconds));
    // The order matters: in a match the short circuit skips Update, so ending_ tracks the time of
    // cash games only.
    if (!room.IsMatch() && ending_.Update(seconds))
        PokerUI::Toast(QStringLiteral("牌局将在5分钟内结束"));
}

void TableEvents::OnSeating(bool seated) {
    const auto& seats = table_.Seats();
    for (std::size_t i = 0; i < seats.size(); ++i) {
        // Seating hides the button on every seat, while standing up shows it again only on seats
        // without a player. With players at 0 and 2 of 6, the buttons return on 1, 3, 4 and 5.
        if (seated)
            seats[i]->Hide();
        else if (!GameData::Shared().Players.Contains(static_cast<int>(i)))
            seats[i]->Show();
    }
    // Needs a seated user and an installed expression page; without the page the button would open
    // nothing.
    table_.views().ExpressionButton.SetActive(seated && bool(TablePlugins::Installed().ExpressionPage));
}

void TableEvents::OnEmoticon(const QJsonObject& e) {
    if (GameSetting::emoticonClose())
        return;
    const auto& seats = table_.Seats();
    if (seats.empty()) {
        _::Log(QStringLiteral("Brivane: emoticon before the seats exist"));
        return;
    }
    EmoticonThrow emoticon;
    emoticon.Pid = Int(e, u"pid");
    const int from = Int(e, u"seat");
    const int to = Int(e, u"toseat");
    // Starting values for an event whose seats match none: the throw comes from this fixed point
    // and lands on the first seat.
    emoticon.From = QPointF(0, 1920);
    emoticon.Target = seats.front()->Root();
    for (const auto& seat : seats) {
        // Seat views carry Index -1 until Init, so the from >= 0 test keeps a sender without a
        // seat from matching one of them.
        if (from >= 0 && seat->Index() == from)
            emoticon.From = seat->Root().AnchoredPosition();
        if (seat->Index() == to) {
            emoticon.Target = seat->Root();
            emoticon.TargetOnLeft = seat->GetPos() == SeatPosition::Left;
        }
    }
    const GameData& room = GameData::Shared();
    // Compares seat numbers, not uids: the event's target is given only as a seat.
    emoticon.AimedAtMe = room.FindPlayerIndex(room.Uid) == to;
    emoticon.MayTurn = MayTurn(emoticon.Pid);
    TablePlugins::Call(&TablePlugins::ThrowEmoticon, "ThrowEmoticon", emoticon);
}

void TableEvents::OnExpression(const QJsonObject& e) {
    const QString uid = String(e, u"uid");
    // At most one expression plays per uid. The old one leaves the map before its stop function
    // runs, and it is stopped even if the new one finds no place to play.
    if (auto playing = expressions_.take(uid))
        playing();

    ui::View place;
    if (GameData::Shared().IsMe(uid)) {
        place = table_.views().ExpressionButton;
        // The user's own expression plays at the button, so a hidden button means there is nowhere
        // to show it.
        if (!place.ActiveSelf())
            return;
    } else {
        const int seat = Int(e, u"seat");
        // A seat outside the list falls back to seat 0: with 6 seats, both -1 and 6 look up the
        // player view at 0.
        const bool known = seat >= 0 && seat < static_cast<int>(table_.Seats().size());
        if (ui::PooledView* view = table_.PlayerViewAt(known ? seat : 0))
            place = view->Root();
    }
    if (!place) {
        _::Log(QStringLiteral("Brivane: no player view for the expression of ") + uid);
        return;
    }
    const auto& play = TablePlugins::Installed().PlayExpression;
    if (!play) {
        TablePlugins::Missing("PlayExpression");
        return;
    }
    // The callback removes the entry when the expression ends by itself, so expressions_ holds
    // only those that can still be stopped. An empty stop function is not stored.
    auto stop = play(String(e, u"expression"), place, [this, uid] { expressions_.remove(uid); });
    if (stop)
        expressions_.insert(uid, std::move(stop));
}

void TableEvents::OnHostText(const QString& json, bool voice) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &error);
    // Valid JSON is not enough: an array such as [1] is dropped as well, since the name and text
    // are read by key.
    if (!doc.isObject()) {
        _::Log(QStringLiteral("Brivane: unreadable chat notice from the host: ") + error.errorString());
        return;
    }
    const QJsonObject message = doc.object();
    const QString name = DisplayName(message);
    const QString text = voice ? TableTexts::VoiceNotice(name) : TableTexts::ChatLine(name, String(message, u"text"));
    table_.ShowChatLine(text);
}

void TableEvents::OnGameOver() {
    const GameData& room = GameData::Shared();
    if (room.IsMatch())
        return;
    const auto dealt = room.PublicCards.Count();
    // The limit depends on the game: with 3 cards dealt, KingThree offers no look, while the other
    // types still do because 3 is below 5.
    const bool cardsLeft = room.Type.Value() == GameType::KingThree ? dealt <= 2 : dealt < 5;
    if (cardsLeft)
        table_.SeeCardBtnActive();
}

void TableEvents::OnSomeoneSawCards(const QJsonObject& e) {
    // Finished notices are cleared only when the next one arrives. They are held by pointer
    // because their tweens capture the address, which must not change when the vector grows.
    notices_.erase(std::remove_if(notices_.begin(), notices_.end(), [](const auto& n) { return n->Done(); }),
                   notices_.end());
    notices_.push_back(std::make_unique<SeeCardNotice>(DisplayName(e), table_.views().SeeCardTable));
}

void TableEvents::OnRaiseBlind(const BlindRise& rise) {
    const GameData& room = GameData::Shared();
    // The blind text is refreshed before the toasts, which may be several for one rise.
    table_.setBBText();
    for (const QString& toast :
         TableTexts::BlindRiseToasts(rise.BigBlind, InMTT(), room.MatchData.LimitLv, rise.BlindLv))
        PokerUI::Toast(toast);
}

void TableEvents::OnOffScore(const EarlyCashOut& cashOut) {
    // Settled cash-outs show the amount taken and the remainder: a Bankroll of 1000 with a
    // TakeCoin of 400 passes 400 and 600. Unsettled ones only announce that settlement follows
    // after the hand.
    if (cashOut.Settled)
        TablePlugins::Call(&TablePlugins::ShowOffScore, "ShowOffScore", cashOut.Avatar, cashOut.TakeCoin,
                           cashOut.Bankroll - cashOut.TakeCoin);
    else
        PokerUI::Toast(QStringLiteral("您已提前下分，将在本局结束后结算"));
}

void TableEvents::OnGameEnd() {
    // The connection closes in every case, even when the open match result below keeps the user on
    // this screen.
    if (Connect::HasShared())
        Connect::Shared().CloseImmediate();
    if (IUserNotice::HasShared() && IUserNotice::Shared().MatchResultOpen())
        return;
    const GameData& room = GameData::Shared();
    // Copied by value so that the exit callback does not depend on what GameData holds when it
    // runs. MTT records are looked up by match, the others by room.
    const QString roomId = room.Room.Value();
    const QString matchId = room.MatchID;
    const GameType type = room.Type.Value();
    External::Instance().ExitCb([roomId, matchId, type] {
        if (type == GameType::MTT)
            Commander::Shared().GameEnd(matchId, QStringLiteral("record_mtt.html"));
        else if (type == GameType::SNG)
            Commander::Shared().GameEnd(roomId, QStringLiteral("record_sng.html"));
        else
            Commander::Shared().GameEnd(roomId, QStringLiteral("record.html"));
    });
}

void TableEvents::OnMTTMatch(const QJsonObject& e) {
    if (!InMTT())
        return;
    const int type = Int(e, u"type");
    if (type == kEnterRewardZone) {
        // Shown to seated players and spectators alike; only the table move below asks whether the
        // user still has a valid player.
        PokerUI::Toast(QStringLiteral("即将进入奖励圈"));
    } else if (type == kMoveTable && !GameData::Shared().GetMyPlayer()->IsValid()) {
        const QString room = String(e, u"data");
        if (room.isEmpty()) {
            _::Log(QStringLiteral("Brivane: \"mtt_match\" move without a table, ignored"));
            return;
        }
        // A player out of the tournament follows the play to the new table as a spectator; the
        // reset there must not take away the result before it was read.
        const bool resultShown = IUserNotice::HasShared() && IUserNotice::Shared().MatchResultOpen();
        // Copied now and captured by value, so a change to result_ during the move cannot affect
        // what is shown afterwards.
        const std::optional<MatchResult> result = resultShown ? result_ : std::nullopt;
        External::Instance().ChangeTable(room, [table = &table_, alive = table_.Life(), result] {
            // The table may be destroyed before the change completes. The raw pointer is used only
            // after the life token proves it still exists.
            if (alive.expired())
                return;
            if (result)
                TablePlugins::Call(&TablePlugins::ShowMatchWinner, "ShowMatchWinner", *result);
            table->getRoomEnter();
        });
    }
}

} // namespace brivane
