/*
 * Keeps the settings page and the stored settings in step. The constructor binds the named items,
 * draws the previews and connects the handlers once; OnSpawn then copies the stored values into
 * the switches, with loading_ raised so that the handlers store nothing back. After that a change
 * runs from a switch to its handler and straight into GameSetting. The shortcut section works in
 * two steps: a switch sets presentSelect, and a type button then changes that slot in both
 * rBtnTypes and the labels.
 */
#include "betting/Option.h"

#include "betting/BettingTemplate.h"
#include "betting/RaiseShortcuts.h"
#include "host/Commander.h"
#include "state/GameData.h"
#include "state/GameSetting.h"
#include "ui/assets/Assets.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/Image.h"
#include "ui/toolkit/NameTable.h"
#include "ui/widgets/ThemeColors.h"

#include <QQuickItem>

namespace brivane {

using namespace ui;

namespace {

/// The host hears of the voice (2) and chat-bubble (1) switches.
constexpr int kVoiceToggle = 2;
constexpr int kBubbleToggle = 1;
/// Classic, four colours, colour blocks; an ace opens each suit's block of display indices.
constexpr std::size_t kCardSchemes = 3;
constexpr int kRanks = 13;

// Without a host the message is dropped, while the caller still stores its setting.
void TellHost(bool on, int type) {
    if (Commander::HasShared())
        Commander::Shared().OptionToggle(on, type);
}

} // namespace

Option::Option(QObject* owner) {
    Load(BettingTemplate::Url(QStringLiteral("Option.qml")),
         NameTable(QStringLiteral("Option"))
             .AddList(QStringLiteral("Toggles/Toggle"), Toggles, 4)
             .Add(QStringLiteral("TurnAlert"), TurnAlert)
             .AddList(QStringLiteral("PokerCol/Choice"), PokerCol, kCardSchemes)
             .AddList(QStringLiteral("BgCol/Choice"), BgCol, std::size_t(ThemeColors::Count()))
             .AddList(QStringLiteral("RBtnParent/Choice"), RBtnParent, 4)
             .AddList(QStringLiteral("RBtnParent/RBtnText"), RBtnTexts, 4)
             .Add(QStringLiteral("Triangle"), Triangle)
             .Add(QStringLiteral("TypesParent"), TypesParent)
             .AddList(QStringLiteral("TypesParent/Type"), typeButtons_, 9)
             .Add(QStringLiteral("CloseButton"), close_),
         nullptr, owner);
    popup_ = std::make_unique<DOPopup>(*this);
    // Drawing and wiring walk the lists that Load has filled, so neither can move above it.
    DrawChoices();
    Wire();
}

Option::~Option() = default;

PoolTemplate Option::Template() {
    return {PoolName, [](QObject* owner) { return std::make_unique<Option>(owner); }};
}

Option* Option::Spawn() {
    return PoolMan::Spawn<Option>(Template(), G::DialogCvs());
}

void Option::DrawChoices() {
    for (std::size_t scheme = 0; scheme < PokerCol.size(); ++scheme) {
        const auto faces = NameTable::FindAll(PokerCol[scheme].Item(), QStringLiteral("Face"));
        // With 13 ranks to a suit, blocks 0 to 3 ask for indices 0, 13, 26 and 39.
        for (std::size_t block = 0; block < faces.size(); ++block)
            Image(faces[block]).SetSource(Assets::CardFaceUrl(int(block) * kRanks, int(scheme)));
    }
    for (std::size_t theme = 0; theme < BgCol.size(); ++theme)
        BgCol[theme].SetProperty("face", ThemeColors::BgColor(int(theme)));
}

void Option::Wire() {
    for (std::size_t i = 0; i < Toggles.size(); ++i)
        wiring_ += Toggles[i].OnValueChanged([this, i](bool on) { OnSwitch(i, on); });
    wiring_ += TurnAlert.OnValueChanged([this](bool on) {
        if (!loading_)
            GameSetting::setTurnAlertClose(!on);
    });
    WireChoices(PokerCol, GameSetting::CardColor());
    WireChoices(BgCol, GameSetting::TableSprite());
    for (std::size_t i = 0; i < RBtnParent.size(); ++i)
        wiring_ += RBtnParent[i].OnValueChanged([this, i](bool on) { OnShortcutSwitch(i, on); });
    for (const Button& type : typeButtons_) {
        // Read from the item rather than from its place in the list, then captured by value for
        // the handler.
        const int number = type.Property("type").toInt();
        wiring_ += type.OnClick([this, number] {
            OnClickTypeButton(number);
            OnClickTypeBtnNameChange(RaiseShortcuts::Label(number));
        });
    }
    wiring_ += close_.OnClick([this] { popup_->Close(); });
}

// The handlers keep references to `choices` and `setting`, so both must outlive the wiring; a
// temporary list would not do.
void Option::WireChoices(const std::vector<Toggle>& choices, ObservableValue<int>& setting) {
    for (std::size_t i = 0; i < choices.size(); ++i)
        wiring_ += choices[i].OnValueChanged([this, &choices, &setting, i](bool on) {
            if (loading_)
                return;
            // With 0 stored, turning 2 on stores 2 and switches 0 off; the handler of 0 then finds
            // 2 stored and lets it go. Turning 2 off by hand finds its own index stored and
            // switches it on again.
            if (on) {
                setting.Set(int(i)); // first, so the others going off leave it
                Choose(choices, i);
            } else if (std::size_t(setting.Value()) == i) {
                choices[i].SetOn(true); // the chosen one stays chosen
            }
        });
}

// Sets only the toggles whose state differs, which ends the recursion when a handler calls this.
// An index outside the list turns them all off.
void Option::Choose(const std::vector<Toggle>& choices, std::size_t chosen) {
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i].IsOn() != (i == chosen))
            choices[i].SetOn(i == chosen);
}

void Option::OnSpawn() {
    // Setting the switches below can run their handlers; the flag stops those from storing values
    // or telling the host.
    loading_ = true;
    pokerColType = GameSetting::CardColor().Value();
    bgColType = GameSetting::TableSprite().Value();
    Choose(PokerCol, std::size_t(pokerColType));
    Choose(BgCol, std::size_t(bgColType));
    // These are "closed" flags, so each is negated for its switch; their order must match the
    // cases in OnSwitch.
    const bool stored[] = {GameSetting::talkSoundClose(), GameSetting::muted(), GameSetting::chatBubbleClose(),
                           GameSetting::emoticonClose()};
    for (std::size_t i = 0; i < Toggles.size() && i < std::size(stored); ++i)
        Toggles[i].SetOn(!stored[i]);
    TurnAlert.SetOn(!GameSetting::turnAlertClose());
    presentSelect = -1;
    rBtnTypes = GameData::Shared().OpRBtnsTypes.Value();
    // A list of fewer than four types gives way to the stored one. An entry still absent reads as
    // type 0, whose empty label leaves the button's text as it was.
    if (rBtnTypes.size() < 4)
        rBtnTypes = GameSetting::GetAllOpBtnsType();
    for (std::size_t i = 0; i < RBtnTexts.size(); ++i) {
        const QString label = RaiseShortcuts::Label(rBtnTypes.value(qsizetype(i)));
        if (!label.isEmpty())
            RBtnTexts[i].SetText(label);
    }
    Triangle.Hide();
    TypesParent.Hide();
    for (const Toggle& t : RBtnParent)
        t.SetOn(false);
    loading_ = false;
    // Measured last, with the types hidden, so the page ends under the shortcut buttons.
    FitHeight();
}

// Maps the bottom edge of the last type button, or of a shortcut button while the types are
// hidden, into page coordinates. An edge at 900 with a margin of 40 makes the page 940 high.
void Option::FitHeight() {
    QQuickItem* page = Root().Item();
    const QQuickItem* lowest = TypesParent.ActiveSelf() ? typeButtons_.back().Item() : RBtnParent.front().Item();
    const double bottom = lowest->mapToItem(page, QPointF(0, lowest->height())).y();
    // Resized about its pivot, so a page grown for the types stays whole in the window.
    Root().SetSize({Root().Width(), bottom + page->property("bottomMargin").toDouble()});
}

void Option::OnSwitch(std::size_t index, bool on) {
    if (loading_)
        return;
    switch (index) {
    case 0:
        // The setting is the opposite of the switch, so equality here means that the two disagree.
        // When they already agree, nothing is stored and the host is not told again.
        if (on == GameSetting::talkSoundClose()) {
            TellHost(on, kVoiceToggle);
            GameSetting::setTalkSoundClose(!on);
        }
        break;
    case 1:
        if (on == GameSetting::muted())
            GameSetting::setMuted(!on);
        break;
    case 2:
        if (on == GameSetting::chatBubbleClose()) {
            TellHost(on, kBubbleToggle);
            GameSetting::setChatBubbleClose(!on);
        }
        break;
    default:
        GameSetting::setEmoticonClose(!on);
    }
}

void Option::OnShortcutSwitch(std::size_t index, bool on) {
    Image(RBtnParent[index].Find(QStringLiteral("Icon")).Item()).SetColor(on ? NormalColor : DisableColor);
    // The icon is coloured before this return, so switches turned off by loading or by the loop
    // below are redrawn too.
    if (!on || loading_)
        return;
    // One shortcut button is edited at a time.
    for (std::size_t i = 0; i < RBtnParent.size(); ++i)
        if (i != index && RBtnParent[i].IsOn())
            RBtnParent[i].SetOn(false);
    // The four buttons share one marker, which moves to the selected button.
    Triangle.SetParent(RBtnParent[index], false);
    Triangle.SetAnchoredPosition({0, -80});
    Triangle.Show();
    TypesParent.Show();
    // Needs TypesParent shown first, since the height depends on whether it is active.
    FitHeight();
    presentSelect = int(index);
}

// Swaps rather than overwrites: with types 1, 3, 5, 8 and the first button selected, pressing 5
// gives 5, 3, 1, 8.
void Option::OnClickTypeButton(int newType) {
    if (presentSelect < 0 || presentSelect >= rBtnTypes.size())
        return;
    const int old = rBtnTypes[presentSelect];
    if (newType == old)
        return;
    rBtnTypes[presentSelect] = newType;
    // Stored slots count from 1, the list from 0.
    GameSetting::SetOpBtnValue(newType, presentSelect + 1);
    for (int j = 0; j < rBtnTypes.size(); ++j) {
        if (j != presentSelect && rBtnTypes[j] == newType) {
            rBtnTypes[j] = old;
            GameSetting::SetOpBtnValue(old, j + 1);
            break;
        }
    }
    // Published once, after both halves of the swap, so the shared value goes straight to the
    // finished list.
    GameData::Shared().OpRBtnsTypes.Set(rBtnTypes);
}

// Makes the same swap for the labels, finding the other button by its shown text; this relies on
// the nine labels being different.
void Option::OnClickTypeBtnNameChange(const QString& label) {
    if (presentSelect < 0 || std::size_t(presentSelect) >= RBtnTexts.size())
        return;
    const Text& selected = RBtnTexts[std::size_t(presentSelect)];
    const QString previous = selected.PlainText();
    if (previous == label)
        return;
    selected.SetText(label);
    for (std::size_t j = 0; j < RBtnTexts.size(); ++j) {
        if (int(j) != presentSelect && RBtnTexts[j].PlainText() == label) {
            RBtnTexts[j].SetText(previous);
            break;
        }
    }
}

} // namespace brivane
