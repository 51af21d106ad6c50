/*
 * Runs the insurance panel for the buyer and for those watching. Init loads an offer into the
 * lists, texts and countdown; from then on a changed selection passes through a short delay to new
 * odds, which reset the slider's range and the amounts shown. The buyer's actions go out as
 * messages that carry the full selection and premium, and a watcher's panel applies them in
 * OnSync. Every way out ends in Close, which clears the open_ flag that Buy, Exit, OnBTButton and
 * OnSync check first.
 */
#include "insurance/Insurance.h"

#include "cards/CardCodes.h"
#include "core/Log.h"
#include "core/Scheduler.h"
#include "insurance/AllInPlayer.h"
#include "net/Connect.h"
#include "net/bus/RxSubjects.h"
#include "state/GameData.h"
#include "state/MoreTimeModel.h"
#include "state/Player.h"
#include "ui/card/Card.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/Accessibility.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

using namespace brivane::CShapeExtensions;

namespace brivane {

using namespace ui;

namespace {

// Seven significant digits hide float noise and drop trailing zeros: 0.8f widened to double prints
// as "0.8", and 16.0 as "16".
QString FloatText(double value) {
    return QString::number(value, 'g', 7);
}

CButton MakeButton(const Button& button) {
    return CButton(button, Image(button.Find(QStringLiteral("Image")).Item()),
                   {Text(button.Find(QStringLiteral("Text")).Item())});
}

QJsonArray ToArray(const QList<int>& cards) {
    QJsonArray a;
    for (int c : cards)
        a.append(c);
    return a;
}

// Without a shared connection the call is dropped. Undefined args leave the "args" key out
// altogether, which is how Exit sends a bare "noinsurance".
void Send(const QString& f, const QJsonValue& args) {
    if (!Connect::HasShared())
        return;
    QJsonObject call{{"f", f}};
    if (!args.isUndefined())
        call.insert(QStringLiteral("args"), args);
    Connect::Shared().Emit(call);
}

} // namespace

Insurance::Insurance(QObject* owner) {
    Button buy, exit, equal, breakEven;
    View lose, tie;
    Load(Templates::ModuleUrl(QStringLiteral("insurance"), QStringLiteral("Insurance.qml")),
         NameTable(PoolName)
             .Add(QStringLiteral("Pot"), Pot)
             .Add(QStringLiteral("CountDown"), CountDown)
             .Add(QStringLiteral("AllinTitle"), AllinTitle)
             .Add(QStringLiteral("Odds"), Odds)
             .Add(QStringLiteral("SumInsured"), SumInsured)
             .Add(QStringLiteral("Compensate"), Compensate)
             .Add(QStringLiteral("BuyButtonNum"), BuyButtonNum)
             .Add(QStringLiteral("CardDesc"), CardDesc)
             .Add(QStringLiteral("AllinPlayersParent"), AllinPlayersParent)
             .Add(QStringLiteral("BuyerButtons"), BuyerButtons)
             .Add(QStringLiteral("WatcherText"), WatcherText)
             .Add(QStringLiteral("CASlider"), CASlider)
             .Add(QStringLiteral("BuyButton"), buy)
             .Add(QStringLiteral("ExitButton"), exit)
             .Add(QStringLiteral("EqualButton"), equal)
             .Add(QStringLiteral("BreakEventButton"), breakEven)
             .Add(QStringLiteral("BuyTime"), BuyTime)
             .Add(QStringLiteral("LoseOuts"), lose)
             .Add(QStringLiteral("TieOuts"), tie)
             .AddList(QStringLiteral("PublicCardContainers"), publicPlaces_, 5)
             .AddList(QStringLiteral("MyCardContainers"), myPlaces_, 4),
         nullptr, owner);
    BuyButton =
        VButton(buy, Image(buy.Find(QStringLiteral("Image")).Item()), {Text(buy.Find(QStringLiteral("Text")).Item())});
    BuyButton.NormalColor = Qt::white;
    ExitButton = MakeButton(exit);
    EqualButton = MakeButton(equal);
    BreakEventButton = MakeButton(breakEven);
    for (const View& place : publicPlaces_)
        PublicCardContainers.push_back(std::make_unique<CardContainer>(place));
    for (const View& place : myPlaces_)
        MyCardContainers.push_back(std::make_unique<CardContainer>(place));
    // Index 0 holds the losing outs and index 1 the tying ones; FillOuts fills them by the same
    // positions.
    insuranceOutsList[0] = std::make_unique<InsuranceOuts>(lose);
    insuranceOutsList[1] = std::make_unique<InsuranceOuts>(tie);
    CASlider.SetWholeNumbers(true);
    popup_ = std::make_unique<DOPopup>(*this);
    popup_->Animate = AnimType::Down2Up;
    popup_->fitsContent = true;

    // The controls are wired once; each handler checks who may use it.
    wiring_ += BuyButton.button.OnClick([this] { Buy(); });
    Accessibility::Set(ExitButton.button, QAccessible::Button, QStringLiteral("不买"));
    wiring_ += ExitButton.button.OnClick([this] { Exit(); });
    wiring_ += EqualButton.button.OnClick([this] { OnEPButtonClick(); });
    wiring_ += BreakEventButton.button.OnClick([this] { OnBEButtonClick(); });
    wiring_ += BuyTime.OnClick([this] { OnBTButton(); });
    wiring_ += CASlider.OnValueChanged([this](double v) { OnCASliderChange(v); });
    wiring_ += CASlider.OnPressedChanged([this](bool down) {
        if (!down)
            OnCASliderPointerUp();
    });
}

Insurance::~Insurance() = default;

PoolTemplate Insurance::Template() {
    return {PoolName, [](QObject* owner) { return std::make_unique<Insurance>(owner); }};
}

// The pool may give no panel, so the result can be null.
Insurance* Insurance::Open(const InsuranceOffer& offer) {
    auto* panel = PoolMan::Spawn<Insurance>(Template(), G::DialogCvs());
    if (panel)
        panel->Init(offer, offer.ForBuyer);
    return panel;
}

void Insurance::Init(const InsuranceOffer& offer, bool isBuyer) {
    popup_->Show();
    open_ = true;
    isBuyer_ = isBuyer;
    totalCount = offer.TotalCount();
    potValue = offer.Pot;
    cost = offer.Cost;
    // Copies totalCount, so it has to follow that assignment.
    offer_ = {offer.Scope, offer.Pot, totalCount, offer.AtFlop};
    mustBuy_ = offer.MustBuy;
    isFlop = offer.AtFlop;
    savedSliderValue = 0;
    FillOuts(offer);
    StartCountdown(offer.Time);
    ShowControls();
    // SelectedCount reads the two lists, so FillOuts must have run before this.
    oddsRatio.Set(OddsFor(SelectedCount()));
    Pot.SetText(QString::number(potValue));
    ShowTrailing(offer);
    ShowBoard();
    Subscribe();
    SetSlider(CASlider.Min());
    ShowBuyersHand(offer);
}

// The joined list, losing outs first, fixes the order in which SelectedOuts reports cards,
// whatever order they were picked in.
void Insurance::FillOuts(const InsuranceOffer& offer) {
    offered_ = offer.LoseOuts + offer.TieOuts;
    insuranceOutsList[0]->SetOuts(offer.LoseOuts, this);
    insuranceOutsList[1]->SetOuts(offer.TieOuts, this);
}

void Insurance::ShowControls() {
    BuyTime.SetActive(isBuyer_);
    // Hidden only from a buyer who must buy; a watcher can always leave.
    ExitButton.button.SetActive(!(isBuyer_ && mustBuy_));
    BuyerButtons.SetActive(isBuyer_);
    WatcherText.SetActive(!isBuyer_);
    CASlider.SetProperty("enabled", isBuyer_);
}

// The maximum starts from the offer's own win rate, so that may beat every row: 40 against
// trailing 25 and 35 gives 40, and no row is marked as leading. Without that rate it stays at -1
// and the rows hide their badges.
void Insurance::ShowTrailing(const InsuranceOffer& offer) {
    int maxPercent = -1;
    if (offer.WinRate) {
        maxPercent = *offer.WinRate;
        for (const InsuranceTrailing& t : offer.OutsCount)
            maxPercent = std::max(maxPercent, t.WinRate);
    }
    AllinTitle.SetText(QStringLiteral("落后玩家(%1)").arg(offer.OutsCount.size()));
    for (const InsuranceTrailing& t : offer.OutsCount) {
        auto* row = PoolMan::Spawn<AllInPlayer>(AllInPlayer::Template(), AllinPlayersParent);
        if (!row)
            continue;
        // Keeps the rows in the offer's order, whichever pooled row was handed out.
        row->Root().SetAsLastSibling();
        row->Root().SetProperty("x", 0); // the column lays out the rows' y only
        row->Init(t, maxPercent);
        // Kept so that OnDespawn can hand the rows back to the pool.
        rows_.push_back(row);
    }
}

// Board places beyond the cards dealt so far are turned back, which also clears what an earlier
// offer showed there.
void Insurance::ShowBoard() {
    const auto& board = GameData::Shared().PublicCards;
    for (std::size_t i = 0; i < PublicCardContainers.size(); ++i) {
        Card* card = PublicCardContainers[i]->CardInstance();
        if (i < board.Count())
            card->Show(board.At(i), false);
        else
            card->Turnback(true);
    }
}

void Insurance::ShowBuyersHand(const InsuranceOffer& offer) {
    const GameData& room = GameData::Shared();
    const QList<int> cards = room.FindPlayer(offer.Uid)->KnownCards();
    for (std::size_t i = 0; i < MyCardContainers.size(); ++i) {
        Card* card = MyCardContainers[i]->CardInstance();
        const bool shown = qsizetype(i) < cards.size();
        myPlaces_[i].SetActive(shown);
        if (shown)
            card->Show(cards[qsizetype(i)], false);
    }
    CardDesc.SetText(CardCodes::GetCardDesc(offer.MaxFiveRank, room.Type.Value()));
}

// These subscriptions are made anew at each Init, unlike the control handlers in wiring_, which
// last as long as the panel object.
void Insurance::Subscribe() {
    RxSubjects& bus = RxSubjects::Shared();
    disposables += oddsRatio.Subscribe([this](const float& odds) { OnOdds(odds); });
    disposables += bus.Moretime.Subscribe([this](const RxData& e) {
        const auto more = ToObject<MoreTimeModel>(e.Data);
        // Extra time for a betting round is not meant for this panel. For the rest, the total
        // replaces the time left instead of being added to it.
        if (!more.IsRound())
            StartCountdown(more.total);
    });
    disposables += bus.Look.Subscribe([this](const RxData&) { Close(); });
    disposables += bus.InsuranceSyncs.Subscribe([this](const InsuranceSync& s) { OnSync(s); });
}

// Both timers call back into this panel, so they stop before it waits in the pool. The rows go
// back and the lists are emptied, so the next Init starts without leftovers.
void Insurance::OnDespawn() {
    throttle.Dispose();
    countdown_.Dispose();
    for (AllInPlayer* row : rows_)
        PoolMan::Despawn(row);
    rows_.clear();
    for (auto& list : insuranceOutsList)
        list->Clear();
}

float Insurance::OddsFor(int count) const {
    return PremiumRules::Odds(count, GameData::Shared().Type.Value());
}

// Refreshes all that depends on the odds. The texts that follow the slider come last, in case the
// new range has moved its value.
void Insurance::OnOdds(float odds) {
    Odds.SetText(FloatText(odds));
    Compensate.SetText(QString::number(PremiumRules::Compensation(float(CASlider.Value()), odds)));
    BreakEventButton.Texts[0].SetText(QString::number(PremiumRules::BreakEven(cost, odds)));
    EqualButton.Texts[0].SetText(QString::number(PremiumRules::Equal(potValue, odds)));
    Accessibility::Set(BreakEventButton.button, QAccessible::Button,
                       QStringLiteral("保本 ") + BreakEventButton.Texts[0].PlainText());
    Accessibility::Set(EqualButton.button, QAccessible::Button,
                       QStringLiteral("等利 ") + EqualButton.Texts[0].PlainText());
    AdjustCASliderSetting();
    adjustCalcText();
}

void Insurance::AdjustCASliderSetting() {
    const GameType type = GameData::Shared().Type.Value();
    // With fewer than two entries in scope nothing can be insured: the buy and quick-amount
    // buttons are disabled and the range collapses to zero.
    if (offer_.scope.size() < 2) {
        BuyButton.setInteractable(false);
        EqualButton.setInteractable(false);
        BreakEventButton.setInteractable(false);
        bounds_ = {0, 0};
        CASlider.SetRange(0, 0);
        return;
    }
    bounds_ = PremiumRules::Bounds(offer_, SelectedCount(), type);
    const float odds = oddsRatio.Value();
    BuyButton.setInteractable(bounds_.CanBuy());
    CASlider.SetRange(bounds_.Min, bounds_.Max);
    // A quick amount is offered only if it fits under the upper bound: with a maximum of 100, an
    // amount of 120 disables its button and 100 does not.
    EqualButton.setInteractable(bounds_.Max >= PremiumRules::Equal(potValue, odds));
    BreakEventButton.setInteractable(bounds_.Max >= PremiumRules::BreakEven(cost, odds));
}

void Insurance::adjustCalcText() {
    const double v = CASlider.Value();
    SumInsured.SetText(FloatText(v));
    Compensate.SetText(QString::number(PremiumRules::Compensation(float(v), oddsRatio.Value())));
    BuyButtonNum.SetText(FloatText(v));
    Accessibility::Set(CASlider, QAccessible::Slider, QStringLiteral("保额 ") + SumInsured.PlainText());
    Accessibility::Set(BuyButton.button, QAccessible::Button, QStringLiteral("购买 ") + BuyButtonNum.PlainText());
}

// Moves the slider from code. It tells the watchers nothing; a caller that acts for the buyer
// follows it with SendSync.
void Insurance::SetSlider(double value) {
    CASlider.SetValue(value);
    adjustCalcText(); // a value the slider already had changes nothing, but the texts follow
}

void Insurance::OnCASliderChange(double) {
    adjustCalcText();
}

// Reporting on release sends one message for a whole drag, not one for each step of it.
void Insurance::OnCASliderPointerUp() {
    if (isBuyer_)
        SendSync(false, false);
}

void Insurance::OnBEButtonClick() {
    if (!isBuyer_)
        return;
    SetSlider(PremiumRules::BreakEven(cost, oddsRatio.Value()));
    SendSync(false, false);
}

void Insurance::OnEPButtonClick() {
    if (!isBuyer_)
        return;
    SetSlider(PremiumRules::Equal(potValue, oddsRatio.Value()));
    SendSync(false, false);
}

void Insurance::OnBTButton() {
    if (!open_ || !isBuyer_)
        return;
    Send(QStringLiteral("moretime"), QJsonObject{{"type", kMoreTimeType}});
    // Stays hidden until ShowControls runs for the next offer, so extra time is asked for once per
    // opening.
    BuyTime.Hide();
}

// Works back from the compensation shown to a premium at the current odds: 100 at odds of 8 gives
// 12.5, which becomes 12. The text must therefore be up to date before this is called.
void Insurance::SliderChangeByCompensate() {
    const float shown = Compensate.PlainText().toFloat();
    SetSlider(std::nearbyint(shown / oddsRatio.Value())); // rounding half to even
    // Sets the range and the buttons again for the current selection.
    AdjustCASliderSetting();
}

int Insurance::Premium() const {
    return int(std::lround(CASlider.Value()));
}

QList<int> Insurance::SelectedOuts() const {
    QList<int> selected;
    for (int card : offered_)
        if (insuranceOutsList[0]->SelectedOuts().contains(card) || insuranceOutsList[1]->SelectedOuts().contains(card))
            selected.append(card);
    return selected;
}

int Insurance::SelectedCount() const {
    return int(insuranceOutsList[0]->SelectedOuts().size() + insuranceOutsList[1]->SelectedOuts().size());
}

// Each change cancels the pending call and starts the wait again, so a burst is handled once,
// after its last change: changes at 0, 30 and 60 ms lead to one call at about 110 ms.
void Insurance::OnSelectedChange(const InsuranceOuts&) {
    throttle.Dispose();
    throttle = Scheduler::Shared().After(kThrottleMs, [this] { OnThrottled(); });
}

// The odds are set first because the range and the amounts depend on them. A watcher then takes
// the premium saved by OnSync and sends nothing; the buyer derives a premium and reports it with
// the selection.
void Insurance::OnThrottled() {
    oddsRatio.Set(OddsFor(SelectedCount()));
    if (!isBuyer_) {
        SetSlider(savedSliderValue);
        return;
    }
    SliderChangeByCompensate();
    SendSync(false, true);
}

// The purchase goes out before the closing sync. Close then clears open_, so a second press sends
// nothing.
void Insurance::Buy() {
    if (!open_ || !isBuyer_ || !BuyButton.interactable())
        return;
    Send(QStringLiteral("insurance"), QJsonObject{{"outs", ToArray(SelectedOuts())}, {"amount", Premium()}});
    SendSync(true, false);
    Close();
}

void Insurance::Exit() {
    if (!open_)
        return; // already closing: said once
    // A watcher only closes its own panel; declining and telling the others to close is up to the
    // buyer.
    if (isBuyer_) {
        Send(QStringLiteral("noinsurance"), QJsonValue(QJsonValue::Undefined));
        SendSync(true, false);
    }
    Close();
}

// Sends the complete state each time, so a watcher can follow from the latest message alone. Both
// flags travel as 0 or 1.
void Insurance::SendSync(bool close, bool selectedChange) const {
    Send(QStringLiteral("rsyncinsurance"), QJsonObject{{"selectedOuts", ToArray(SelectedOuts())},
                                                       {"CASlidernum", Premium()},
                                                       {"closeflag", close ? 1 : 0},
                                                       {"selectedChange", selectedChange ? 1 : 0}});
}

void Insurance::OnSync(const InsuranceSync& sync) {
    if (!open_ || isBuyer_)
        return; // the buyer's own state, relayed back, is already shown
    // On a watcher's side Exit sends nothing, so the buyer's close is not echoed.
    if (sync.CloseFlag) {
        Exit();
        return;
    }
    // Switch on in both lists first: the one-out rule must not undo the buyer's choice.
    for (bool on : {true, false})
        for (auto& list : insuranceOutsList)
            list->Follow(sync, on);
    // A plain slider move is applied at once. After a changed selection the value is only saved
    // here, as OnThrottled applies it once the odds for the new count are set.
    savedSliderValue = sync.CASlidernum;
    if (!sync.SelectedChange)
        SetSlider(savedSliderValue);
}

// Replaces any running countdown, so two never tick together. Zero or fewer seconds show "0s" and
// close the panel on the first tick.
void Insurance::StartCountdown(int seconds) {
    msLeft_ = seconds * 1000;
    countdown_.Dispose();
    CountDown.SetText(QString::number(std::max(0, seconds)) + QStringLiteral("s"));
    countdown_ = Scheduler::Shared().Every(kTickMs, [this] { Tick(); });
}

void Insurance::Tick() {
    if (msLeft_ > 0) {
        msLeft_ -= kTickMs;
        // Whole seconds are cut off, not rounded: from 5000 ms the first tick leaves 4900 and
        // shows "4s", and "0s" stands for the last 900 ms.
        CountDown.SetText(QString::number(std::max(0, msLeft_ / 1000)) + QStringLiteral("s"));
    }
    // Running out of time closes the panel without sending a decline or a sync.
    if (msLeft_ <= 0)
        Close();
}

// Clearing open_ first makes later presses and syncs do nothing while the popup closes. Stopping
// the timers keeps a delayed selection report or another tick from firing after this.
void Insurance::Close() {
    open_ = false;
    throttle.Dispose();
    countdown_.Dispose();
    popup_->Close();
}

} // namespace brivane
