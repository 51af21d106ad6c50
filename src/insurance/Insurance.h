#pragma once

#include "core/ObservableValue.h"
#include "insurance/InsuranceOuts.h"
#include "insurance/InsuranceStruct.h"
#include "insurance/PremiumRules.h"
#include "net/InsurancePushes.h"
#include "ui/card/CardContainer.h"
#include "ui/dialogs/DOPopup.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/Slider.h"
#include "ui/toolkit/Text.h"
#include "ui/widgets/CButton.h"

#include <array>
#include <memory>
#include <vector>

namespace brivane {

class AllInPlayer;

/// The all-in insurance panel, a pooled popup. The buyer picks the outs to insure and the
/// premium and buys or declines; everybody else at the table watches the same panel, kept in
/// step by the buyer's client through "rsyncinsurance".
class Insurance : public ui::PooledView, public InsuranceStruct {
public:
    static inline const QString PoolName = QStringLiteral("Insurance");
    /// The buyer's selection is reported at most once per this many milliseconds.
    static constexpr int kThrottleMs = 50;
    /// The countdown's fixed tick.
    static constexpr int kTickMs = 100;
    /// "moretime" type of insurance time.
    static constexpr int kMoreTimeType = 111;

    explicit Insurance(QObject* owner);
    ~Insurance() override;
    static ui::PoolTemplate Template();
    /// Takes the panel from its pool on the dialog layer and opens it with `offer`.
    static Insurance* Open(const InsuranceOffer& offer);

    /// Fills and shows the panel; `isBuyer` lets the local user buy.
    void Init(const InsuranceOffer& offer, bool isBuyer);

    // The buyer's controls.
    void Buy();
    void OnBEButtonClick();
    void OnEPButtonClick();
    void OnBTButton();
    void OnCASliderChange(double value);
    void OnCASliderPointerUp();
    void SliderChangeByCompensate();
    /// Declines (the buyer's client) and closes.
    void Exit();

    // InsuranceStruct
    bool isBuyer() const override { return isBuyer_; }
    bool mustBuy() const override { return mustBuy_; }
    void setMustBuy(bool must) override { mustBuy_ = must; }
    void OnSelectedChange(const InsuranceOuts& list) override;
    int SelectedCount() const override;

    /// The union of both lists' selections, in the order offered.
    QList<int> SelectedOuts() const;
    int Premium() const;
    DOPopup& Popup() { return *popup_; }
    const PremiumBounds& Bounds() const { return bounds_; }

    ui::Text Pot, CountDown, AllinTitle, Odds, SumInsured, Compensate, BuyButtonNum, CardDesc;
    ui::View AllinPlayersParent, BuyerButtons, WatcherText;
    ui::Slider CASlider;
    VButton BuyButton;
    CButton ExitButton, EqualButton, BreakEventButton;
    ui::Button BuyTime;
    std::vector<std::unique_ptr<CardContainer>> PublicCardContainers, MyCardContainers;
    std::array<std::unique_ptr<InsuranceOuts>, 2> insuranceOutsList;
    ObservableValue<float> oddsRatio{0.f};

    static constexpr const auto& NormalOddsNums = PremiumRules::NormalOddsNums;
    static constexpr const auto& OmahaOddsNums = PremiumRules::OmahaOddsNums;

protected:
    void OnDespawn() override;

private:
    void FillOuts(const InsuranceOffer& offer);
    void ShowControls();
    void ShowTrailing(const InsuranceOffer& offer);
    void ShowBoard();
    void ShowBuyersHand(const InsuranceOffer& offer);
    void Subscribe();
    void OnOdds(float odds);
    void AdjustCASliderSetting();
    void adjustCalcText();
    void SetSlider(double value);
    void StartCountdown(int seconds);
    void Tick();
    void OnSync(const InsuranceSync& sync);
    void OnThrottled();
    void SendSync(bool close, bool selectedChange) const;
    void Close();
    float OddsFor(int count) const;

    std::unique_ptr<DOPopup> popup_;
    std::vector<ui::View> publicPlaces_, myPlaces_;
    std::vector<AllInPlayer*> rows_;
    QList<int> offered_;
    PremiumRules::Offer offer_;
    PremiumBounds bounds_;
    int potValue = 0, cost = 0, totalCount = 0;
    bool isFlop = false, mustBuy_ = false, isBuyer_ = false;
    int savedSliderValue = 0;
    int msLeft_ = 0;
    bool open_ = false; ///< shown and not yet closing
    Disposable throttle, countdown_;
    DisposableGroup wiring_;
};

} // namespace brivane
