/*
 * Runs the local player's action panel: a turn's data becomes an offer, the offer decides which
 * buttons show, and fold, check, call, raise and all-in are sent through OPS. StartWithCmds has to
 * run for every turn, since the handlers read the offer it stores. A raise can come from a
 * shortcut, the slider or the keypad; the last two take over the raise area while open and give it
 * back through hideRaiseSlider and setAccurateBtns. Keys that stand for a button do what a tap on
 * it does, and only while it could take one.
 */
#include "betting/OP.h"

#include "ui/toolkit/Accessibility.h"

#include "betting/AccurateRaise.h"
#include "betting/BettingTemplate.h"
#include "betting/CurrentTurn.h"
#include "betting/PanelLayout.h"
#include "betting/RaiseRules.h"
#include "betting/RaiseShortcuts.h"
#include "core/CShapeExtensions.h"
#include "core/Format.h"
#include "core/Scheduler.h"
#include "host/Commander.h"
#include "net/Connect.h"
#include "state/GameData.h"
#include "state/GameSetting.h"
#include "state/MoreTimeModel.h"
#include "ui/dialogs/ModalHelper.h"
#include "ui/dialogs/PokerUI.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/G.h"
#include "ui/widgets/CircleMask.h"

#include <QKeyEvent>
#include <QQuickWindow>

#include <cmath>

using namespace brivane::CShapeExtensions;

namespace brivane {

using namespace ui;

namespace {
const QString kFoldQuestion = QStringLiteral("当前可以看牌，您确定要弃牌？");
} // namespace

OP::OP(QObject* owner) {
    NameTable names(QStringLiteral("OP"));
    names.Add(QStringLiteral("FoldGo"), foldGo_)
        .Add(QStringLiteral("FoldGo/CD"), cd_)
        .Add(QStringLiteral("CheckGo"), checkGo_)
        .Add(QStringLiteral("CallGo"), callGo_)
        .Add(QStringLiteral("CallNumber"), callNumber_)
        .Add(QStringLiteral("CallText"), callText_)
        .Add(QStringLiteral("RaiseGo"), raiseGo_)
        .Add(QStringLiteral("AllinGo"), allinGo_)
        .Add(QStringLiteral("Shortcuts"), shortcutRow_)
        .AddList(QStringLiteral("Shortcuts/Shortcut"), shortcuts_, 4)
        .AddList(QStringLiteral("Shortcuts/Text"), shortcutTexts_, 4)
        .AddList(QStringLiteral("Shortcuts/Number"), shortcutNumbers_, 4)
        .Add(QStringLiteral("AccurateBtn"), accurateBtn_)
        .Add(QStringLiteral("AccurateBtn/Text"), accurateText_)
        .Add(QStringLiteral("AccurateYes"), accurateYes_)
        .Add(QStringLiteral("AccurateCacel"), accurateCacel_)
        .Add(QStringLiteral("BuyTurnTime"), buyTurnTime_)
        .Add(QStringLiteral("BuyTimeCost"), buyTimeCost_)
        .Add(QStringLiteral("SlidArea"), slidArea_)
        .Add(QStringLiteral("Slid"), slid_)
        .Add(QStringLiteral("RaiseNumber"), raiseNumber_)
        .Add(QStringLiteral("MaxText"), maxText_)
        .Add(QStringLiteral("Allin"), allinMark_)
        .Add(QStringLiteral("RoundTipsGo"), roundTipsGo_)
        .Add(QStringLiteral("TipsText"), tipsText_)
        .Add(QStringLiteral("SliderOK"), sliderOK_);
    Load(BettingTemplate::Url(QStringLiteral("OP.qml")), names, nullptr, owner);
    // One colour entry per shortcut, with an empty Text where the template has no label or number,
    // because addProperty and disableBtn index this list by button without a check.
    for (std::size_t i = 0; i < shortcuts_.size(); ++i)
        shortcutColors_.emplace_back(shortcuts_[i], i < shortcutNumbers_.size() ? shortcutNumbers_[i] : Text(),
                                     i < shortcutTexts_.size() ? shortcutTexts_[i] : Text());
    accurateColor_ = OPColor(accurateBtn_, Text(), accurateText_);
    circleMask_ = std::make_unique<CircleMask>(cd_);
    // Comes after Load and accurateColor_, because attaching a keypad at once runs
    // setAccurateBtns, which touches the raise area's buttons and that colour.
    SetKeypad(std::make_unique<AccurateRaise>(Root()));
    Wire();
}

OP::~OP() {
    // The modal's close callback captures this, so the modal must not outlive the panel.
    hideModal();
}

void OP::Wire() {
    wiring_ += foldGo_.OnClick([this] { OnFoldClick(); });
    wiring_ += checkGo_.OnClick([] { OPS::Check(); });
    wiring_ += callGo_.OnClick([] { OPS::Call(); });
    wiring_ += raiseGo_.OnClick([this] { OnRaiseClick(); });
    wiring_ += allinGo_.OnClick([this] { OnAllinClick(); });
    wiring_ += sliderOK_.OnClick([this] { OnSliderOK(); });
    wiring_ += accurateBtn_.OnClick([this] { OnAccurate(); });
    wiring_ += accurateYes_.OnClick([this] { OnAccurateYes(); });
    wiring_ += accurateCacel_.OnClick([this] { OnAccurateCancel(); });
    wiring_ += buyTurnTime_.OnClick([this] { OnClickBuyTime(); });
}

PoolTemplate OP::Template() {
    return {PoolName, [](QObject* owner) { return std::make_unique<OP>(owner); }};
}

// The pool keeps the one panel: taking it again brings back the same instance.
OP* OP::Spawn() {
    // A panel that is already out is returned as it stands, without going through the pool again.
    OP* panel = Instance();
    return panel && panel->IsSpawned() ? panel : PoolMan::Spawn<OP>(Template(), G::UICvs());
}

void OP::Despawn() {
    if (OP* panel = Instance())
        PoolMan::Despawn(panel);
}

OP* OP::Instance() {
    return PoolMan::FirstInstance<OP>(PoolName);
}

void OP::OnSpawn() {
    Root().SetAnchoredPosition(Position);
    // A panel brought back after a failed send resumes its ring where the turn stands.
    if (turnEndsMs_ >= 0) {
        // The end is stored as an absolute time, so the remainder is right however long the panel
        // was away: an end at 30000 ms seen at 22500 ms leaves 7.5 seconds.
        const double left = double(turnEndsMs_ - Scheduler::Shared().NowMs()) / 1000.0;
        if (left > 0)
            circleMask_->Enable(left, true);
    }
}

void OP::OnDespawn() {
    // Takes down the dimming layer and the slider's listeners, so that neither stays behind while
    // the panel is in the pool.
    hideRaiseSlider();
}

void OP::StartWithCmds(const QJsonObject& data, int left, int buyTimeCost) {
    setBuyCost(buyTimeCost);
    offer_ = TurnOffer::FromTurn(data);
    // These two resets come before the layout is applied: both show the raise button whatever the
    // offer says, and the first also hides all-in, so running them later would overwrite what the
    // layout chose.
    setAccurateBtns(AccurateType::Default);
    hideRaiseSlider();

    const PanelLayout layout = PanelLayout::For(offer_);
    const auto apply = [this](const Button& button, ButtonState state) {
        if (state.Shown)
            toggleEnable(button, state.Enabled);
        else
            button.Hide();
    };
    apply(checkGo_, layout.Check);
    apply(callGo_, layout.Call);
    callNumber_.SetText(layout.CallNumber);
    StartCountdown(left);
    apply(raiseGo_, layout.Raise);
    apply(allinGo_, layout.Allin);
    // The reset above re-enabled the precise-raise button, so a turn without a raise range has to
    // disable it again here, together with the shortcuts.
    if (offer_.CanRaise())
        setRaiseButtons(offer_.Call);
    else
        disableAllBtns();
    // Reads the call amount and the time price back from their texts, so it has to follow the
    // lines that set them.
    NameButtons();
    AlertTurn();
}

void OP::AlertTurn() const {
    if (GameSetting::turnAlertClose())
        return;
    if (Commander::HasShared())
        Commander::Shared().TurnAlert();
    // A window behind others asks the window system to draw the eye (the taskbar entry
    // flashes) until the user comes to it.
    QQuickWindow* window = Root().Item() ? Root().Item()->window() : nullptr;
    if (window && !window->isActive())
        window->alert(0);
}

QString OP::TurnAnnouncement() const {
    QString text = QStringLiteral("轮到你了");
    if (offer_.CanCheck)
        text += QStringLiteral("，可以看牌");
    else if (offer_.HasCall())
        text += QStringLiteral("，跟注 ") + _::Num2CnDigit(offer_.Call);
    return text;
}

void OP::NameButtons() {
    using ui::Accessibility;
    Accessibility::Set(foldGo_, QAccessible::Button, QStringLiteral("弃牌"));
    Accessibility::Set(checkGo_, QAccessible::Button, QStringLiteral("看牌"));
    Accessibility::Set(callGo_, QAccessible::Button, QStringLiteral("跟注 ") + callNumber_.PlainText());
    Accessibility::Set(raiseGo_, QAccessible::Button, QStringLiteral("加注"));
    Accessibility::Set(allinGo_, QAccessible::Button, QStringLiteral("全下"));
    Accessibility::Set(accurateBtn_, QAccessible::Button, QStringLiteral("精确加注"));
    Accessibility::Set(buyTurnTime_, QAccessible::Button, QStringLiteral("加时 ") + buyTimeCost_.PlainText());
    NameSlider();
}

// Run again on every slider readout, because both names contain the current amount.
void OP::NameSlider() {
    using ui::Accessibility;
    const QString amount = raiseNumber_.PlainText();
    Accessibility::Set(slid_, QAccessible::Slider, QStringLiteral("加注额 ") + amount);
    Accessibility::Set(sliderOK_, QAccessible::Button, QStringLiteral("确定加注 ") + amount);
}

void OP::setRaiseButtons(int call) {
    const GameData& room = GameData::Shared();
    const QList<int>& stored = room.OpRBtnsTypes.Value();
    // The room's own list of shortcut types wins; the saved settings fill in only when that list
    // is empty.
    const QList<int> types = stored.isEmpty() ? GameSetting::GetAllOpBtnsType() : stored;
    QList<int> values;
    QStringList names;
    RaiseShortcuts::SetValuesAndNames(call, room.Pot.Value(), room.BB, types, offer_.Range, values, names);
    // Without this, a shortcut would keep last turn's handler beside the new one, and one tap
    // would send two raises.
    shortcutClicks_.Clear();
    // Sized to the buttons first, because addProperty writes its amount by index.
    shortcutValues_.assign(shortcuts_.size(), 0);
    for (std::size_t i = 0; i < shortcuts_.size() && i < std::size_t(values.size()); ++i)
        addProperty(i, names[qsizetype(i)], values[qsizetype(i)]);
}

void OP::addProperty(std::size_t button, const QString& label, int value) {
    if (button < shortcutTexts_.size())
        shortcutTexts_[button].SetText(label);
    if (button < shortcutNumbers_.size())
        shortcutNumbers_[button].SetText(_::Num2CnDigit(value));
    shortcutValues_[button] = value;
    // The largest-raise shortcut raises by that amount too: it is a raise, not an all-in.
    shortcutClicks_ += shortcuts_[button].OnClick([value] { OPS::raise(value); });
    // A label may contain a line break for the button's face; the spoken name drops it.
    ui::Accessibility::Set(shortcuts_[button], QAccessible::Button,
                           QString(label).replace(QLatin1Char('\n'), QString()) + QLatin1Char(' ') +
                               _::Num2CnDigit(value));
    // The press is already attached at this point, so for an amount out of range the
    // non-interactable state is what stops both taps and keys.
    if (!RaiseShortcuts::Usable(value, offer_.Range)) {
        disableBtn(button);
        return;
    }
    shortcutColors_[button].SetColorEnabled(true);
    shortcuts_[button].SetInteractable(true);
}

void OP::disableBtn(std::size_t button) {
    shortcuts_[button].SetInteractable(false);
    shortcutColors_[button].SetColorEnabled(false);
}

void OP::Reset(int left) {
    StartCountdown(left);
}

void OP::StartCountdown(double left) {
    turnEndsMs_ = Scheduler::Shared().NowMs() + std::int64_t(std::llround(left * 1000));
    circleMask_->Enable(left, true);
}

void OP::SetKeypad(std::unique_ptr<AccurateKeypad> keypad) {
    keypad_ = std::move(keypad);
    // Applies the current state again so that the precise-raise button follows the new keypad; a
    // null keypad disables it.
    setAccurateBtns(accurateType_);
}

void OP::toggleEnable(const Button& button, bool enable) const {
    button.Show();
    button.SetInteractable(enable);
    button.SetAlpha(enable ? 1.0 : disableAlpha);
}

void OP::setBuyCost(int cost) {
    // The button shows only for a price the player can pay: with 100 coins a price of 100 keeps it
    // and 101 hides it. A negative price hides it too.
    const bool affordable = cost >= 0 && GameData::Shared().Coins >= cost;
    buyTurnTime_.SetActive(affordable);
    buyTimeCost_.SetText(_::Coin2Diamond(cost));
}

void OP::disableAllBtns() {
    for (std::size_t i = 0; i < shortcuts_.size(); ++i)
        disableBtn(i);
    accurateColor_.SetColorEnabled(false);
    accurateBtn_.SetInteractable(false);
}

void OP::setAccurateBtns(AccurateType type) {
    accurateType_ = type;
    accurateColor_.SetColorEnabled(HasKeypad());
    accurateBtn_.SetInteractable(HasKeypad());
    // All four are hidden before the switch shows one, so no earlier state can leave a second
    // button visible.
    raiseGo_.Hide();
    allinGo_.Hide();
    accurateCacel_.Hide();
    accurateYes_.Hide();
    switch (type) {
    case AccurateType::Cancel:
        accurateCacel_.Show();
        break;
    case AccurateType::Yes:
        accurateYes_.Show();
        break;
    case AccurateType::Allin:
        allinGo_.Show();
        break;
    case AccurateType::Default:
        raiseGo_.Show();
        // The keypad's own close callback also leads here. That does not loop, because Hide closes
        // without calling back.
        if (keypad_)
            keypad_->Hide();
        // While the slider is open the row stays hidden; hideRaiseSlider brings it back.
        shortcutRow_.SetActive(!SliderOpen());
        break;
    }
}

void OP::setToggle(bool on) {
    shortcutRow_.SetActive(on);
    raiseGo_.SetActive(on);
}

void OP::hideModal() {
    if (!modal_)
        return;
    // Cleared before the despawn, so a close callback arriving during it would find no modal and
    // stop at the test above.
    ModalHelper* modal = std::exchange(modal_, nullptr);
    modal->Despawn();
}

// Undoes what OnRaiseClick set up. It also runs when no slider is open, on a new turn and when the
// panel leaves.
void OP::hideRaiseSlider() {
    hideModal();
    slidDisposables_.Clear();
    slidArea_.Hide();
    accurateBtn_.Show();
    setToggle(true);
}

void OP::OnRaiseClick() {
    if (!offer_.CanRaise())
        return;
    // Drops listeners from an earlier opening, which would otherwise run beside the ones added
    // below.
    slidDisposables_.Clear();
    slidArea_.Show();
    slid_.SetWholeNumbers(true);
    // The range goes in before the value, so that the smallest raise is set against this turn's
    // limits and not the previous ones.
    slid_.SetRange(offer_.MinRaise(), offer_.MaxRaise());
    slid_.SetValue(offer_.MinRaise());
    maxText_.SetText(_::Num2CnDigit(offer_.MaxRaise()));
    roundTipsGo_.Hide();
    accurateBtn_.Hide();
    fingerDown_ = false;

    // The listeners are attached only after the starting value is set, so the first readout is
    // drawn by hand.
    ShowSliderReadout(int(std::lround(slid_.Value())));
    slidDisposables_ += slid_.OnValueChanged([this](double v) { ShowSliderReadout(int(std::lround(v))); });
    // Turns the handle's position into an offset from the slider's centre: 0.75 on a slider 400
    // wide gives 0.25 * 400 = 100.
    slidDisposables_ +=
        slid_.OnPressedChanged([this](bool down) { OnSliderFinger(down, (slid_.Position() - 0.5) * slid_.Width()); });
    // The bubble follows the handle only while a finger holds it; other value changes update the
    // numbers alone.
    slidDisposables_ += slid_.OnMoved([this] {
        if (fingerDown_)
            OnSliderFinger(true, (slid_.Position() - 0.5) * slid_.Width());
    });

    modal_ = ModalHelper::Create();
    if (modal_) {
        modal_->Show(Root().Parent(), [this] { hideRaiseSlider(); });
        // The dimming layer has the same parent, so the panel is moved above it; otherwise the
        // layer would cover the slider and take its taps.
        Root().SetAsLastSibling();
    }
    setToggle(false);
}

void OP::ShowSliderReadout(int value) {
    const RaiseRules::SliderReadout r = RaiseRules::Readout(value, offer_, fingerDown_);
    allinMark_.SetActive(r.AllinMark);
    roundTipsGo_.SetActive(r.Bubble);
    raiseNumber_.SetText(r.Text);
    tipsText_.SetText(r.Text);
    NameSlider();
}

void OP::OnSliderFinger(bool down, double localX) {
    fingerDown_ = down;
    if (down) {
        // Only x follows the finger; the bubble keeps its height from the template.
        const QPointF at = roundTipsGo_.AnchoredPosition();
        roundTipsGo_.SetAnchoredPosition({RaiseRules::BubbleX(localX), at.y()});
    }
    ShowSliderReadout(int(std::lround(slid_.Value())));
}

void OP::OnSliderOK() {
    const int v = int(std::lround(slid_.Value()));
    // An amount that counts as all-in is sent as "all_in" and not as a raise of that number,
    // unlike on the shortcuts, which send a raise for any amount.
    if (RaiseRules::IsAllin(v, offer_))
        OPS::AllIn();
    else
        OPS::raise(v);
}

void OP::OnAccurate() {
    if (!keypad_ || !offer_.CanRaise())
        return;
    keypad_->Show(
        offer_.Range,
        [this](int num) {
            // Stored for every amount reported, usable or not. What guards the send is that the
            // confirm button appears only when ForTyped answers Yes.
            accurateValue_ = num;
            setAccurateBtns(RaiseRules::ForTyped(num, offer_));
        },
        [this] { setAccurateBtns(AccurateType::Default); });
    // The keypad takes the shortcut row's band.
    shortcutRow_.Hide();
    // Nothing has been typed yet, so the area starts with cancel alone. Leaving Default is also
    // what makes OnKey send digits to the keypad.
    setAccurateBtns(AccurateType::Cancel);
}

void OP::OnAccurateYes() {
    OPS::raise(accurateValue_);
}

void OP::OnAccurateCancel() {
    setAccurateBtns(AccurateType::Default);
}

void OP::OnAllinClick() {
    OPS::AllIn();
}

void OP::OnFoldClick() {
    // Folding gives up a hand that could go on for free, so it is asked about first; the empty
    // second handler leaves the turn as it was.
    if (offer_.CanCheck)
        PokerUI::Alert(
            kFoldQuestion, [] { OPS::Fold(); }, [] {});
    else
        OPS::Fold();
}

void OP::OnClickBuyTime() {
    if (!Connect::HasShared())
        return;
    // The answer may arrive after the panel is destroyed, so the handler tests this watch before
    // it touches this.
    const LifeToken::Watch alive = life_.Observe();
    // Only the new price is taken from the answer here; the ring is restarted separately, through
    // Reset. The empty error handler leaves the price as it was when the call fails.
    Connect::Shared().Emit(QJsonObject{{"f", "moretime"}, {"args", QJsonObject{{"type", MoreTimeModel::RoundType}}}},
                           Connect::RetHandler([this, alive](const QJsonObject& ret) {
                               // The price is applied whatever the answer's error code.
                               if (!alive.expired())
                                   setBuyCost(Int(ret, u"show_moretime"));
                           }),
                           Connect::ErrorHandler{}, OPS::TimeoutSeconds);
}

namespace {

bool Pressable(const Button& button) {
    return button.ActiveInHierarchy() && button.Interactable();
}

/// Runs `press` when `button` could take a tap now.
bool PressIf(const Button& button, const std::function<void()>& press) {
    if (!Pressable(button))
        return false;
    press();
    return true;
}

// The dialog's backdrop takes every tap, so no other key reaches the panel behind it.
bool AnswerDialog(AlertDialog& dialog, int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        dialog.Confirm();
    else if (key == Qt::Key_Escape)
        dialog.Dismiss();
    return true;
}

} // namespace

bool OP::OnKey(int key) {
    // An open dialog is asked before anything else, so a key meant for the fold question cannot
    // also act on the panel.
    if (AlertDialog* dialog = PokerUI::dialogAlert())
        return AnswerDialog(*dialog, key);
    const bool typing = keypad_ && accurateType_ != AccurateType::Default;
    // Tested before the switch because 1 to 4 are also the shortcut keys; while the keypad is open
    // they have to be digits. Key codes run in sequence, so Key_7 - Key_0 is 7.
    if (typing && key >= Qt::Key_0 && key <= Qt::Key_9) {
        keypad_->OnClick(key - Qt::Key_0);
        return true;
    }
    if (typing && key == Qt::Key_Backspace) {
        keypad_->OnDelete();
        return true;
    }
    switch (key) {
    case Qt::Key_F:
        return PressIf(foldGo_, [this] { OnFoldClick(); });
    case Qt::Key_C:
        // Call is tried only when check cannot be pressed, so C does not pay for a turn that can
        // be checked.
        return PressIf(checkGo_, [] { OPS::Check(); }) || PressIf(callGo_, [] { OPS::Call(); });
    case Qt::Key_R:
        return !SliderOpen() && PressIf(raiseGo_, [this] { OnRaiseClick(); });
    case Qt::Key_A:
        // The button is up when the layout offers all-in, or when the typed amount has reached the
        // maximum.
        if (PressIf(allinGo_, [this] { OnAllinClick(); }))
            return true;
        // All-in inside the raise range: the slider at its top, to be confirmed with Enter.
        if (!offer_.CanAllin || !offer_.CanRaise() || (!SliderOpen() && !PressIf(raiseGo_, [this] { OnRaiseClick(); })))
            return false;
        // The slider was open already or has just been opened by the condition above. This only
        // moves it; OnSliderOK later chooses between all-in and a raise.
        slid_.SetValue(offer_.MaxRaise());
        return true;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4: {
        const std::size_t i = std::size_t(key - Qt::Key_1);
        // The row is hidden while the slider or the keypad is open, and its keys go dead with it.
        if (i >= shortcuts_.size() || i >= shortcutValues_.size() || !shortcutRow_.ActiveSelf())
            return false;
        const int value = shortcutValues_[i];
        return PressIf(shortcuts_[i], [value] { OPS::raise(value); });
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (SliderOpen())
            return PressIf(sliderOK_, [this] { OnSliderOK(); });
        // A typed maximum replaces the confirm button with all-in, so Enter accepts that too. The
        // typing test keeps Enter from going all-in on the plain panel.
        return PressIf(accurateYes_, [this] { OnAccurateYes(); }) ||
               (typing && PressIf(allinGo_, [this] { OnAllinClick(); }));
    case Qt::Key_Escape:
        // Escape closes the slider first, then the keypad; with neither open the key is reported
        // as not taken.
        if (SliderOpen()) {
            hideRaiseSlider();
            return true;
        }
        if (!typing)
            return false;
        OnAccurateCancel();
        return true;
    default:
        return false;
    }
}

} // namespace brivane
