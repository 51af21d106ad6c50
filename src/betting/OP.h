#pragma once

#include "betting/AccurateKeypad.h"
#include "betting/AccurateType.h"
#include "betting/OPColor.h"
#include "betting/TurnOffer.h"
#include "core/DisposableGroup.h"
#include "core/LifeToken.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/Slider.h"
#include "ui/toolkit/Text.h"

#include <QJsonObject>
#include <QPointF>

#include <cstdint>
#include <memory>
#include <vector>

namespace brivane {

class CircleMask;
class ModalHelper;

/// The action panel of the local player's turn (the pooled view "OP" under the main UI
/// layer): fold, check or call, raise with a slider, all-in, and bought thinking time. Each
/// action is a remote call sent through `OPS`, which hides the panel at once and brings it
/// back when the call fails while the turn is still the local player's. There is one panel;
/// the own seat takes it with `Spawn` and sets it up with `StartWithCmds` for every turn.
class OP : public ui::PooledView {
public:
    using AccurateType = brivane::AccurateType;

    static inline const QString PoolName = QStringLiteral("OP");
    /// Group alpha of a shown button that cannot be pressed.
    static constexpr double disableAlpha = 0.4;
    /// Anchored position under the main UI layer.
    static constexpr QPointF Position{0, 24};

    explicit OP(QObject* owner);
    ~OP() override;

    /// How the pool makes the panel.
    static ui::PoolTemplate Template();
    /// Takes the panel from the pool under the main UI layer (first use, or when it is back
    /// in the pool) and returns it; nullptr without a pool.
    static OP* Spawn();
    /// Returns the panel to the pool, if one exists.
    static void Despawn();
    /// The panel once created (taken or back in the pool), or nullptr.
    static OP* Instance();

    /// Sets the panel up for a turn: `data` holds the turn's "cmds", `left` the seconds left,
    /// `buyTimeCost` the price of more thinking time in coins.
    void StartWithCmds(const QJsonObject& data, int left, int buyTimeCost);
    /// Restarts the countdown ring with `left` seconds (time was bought).
    void Reset(int left);
    /// Attaches the precise-raise keypad; until then the precise-raise button is disabled.
    void SetKeypad(std::unique_ptr<AccurateKeypad> keypad);

    // The buttons' handlers (check and call send directly through OPS).
    void OnFoldClick();
    void OnAllinClick();
    void OnRaiseClick();
    void OnSliderOK();
    void OnAccurate();
    void OnAccurateYes();
    void OnAccurateCancel();
    void OnClickBuyTime();
    /// The finger goes down on the slider (or moves) at `localX` of the slider (0 at its
    /// centre), or comes up.
    void OnSliderFinger(bool down, double localX);
    /// A key pressed while the panel is up (Qt::Key): presses the button that the key stands
    /// for when a tap could press it now. While a dialog (the fold question) is open, Enter
    /// confirms it, Esc dismisses it and other keys do nothing. True when the key was taken.
    bool OnKey(int key);
    /// Closes the raise slider (a tap on its dimming layer, a new turn, the panel leaving).
    void hideRaiseSlider();
    /// Shows the raise area's buttons of `type`.
    void setAccurateBtns(AccurateType type);
    /// Fills the four raise shortcuts for a turn whose amount to call is `call`.
    void setRaiseButtons(int call);
    /// Puts one shortcut on `button`: its label, its amount, and a press that raises by
    /// exactly `value`; a value outside the raise range shows but cannot be pressed.
    void addProperty(std::size_t button, const QString& label, int value);
    /// Makes shortcut `button` unpressable with the disabled colouring.
    void disableBtn(std::size_t button);

    const TurnOffer& Offer() const { return offer_; }
    bool SliderOpen() const { return slidArea_.ActiveSelf(); }
    const CircleMask* Countdown() const { return circleMask_.get(); }
    /// What a screen reader says when the turn comes: whose turn, and the price of staying in.
    QString TurnAnnouncement() const;

    /// The sends of the panel's actions.
    class OPS {
    public:
        /// Seconds every call of the panel waits for its answer.
        static constexpr int TimeoutSeconds = 5;

        static void Fold() { invoke(QStringLiteral("fold")); }
        static void Check() { invoke(QStringLiteral("check")); }
        static void Call() { invoke(QStringLiteral("call")); }
        static void AllIn() { invoke(QStringLiteral("all_in")); }
        /// Hides the panel and sends "raise" with the amount as a decimal string.
        static void raise(int number);
        /// Hides the panel and sends {"f": f}.
        static void invoke(const QString& f);
        /// Nothing without a panel. `true` brings the panel back (unchanged) while the turn
        /// is the local user's; otherwise the panel goes back to the pool.
        static void setActive(bool flag);
        static void hide() { setActive(false); }

    private:
        static void Send(QJsonObject json);
        static void onres(const QJsonObject& ret, int err);
        static void onerr();
    };

protected:
    void OnSpawn() override;
    void OnDespawn() override;

private:
    void Wire();
    /// The buttons' and the slider's names for screen readers, with the amounts they carry.
    void NameButtons();
    void NameSlider();
    void toggleEnable(const ui::Button& button, bool enable) const;
    void setBuyCost(int cost);
    /// The turn has started: the host hears of it and a window in the background asks for
    /// attention, unless the user turned the alert off.
    void AlertTurn() const;
    void disableAllBtns();
    void setToggle(bool on);
    void ShowSliderReadout(int value);
    void hideModal();
    void StartCountdown(double left);
    bool HasKeypad() const { return keypad_ != nullptr; }

    ui::Button foldGo_, checkGo_, callGo_, raiseGo_, allinGo_, accurateBtn_, accurateYes_, accurateCacel_, buyTurnTime_,
        sliderOK_;
    ui::Text callNumber_, callText_, buyTimeCost_, raiseNumber_, maxText_, tipsText_, accurateText_;
    std::vector<ui::Button> shortcuts_;
    std::vector<ui::Text> shortcutTexts_, shortcutNumbers_;
    std::vector<OPColor> shortcutColors_;
    OPColor accurateColor_;
    ui::View shortcutRow_, slidArea_, allinMark_, roundTipsGo_, cd_;
    ui::Slider slid_;

    TurnOffer offer_;
    AccurateType accurateType_ = AccurateType::Default;
    int accurateValue_ = 0;
    bool fingerDown_ = false;
    std::unique_ptr<CircleMask> circleMask_;
    std::unique_ptr<AccurateKeypad> keypad_;
    ModalHelper* modal_ = nullptr;
    /// When the running turn's countdown ends (scheduler time), so a panel that comes back
    /// resumes its ring; -1 without a turn.
    std::int64_t turnEndsMs_ = -1;
    /// Expires with the panel: answers arriving later find no panel.
    LifeToken life_;
    DisposableGroup wiring_;
    DisposableGroup slidDisposables_;
    /// The shortcuts' presses of the current turn, and their amounts.
    DisposableGroup shortcutClicks_;
    std::vector<int> shortcutValues_;
};

} // namespace brivane
