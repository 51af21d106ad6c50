/*
 * Lets the room's owner edit its settings and sends the edits in one "modify" call. Init puts the
 * controls on the values in GameData; from then on a change handler updates its label and hands
 * the value to Note, which records a difference in `dict`, the arguments of the call, and in
 * `isChanged`, then refreshes the save button. The ante and turn-time sliders hold an index into a
 * list of choices, so the ante list has to be built before the slider's position means anything.
 */
#include "room/OwnerPanel.h"

#include "core/Format.h"
#include "core/Log.h"
#include "net/Connect.h"
#include "room/OwnerSettings.h"
#include "state/GameData.h"
#include "ui/dialogs/PokerUI.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"

#include <QJsonArray>
#include <QQuickItem>

#include <algorithm>
#include <cmath>

namespace brivane {

using namespace ui;

namespace {

// Takes the nearest stop: a slider resting at 2.9999 gives 3, where a plain cast would give 2.
int Step(const Slider& slider) {
    return int(std::lround(slider.Value()));
}

} // namespace

OwnerPanel::OwnerPanel(QObject* owner) {
    Load(Templates::ModuleUrl(QStringLiteral("room"), QStringLiteral("OwnerPanel.qml")),
         NameTable(QStringLiteral("OwnerPanel"))
             .Add(QStringLiteral("MultipleSlider"), MultipleSlider)
             .Add(QStringLiteral("ExtendTimeSlider"), ExtendTimeSlider)
             .Add(QStringLiteral("AnteSlider"), AnteSlider)
             .Add(QStringLiteral("Turn_countdownSlider"), Turn_countdownSlider)
             .Add(QStringLiteral("Need_auditToggle"), Need_auditToggle)
             .Add(QStringLiteral("StraddleToggle"), StraddleToggle)
             .Add(QStringLiteral("OffScoreToggle"), OffScoreToggle)
             .Add(QStringLiteral("Need_enterAuditToggle"), Need_enterAuditToggle)
             .Add(QStringLiteral("SaveButton"), SaveButton)
             .Add(QStringLiteral("CloseButton"), CloseButton)
             .Add(QStringLiteral("MSliderNum1"), MSliderNum1)
             .Add(QStringLiteral("MSliderNum2"), MSliderNum2)
             .Add(QStringLiteral("ETSliderNum"), ETSliderNum)
             .Add(QStringLiteral("ASliderNum"), ASliderNum)
             .Add(QStringLiteral("T_cNum"), T_cNum)
             .Add(QStringLiteral("MyCoins"), MyCoins)
             .Add(QStringLiteral("CostCoins"), CostCoins)
             .Add(QStringLiteral("AnteSuperscript"), AnteSuperscript),
         nullptr, owner);
    popup_ = std::make_unique<DOPopup>(*this);
    popup_->Animate = AnimType::Down2Up;
    // The new value is not passed on: the handlers read the control themselves, which lets Init
    // call them without arguments.
    const auto onSlide = [this](const Slider& slider, void (OwnerPanel::*handler)()) {
        bindings_ += slider.OnValueChanged([this, handler](double) { (this->*handler)(); });
    };
    bindings_ += MultipleSlider.OnValuesChanged([this](double, double) { MultipeSliderChanged(); });
    onSlide(ExtendTimeSlider, &OwnerPanel::ETSliderChanged);
    onSlide(AnteSlider, &OwnerPanel::AnteSliderChanged);
    onSlide(Turn_countdownSlider, &OwnerPanel::Turn_countdownSliderChanged);
    const auto onSwitch = [this](const Toggle& toggle, void (OwnerPanel::*handler)()) {
        bindings_ += toggle.OnValueChanged([this, handler](bool) { (this->*handler)(); });
    };
    onSwitch(Need_auditToggle, &OwnerPanel::Need_auditToggleChanged);
    onSwitch(StraddleToggle, &OwnerPanel::StraddleToggleChanged);
    onSwitch(OffScoreToggle, &OwnerPanel::OffScoreToggleChanged);
    onSwitch(Need_enterAuditToggle, &OwnerPanel::Need_enterAuditToggleChanged);
    bindings_ += SaveButton.OnClick([this] { SendRequest(); });
    bindings_ += CloseButton.OnClick([this] { popup_->Close(); });
}

OwnerPanel::~OwnerPanel() {
    // Drops the handlers, which capture `this`, while the controls and the popup still exist.
    bindings_.Clear();
}

PoolTemplate OwnerPanel::Template() {
    return {PoolName, [](QObject* owner) { return std::make_unique<OwnerPanel>(owner); }};
}

OwnerPanel* OwnerPanel::Open() {
    OwnerPanel* panel = PoolMan::Spawn<OwnerPanel>(Template(), G::DialogCvs());
    if (!panel)
        return nullptr;
    panel->Popup().Show();
    panel->Init();
    return panel;
}

void OwnerPanel::Init() {
    const GameData& data = GameData::Shared();
    AnteSliderInit();
    // value() gives 0 for an element the list does not have, so a short BankrollMul is not read
    // past its end.
    MultipleSlider.SetValues(data.BankrollMul.value(0), data.BankrollMul.value(1));
    // Called directly because setting a value the control already holds may raise no change, and
    // the labels must still be written.
    MultipeSliderChanged();
    Need_auditToggle.SetOn(data.NeedAudit);
    StraddleToggle.SetOn(data.Straddle.Value());
    OffScoreToggle.SetOn(data.OffScore);
    Need_enterAuditToggle.SetOn(data.EnterAudit);
    MyCoins.SetText(_::Diamond2CnDigit(data.Coins));
    // The slider holds a step, not seconds; its handler turns the step back into seconds through
    // TurnCountdowns().
    Turn_countdownSlider.SetValue(OwnerSettings::TurnCountdownStep(data.SettingThinkTime));
    Turn_countdownSliderChanged();
    // Extra time is bought on top of what the room has, so each opening starts at step 0, which
    // counts as no change.
    ExtendTimeSlider.SetValue(0);
    ETSliderChanged();
    isChanged.fill(false);
    UpdateSave();
}

void OwnerPanel::AnteSliderInit() {
    // The labels of the last opening go first, or they would pile up in the row.
    for (const View& label : anteLabels_)
        label.Destroy();
    anteLabels_.clear();
    const GameData& data = GameData::Shared();
    AnteSuperScriptNums = OwnerSettings::AnteChoices(data.BB);
    // The slider runs over indexes into the choices: five choices give the range 0 to 4.
    AnteSlider.SetRange(0, AnteSuperScriptNums.size() - 1);
    // The divisor is at least 1, so an empty list of choices does not divide by zero. A row 500
    // wide with five choices has cells of 100 and a padding of 50 on either side, which puts the
    // stops of a slider of that width at 50, 150, 250, 350 and 450.
    const double cell = AnteSuperscript.Size().width() / double(std::max(1, int(AnteSuperScriptNums.size())));
    // The handle stops at the centre of each value's cell in the row of labels below it.
    AnteSlider.SetProperty("leftPadding", cell / 2);
    AnteSlider.SetProperty("rightPadding", cell / 2);
    for (int value : AnteSuperScriptNums) {
        QStringList errors;
        QQuickItem* item = Templates::Shared().Create(
            Templates::ModuleUrl(QStringLiteral("room"), QStringLiteral("AnteScriptNum.qml")), AnteSuperscript.Item(),
            AnteSuperscript.Item(), &errors);
        // A label that fails costs only its text: the slider's range comes from the list of
        // choices, so the value can still be picked.
        if (!item) {
            _::Log(QStringLiteral("Brivane: ante label not made: %1").arg(errors.join(QLatin1String("; "))));
            continue;
        }
        const Text label(item);
        // Pads to five characters with one space in front: 20 becomes " 20  ". A longer text such
        // as " 10000" is not cut.
        label.SetText((QStringLiteral(" ") + QString::number(value)).leftJustified(5, QLatin1Char(' ')));
        label.SetSize({cell, AnteRowHeight});
        anteLabels_.emplace_back(item);
    }
    const int step = int(AnteSuperScriptNums.indexOf(data.Ante.Value()));
    if (step >= 0)
        AnteSlider.SetValue(step);
    AnteSliderChanged();
}

// The key is removed first, so a control moved back to the current value withdraws its edit: with
// straddle off in the room, switching it on stores "straddle": 1 and switching it off again takes
// the key out.
void OwnerPanel::Note(Setting setting, const QString& key, const QJsonValue& value, bool differs) {
    dict.remove(key);
    if (differs)
        dict.insert(key, value);
    isChanged[setting] = differs;
    UpdateSave();
}

void OwnerPanel::NoteSwitch(Setting setting, const QString& key, const Toggle& toggle, bool current) {
    Note(setting, key, toggle.IsOn() ? 1 : 0, toggle.IsOn() != current);
}

void OwnerPanel::MultipeSliderChanged() {
    // The control keeps the low handle at or below the high one: the pair comes sorted.
    const int low = int(std::lround(MultipleSlider.Low()));
    const int high = int(std::lround(MultipleSlider.High()));
    // MSliderNum2 shows the low end and MSliderNum1 the high end.
    MSliderNum2.SetText(QString::number(low));
    MSliderNum1.SetText(QString::number(high));
    const QList<int>& current = GameData::Shared().BankrollMul;
    // Both ends share one key, so they are sent as a pair even when one has moved: going from 1
    // and 4 to 2 and 4 sends [2, 4].
    Note(Multiples, QStringLiteral("bankroll_multiple"), QJsonArray{low, high},
         current.value(0) != low || current.value(1) != high);
}

void OwnerPanel::ETSliderChanged() {
    const int v = Step(ExtendTimeSlider);
    // Has to be set before Note runs, because Note ends in UpdateSave, which compares this price
    // with the owner's coins.
    buyTimeCost = OwnerSettings::ExtraTimePrice(v);
    ETSliderNum.SetText(OwnerSettings::ExtraTimeText(v));
    CostCoins.SetText(QString::number(buyTimeCost));
    // Any step but 0 is a change, as there is no current value to compare with.
    Note(ExtendTime, QStringLiteral("time_limit"), OwnerSettings::ExtraTimeSeconds(v), v != 0);
}

void OwnerPanel::AnteSliderChanged() {
    // An index outside the list gives 0 instead of failing, as with an empty list of choices.
    const int ante = AnteSuperScriptNums.value(Step(AnteSlider));
    ASliderNum.SetText(QString::number(ante));
    Note(AnteSetting, QStringLiteral("ante"), ante, ante != GameData::Shared().Ante.Value());
}

void OwnerPanel::Turn_countdownSliderChanged() {
    const int seconds = OwnerSettings::TurnCountdowns().value(Step(Turn_countdownSlider));
    T_cNum.SetText(QString::number(seconds) + QStringLiteral("s"));
    Note(TurnCountdown, QStringLiteral("turn_countdown"), seconds, seconds != GameData::Shared().SettingThinkTime);
}

void OwnerPanel::Need_auditToggleChanged() {
    NoteSwitch(NeedAudit, QStringLiteral("need_audit"), Need_auditToggle, GameData::Shared().NeedAudit);
}

void OwnerPanel::StraddleToggleChanged() {
    NoteSwitch(StraddleSetting, QStringLiteral("straddle"), StraddleToggle, GameData::Shared().Straddle.Value());
}

void OwnerPanel::OffScoreToggleChanged() {
    NoteSwitch(OffScore, QStringLiteral("off_score"), OffScoreToggle, GameData::Shared().OffScore);
}

void OwnerPanel::Need_enterAuditToggleChanged() {
    NoteSwitch(EnterAudit, QStringLiteral("enter_audit"), Need_enterAuditToggle, GameData::Shared().EnterAudit);
}

void OwnerPanel::UpdateSave() {
    const bool anyChange = std::any_of(isChanged.begin(), isChanged.end(), [](bool c) { return c; });
    // The price of the extra time may use up the coins exactly: 60 coins pay for a price of 60,
    // not 61. A price that is too high holds back the other edits as well, since everything goes
    // in one call.
    SaveButton.SetInteractable(anyChange && buyTimeCost <= GameData::Shared().Coins);
}

void OwnerPanel::SendRequest() {
    if (!Connect::HasShared())
        return;
    // The answer handler captures nothing of the panel, so it does not matter whether the panel is
    // still open when the reply comes.
    Connect::Shared().Emit(QJsonObject{{"f", "modify"}, {"args", dict}},
                           Connect::AnswerHandler([](const QJsonObject& ret, int) {
                               // A reply without "err" gives an empty object here, and so no
                               // toast.
                               const QJsonObject errors = ret.value(QStringLiteral("err")).toObject();
                               // Each error gets its own toast. Going through QVariant also makes
                               // text of a number, for which QJsonValue's own toString would
                               // return an empty string.
                               for (auto it = errors.begin(); it != errors.end(); ++it)
                                   PokerUI::Toast(it.value().toVariant().toString());
                           }),
                           Connect::ErrorHandler{});
}

} // namespace brivane
