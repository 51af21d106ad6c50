/*
 * Runs the table menu: at each opening it decides which entries are shown or dimmed, and it turns
 * a tap into a server call, an event or another popup. OnSpawn reads the game state, then
 * subscribes to the local player's state so that sitting out and keeping the seat follow it while
 * the menu is open. The entry handlers close the menu before they act, and standing up or leaving
 * asks first when it would fold the hand. The reply handlers capture nothing of the menu, so they
 * can run after it has closed.
 */
#include "room/MenuPopup.h"

#include "core/CShapeExtensions.h"
#include "host/External.h"
#include "net/Connect.h"
#include "net/bus/RxSubjects.h"
#include "room/RuleHelp.h"
#include "state/GameData.h"
#include "state/Player.h"
#include "ui/dialogs/PokerUI.h"
#include "ui/plugins/TablePlugins.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"

using namespace brivane::CShapeExtensions;

namespace brivane {

using namespace ui;

namespace {

// Undefined leaves "args" out of the call, while Null sends it as an explicit null: `hang` goes
// without the key, `offscore` with "args": null. Without a session the call is dropped.
void Send(const QString& f, const QJsonValue& args = QJsonValue::Undefined, Connect::RetHandler onRet = {}) {
    if (!Connect::HasShared())
        return;
    QJsonObject call{{"f", f}};
    if (!args.isUndefined())
        call.insert("args", args);
    if (onRet)
        Connect::Shared().Emit(call, std::move(onRet), {});
    else
        Connect::Shared().Emit(call);
}

} // namespace

MenuPopup::MenuPopup(QObject* owner) {
    Load(Templates::ModuleUrl(QStringLiteral("room"), QStringLiteral("MenuPopup.qml")),
         NameTable(QStringLiteral("MenuPopup"))
             .Add(QStringLiteral("StandCG"), StandCG)
             .Add(QStringLiteral("SuppCG"), SuppCG)
             .Add(QStringLiteral("HangGo"), HangGo)
             .Add(QStringLiteral("ReserveGo"), ReserveGo)
             .Add(QStringLiteral("ExchangeGo"), ExchangeGo)
             .Add(QStringLiteral("ShareGo"), ShareGo)
             .Add(QStringLiteral("RebuyAddonGo"), RebuyAddonGo)
             .Add(QStringLiteral("RebuyOrAddonText"), RebuyOrAddonText)
             .Add(QStringLiteral("OptionGo"), OptionGo)
             .Add(QStringLiteral("TipsGo"), TipsGo),
         nullptr, owner);
    // Filled after Load, which binds SuppCG; a copy taken earlier would be an empty view.
    SNGHideGos = {SuppCG};
    popup_ = std::make_unique<DOPopup>(*this);
    popup_->Animate = AnimType::Left2Right;
    Bind(QStringLiteral("SuppCG"), &MenuPopup::Supplement);
    Bind(QStringLiteral("StandCG"), &MenuPopup::Standup);
    Bind(QStringLiteral("ReserveGo"), &MenuPopup::OnReserve);
    Bind(QStringLiteral("HangGo"), &MenuPopup::OnHang);
    Bind(QStringLiteral("ExchangeGo"), &MenuPopup::ExchangeMoney);
    Bind(QStringLiteral("RebuyAddonGo"), &MenuPopup::OnRebuyAddon);
    Bind(QStringLiteral("OptionGo"), &MenuPopup::Option);
    Bind(QStringLiteral("TipsGo"), &MenuPopup::Tips);
    Bind(QStringLiteral("ExitGo"), &MenuPopup::Exit);
    Bind(QStringLiteral("CloseButton"), &MenuPopup::Close);
}

MenuPopup::~MenuPopup() = default;

// Looks the element up by its name in the template rather than through a bound member, which is
// how ExitGo and CloseButton get a handler without having one. `name` has to match the template.
void MenuPopup::Bind(const QString& name, void (MenuPopup::*handler)()) {
    const Button button(Root().Find(name).Item());
    taps_.push_back(button.OnClick([this, handler] { (this->*handler)(); }));
}

PoolTemplate MenuPopup::Template() {
    return {PoolName, [](QObject* owner) { return std::make_unique<MenuPopup>(owner); }};
}

MenuPopup* MenuPopup::Spawn() {
    // Does not call Show on the popup; that is left to the caller, through Popup().
    return PoolMan::Spawn<MenuPopup>(Template(), G::DialogCvs());
}

void MenuPopup::OnSpawn() {
    const GameData& data = GameData::Shared();
    const bool match = data.IsMatch();
    for (const View& go : SNGHideGos)
        go.SetActive(!match);
    // These two are dimmed but not disabled: a tap still arrives, and Standup and Supplement test
    // the same flags again and return with the menu left open.
    StandCG.SetAlpha(data.MyCmd.Unseat ? 1 : disabled);
    SuppCG.SetAlpha(data.MyCmd.Takecoin ? 1 : disabled);
    ExchangeGo.SetActive(data.Bankroll.Value() > 0 && data.OffScore);
    const bool seated = data.MySeat() >= 0;
    HangGo.SetActive(seated);
    ReserveGo.SetActive(seated && !match);
    ShareGo.Hide();
    // Without an installed settings page the entry would have nothing to open.
    OptionGo.SetActive(bool(TablePlugins::Installed().Settings));
    SetUpRebuyAddon();
    disposables += GameData::Shared().SelfState.Subscribe([this](PlayerState s) { ApplyPlayerState(s); });
    // Its entries were set for the seat: once the server stands us up (time-outs, the owner) they no longer hold.
    disposables += RxSubjects::Shared().UnSeat.Subscribe([this](const RxData& e) {
        // The event carries the uid of whoever stood up, so another player leaving their seat does
        // not close this menu.
        if (GameData::Shared().IsMe(String(e.Data, u"uid")))
            Close();
    });
}

// Dims the entry and also disables its button, so that no tap reaches the handler.
void MenuPopup::SetUsable(const View& entry, bool usable) {
    entry.SetAlpha(usable ? 1 : disabled);
    Button(entry.Item()).SetInteractable(usable);
}

// A state the player is already in cannot be asked for again: Reserve disables keeping the seat
// but still allows sitting out, and Hanging does the reverse. Waiting and Auditing disable both.
void MenuPopup::ApplyPlayerState(PlayerState state) {
    bool hang = true;
    bool reserve = true;
    switch (state) {
    case PlayerState::Waiting:
    case PlayerState::Auditing:
        hang = reserve = false;
        break;
    case PlayerState::Reserve:
        reserve = false;
        break;
    case PlayerState::Hanging:
        hang = false;
        break;
    case PlayerState::Normal:
        break;
    }
    SetUsable(HangGo, hang);
    SetUsable(ReserveGo, reserve);
}

void MenuPopup::SetUpRebuyAddon() {
    const GameData& data = GameData::Shared();
    const MatchData& match = data.MatchData;
    const std::shared_ptr<Player> me = data.GetMyPlayer();
    const bool shown = data.Type.Value() == GameType::MTT && match.CanBuyLv(data.BlindLv) && me->IsValid() &&
                       data.TableNumber.Value() != 0 && bool(TablePlugins::Installed().OpenRebuyOrAddon);
    RebuyAddonGo.SetActive(shown);
    if (!shown)
        return;
    rebuyUsable_ = true;
    // Rebuy is tested before add-on, so a level that allows both is offered as a rebuy.
    // OnRebuyAddon relies on the same precedence.
    if (match.CanRebuyLv(data.BlindLv)) {
        RebuyOrAddonText.SetText(QStringLiteral("重购"));
        // The limit is inclusive: with a BankrollNum of 1000, a player whose Bankroll is 1000 may
        // rebuy and one with 1001 sees the entry dimmed.
        rebuyUsable_ = me->CanRebuy() && match.BankrollNum >= me->Bankroll.Value();
    } else if (match.CanAddonLv(data.BlindLv)) {
        RebuyOrAddonText.SetText(QStringLiteral("增购"));
        rebuyUsable_ = me->CanAddon();
    }
    SetUsable(RebuyAddonGo, rebuyUsable_);
}

bool MenuPopup::WouldFold() {
    const std::shared_ptr<Player> me = GameData::Shared().GetMyPlayer();
    // With 0 chips this is false even while InGame, so standing up or leaving then goes ahead
    // without a question.
    return me->IsValid() && me->Chips > 0 && me->InGame;
}

void MenuPopup::Supplement() {
    if (!GameData::Shared().MyCmd.Takecoin)
        return;
    Close();
    // Only announces the request; the subscribers of TakeCoin take it from there.
    RxSubjects::Shared().TakeCoin.OnNext(RxData{});
}

void MenuPopup::Standup() {
    if (!GameData::Shared().MyCmd.Unseat)
        return;
    Close();
    if (WouldFold())
        PokerUI::Alert(
            StandFolds, [] { Send(QStringLiteral("unseat")); }, [] {});
    else
        Send(QStringLiteral("unseat"));
}

void MenuPopup::OnReserve() {
    Close();
    Send(QStringLiteral("reserveseat"), QJsonValue::Null, [](const QJsonObject& ret) {
        // 1 means the seat is kept only from the end of the running hand, so the player is told
        // why nothing changes yet.
        if (Int(ret, u"will_reserveseat") == 1)
            PokerUI::Toast(ReserveLater);
    });
}

void MenuPopup::OnHang() {
    Close();
    Send(QStringLiteral("hang"), QJsonValue::Undefined, [](const QJsonObject&) {
        // Looked up when the reply arrives, not when the call is sent, because the player may have
        // left the seat in between.
        const std::shared_ptr<Player> me = GameData::Shared().GetMyPlayer();
        if (me->IsValid())
            me->SetState(PlayerState::Hanging, 0);
    });
}

void MenuPopup::ExchangeMoney() {
    Close();
    PokerUI::Alert(
        CashOutAsk, [] { Send(QStringLiteral("offscore"), QJsonValue::Null); }, [] {});
}

void MenuPopup::OnRebuyAddon() {
    const GameData& data = GameData::Shared();
    // The blind level can move on while the menu is open, so it is tested again here;
    // `rebuyUsable_` still dates from the opening.
    if (!rebuyUsable_ || !data.MatchData.CanBuyLv(data.BlindLv))
        return;
    Close();
    // The level is known to allow buying at this point, so one that does not allow a rebuy means
    // an add-on, matching the entry's label.
    const bool addOn = !data.MatchData.CanRebuyLv(data.BlindLv);
    TablePlugins::Call(&TablePlugins::OpenRebuyOrAddon, "OpenRebuyOrAddon", addOn, false);
}

void MenuPopup::Option() {
    Close();
    if (const auto& page = TablePlugins::Installed().Settings)
        TablePlugins::OpenPage(page, "Settings");
}

void MenuPopup::Tips() {
    Close();
    RuleHelp::Open();
}

void MenuPopup::Exit() {
    Close();
    if (WouldFold())
        PokerUI::Alert(
            ExitFolds, [] { External::Instance().Exit(); }, [] {});
    else
        External::Instance().Exit();
}

void MenuPopup::Close() {
    popup_->Close();
}

} // namespace brivane
