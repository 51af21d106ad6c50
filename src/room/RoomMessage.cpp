/*
 * Shows the room's settings on a pooled card and gives access to the pause, stop, owner and player
 * list actions. `Open` takes a card, shows it and calls `Init`, which copies the settings from the
 * shared `GameData` into the rows. `OnSpawn` subscribes to the time left and the pause state, so
 * these two follow the game while the card is in use. The buttons either send a command over the
 * connection or close the card and open another popup.
 */
#include "room/RoomMessage.h"

#include "core/Format.h"
#include "net/Connect.h"
#include "room/GamerList.h"
#include "room/OwnerPanel.h"
#include "state/GameData.h"
#include "ui/dialogs/PokerUI.h"
#include "ui/plugins/TablePlugins.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"

namespace brivane {

using namespace ui;

namespace {

// Word and colour come from the same lookup, so the switch rows show on and off alike.
void ShowSwitch(const Text& text, bool on) {
    const _::MsgText msg = _::SetMsgText(on);
    text.SetText(msg.Text);
    text.SetColor(msg.Color);
}

} // namespace

RoomMessage::RoomMessage(QObject* owner) {
    Button pause, stop, ownerPage, gamerList, close;
    Load(Templates::ModuleUrl(QStringLiteral("room"), QStringLiteral("RoomMessage.qml")),
         NameTable(QStringLiteral("RoomMessage"))
             .Add(QStringLiteral("OwnerName"), OwnerName)
             .Add(QStringLiteral("LeftTime"), LeftTime)
             .Add(QStringLiteral("StartTime"), StartTime)
             .Add(QStringLiteral("GameTime"), GameTime)
             .Add(QStringLiteral("AnteMeg"), AnteMeg)
             .Add(QStringLiteral("SbBb"), SbBb)
             .Add(QStringLiteral("Small"), Small)
             .Add(QStringLiteral("Large"), Large)
             .Add(QStringLiteral("ThinkTime"), ThinkTime)
             .Add(QStringLiteral("Insurance"), Insurance)
             .Add(QStringLiteral("Straddle"), Straddle)
             .Add(QStringLiteral("NeedAudit"), NeedAudit)
             .Add(QStringLiteral("GPSMes"), GPSMes)
             .Add(QStringLiteral("IPMes"), IPMes)
             .Add(QStringLiteral("Award27Mes"), Award27Mes)
             .Add(QStringLiteral("BuryCardMes"), BuryCardMes)
             .Add(QStringLiteral("OmahaLimitRule"), OmahaLimitRule)
             .Add(QStringLiteral("Buttons"), Buttons)
             .Add(QStringLiteral("PauseIcon"), PauseIcon)
             .Add(QStringLiteral("ContinueIcon"), ContinueIcon)
             .Add(QStringLiteral("PauseButton"), pause)
             .Add(QStringLiteral("StopButton"), stop)
             .Add(QStringLiteral("OwnerPageButton"), ownerPage)
             .Add(QStringLiteral("GamerListButton"), gamerList)
             .Add(QStringLiteral("CloseButton"), close),
         nullptr, owner);
    // Built after the load, once the card has its content; `Close` and the handlers below depend
    // on it.
    popup_ = std::make_unique<DOPopup>(*this);
    popup_->Animate = AnimType::Popup;
    taps_ += pause.OnClick([this] { Pause(); });
    taps_ += stop.OnClick([this] { Stop(); });
    taps_ += ownerPage.OnClick([this] { OwnerPage(); });
    taps_ += gamerList.OnClick([this] { GamerListPage(); });
    taps_ += close.OnClick([this] { Close(); });
}

RoomMessage::~RoomMessage() {
    // The handlers capture `this`, so they are let go before the members they use are destroyed.
    taps_.Clear();
}

PoolTemplate RoomMessage::Template() {
    return {PoolName, [](QObject* owner) { return std::make_unique<RoomMessage>(owner); }};
}

// Returns nullptr when the pool hands out no card, so a caller must test the result before using
// it.
RoomMessage* RoomMessage::Open() {
    RoomMessage* card = PoolMan::Spawn<RoomMessage>(Template(), G::DialogCvs());
    if (!card)
        return nullptr;
    card->Popup().Show();
    card->Init();
    return card;
}

// Subscribes on each spawn and not in the constructor, because the pool hands the same card out
// repeatedly.
void RoomMessage::OnSpawn() {
    GameData& data = GameData::Shared();
    disposables += data.LeftTime.Subscribe([this](int seconds) { ShowLeftTime(seconds); });
    disposables += data.Paused.Subscribe([this](int paused) { ShowPaused(paused); });
}

// Before the game starts the seconds are ignored and a fixed "not started yet" text stands in
// their place.
void RoomMessage::ShowLeftTime(int seconds) {
    LeftTime.SetText(GameData::Shared().GameStarted.Value() ? _::SecondStr(seconds) : QStringLiteral("暂未开始"));
}

// A value above zero means paused and shows the continue icon; zero or below shows the pause icon.
// Before the start both icons are left as they are.
void RoomMessage::ShowPaused(int paused) {
    if (!GameData::Shared().GameStarted.Value())
        return;
    PauseIcon.SetActive(paused <= 0);
    ContinueIcon.SetActive(paused > 0);
}

QString RoomMessage::StartTimeText(const QDateTime& created) {
    // Month and day go in as plain numbers, while hour and minute pass through `Fix`: the fifth of
    // March begins "3月5日".
    const QDate day = created.date();
    const QTime time = created.time();
    return QString::number(day.month()) + QStringLiteral("月") + QString::number(day.day()) + QStringLiteral("日   ") +
           _::Fix(time.hour()) + QStringLiteral(":") + _::Fix(time.minute());
}

// Apart from the time left and the pause icons, the rows are a snapshot taken here: a setting
// changed while the card is open shows only once `Init` runs again.
void RoomMessage::Init() {
    const GameData& data = GameData::Shared();
    const GameType type = data.Type.Value();
    // The parent is switched and not the text alone, so whatever shares the row goes with it.
    // Insurance is hidden for SixPlus and for Omaha above six players: Omaha with six still shows
    // it, with seven it does not.
    Insurance.Parent().SetActive(type != GameType::SixPlus &&
                                 !(type == GameType::Omaha && data.PlayerCount.Value() > 6));
    Award27Mes.Parent().SetActive(type == GameType::Normal);
    OmahaLimitRule.Parent().SetActive(type == GameType::Omaha);

    OwnerName.SetText(data.GetRemarkOrName(data.OwnerID, data.OwnerName));
    StartTime.SetText(StartTimeText(data.CreateTime));
    // Divided as a double to keep part hours: 5400 seconds show as 1.5.
    GameTime.SetText(QString::number(double(data.Duration) / 3600.0) + QStringLiteral("小时"));
    AnteMeg.SetText(QString::number(data.Ante.Value()));
    SbBb.SetText(QStringLiteral("%1/%2").arg(data.SB()).arg(data.BB));
    // `value()` yields 0 for an entry the list lacks, so a short list shows "0BB" instead of
    // reading out of range. A multiple of 2 shows as "200BB".
    const int low = data.BankrollMul.value(0);
    const int high = data.BankrollMul.value(1);
    Small.SetText(QString::number(low * 100) + QStringLiteral("BB"));
    Large.SetText(QString::number(high * 100) + QStringLiteral("BB"));
    ThinkTime.SetText(QString::number(data.ThinkTime) + QStringLiteral("s"));
    // Rows hidden above are filled too, which keeps the game type out of this block.
    ShowSwitch(Insurance, data.NeedInsurance.Value());
    ShowSwitch(Straddle, data.Straddle.Value());
    ShowSwitch(NeedAudit, data.NeedAudit);
    ShowSwitch(GPSMes, data.GPSLimit.Value());
    ShowSwitch(IPMes, data.IPLimit.Value());
    ShowSwitch(Award27Mes, data.Award27);
    ShowSwitch(BuryCardMes, data.BuryCard);
    ShowSwitch(OmahaLimitRule, data.LimitRule);
    Buttons.SetActive(data.Owner);
    // Called directly with the current values, so both displays are set on opening without waiting
    // for the next change.
    ShowLeftTime(data.LeftTime.Value());
    ShowPaused(data.Paused.Value());
}

void RoomMessage::Pause() {
    GameData& data = GameData::Shared();
    // Resuming takes both a paused state and a started game; in any other state the command sent
    // is "pause".
    const bool resume = data.Paused.Value() > 0 && data.GameStarted.Value();
    data.Paused.OnNext(resume ? 1 : 0);
    // Without a connection nothing is sent and the card stays open.
    if (!Connect::HasShared())
        return;
    const QJsonObject call{{"f", resume ? "start" : "pause"}, {"args", "0"}};
    // The answer may arrive after the card is destroyed. The alert needs no card and is shown
    // regardless, while `Close` uses `popup_` and so runs only if the card still lives. It runs
    // for every answer, whatever the error code.
    const LifeToken::Watch alive = life_.Observe();
    Connect::Shared().Emit(call, Connect::AnswerHandler([this, alive](const QJsonObject&, int err) {
                               if (err == ErrNotStarted)
                                   PokerUI::Alert(NotStarted);
                               if (!alive.expired())
                                   Close();
                           }),
                           Connect::ErrorHandler{});
}

// The card closes before the question appears, and the confirm handler captures nothing, so it
// does not depend on the card. The connection is tested on confirming, as it may have gone while
// the question stood open.
void RoomMessage::Stop() {
    Close();
    PokerUI::Alert(
        EndEarlyAsk,
        [] {
            if (Connect::HasShared())
                Connect::Shared().Emit(QJsonObject{{"f", "pause"}, {"args", "3"}});
        },
        [] {});
}

// Closes first, so the panel takes the card's place instead of opening on top of it;
// `GamerListPage` keeps the same order.
void RoomMessage::OwnerPage() {
    Close();
    OwnerPanel::Open();
}

void RoomMessage::GamerListPage() {
    Close();
    GamerList::Open();
}

void RoomMessage::Close() {
    popup_->Close();
}

} // namespace brivane
