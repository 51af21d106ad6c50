#pragma once

#include "betting/BuyInRange.h"
#include "core/LifeToken.h"
#include "ui/dialogs/DOPopup.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/Slider.h"
#include "ui/toolkit/Text.h"

#include <QJsonObject>

#include <memory>
#include <optional>
#include <vector>

namespace brivane {

/// The cash-room buy-in panel, a pooled popup: blinds, the user's coins and the fee, a slider
/// of chip amounts in whole units of 100 big blinds that keeps the bankroll inside the room's
/// range, an optional choice of the club whose credit pays, and the "takecoin" call. It sets
/// itself up each time it is taken from its pool; the page manager shows it.
class Supplement : public ui::PooledView {
public:
    static inline const QString PoolName = QStringLiteral("Supplement");
    /// Width of the club list and height of one of its rows (two choices a row).
    static constexpr double ClubListWidth = 704;
    static constexpr double ClubRowHeight = 83;

    /// Error codes of the buy-in answer.
    static constexpr int ErrNoCoins = 1201;
    static constexpr int ErrNoCredit = 1203;
    /// Told when the confirm button is pressed with the bankroll already at the room's
    /// largest buy-in.
    static inline const QString AtTheTop = QStringLiteral("您的筹码已达带入上限，无需补充");

    explicit Supplement(QObject* owner);
    ~Supplement() override;

    static ui::PoolTemplate Template();
    /// Takes the panel from its pool on the dialog layer (its set-up runs); nullptr without a
    /// pool. Show it with `Popup()`.
    static Supplement* Spawn();

    DOPopup& Popup() { return *popup_; }

    /// The slider's change handler: the nearest whole unit, ignored above the slider's top.
    void OnChange(double value);
    /// The confirm button: sends "takecoin" for the chosen amount (ignored while a call is in
    /// flight). Any answer closes the panel; a time-out or a refused send keeps it open.
    void TakeCoin();
    /// Builds the club choice from the room's allowed clubs.
    void RequestAllowClub();
    /// Closes the popup (back to the pool after its exit animation).
    void Close();
    /// The cancel button: closes as a tap beside the sheet does.
    void Cancel();

    /// The chosen club's id; empty when none.
    QString aimClubID;
    /// A "takecoin" call is in flight.
    bool requesting = false;

    const std::optional<BuyInRange>& Range() const { return range_; }
    /// The amount the slider stands at.
    int Amount() const;

protected:
    void OnSpawn() override;
    void OnDespawn() override;

private:
    void SetUpSlider();
    void ClearClubs();
    void OnAnswer(int err);

    ui::Text blind_, score_, coins_, pay_, minText_, maxText_;
    ui::Slider slider_;
    ui::View clubTitle_, clubListGo_;
    ui::Button confirm_, cancel_;
    std::unique_ptr<DOPopup> popup_;
    std::vector<ui::View> clubs_;
    std::optional<BuyInRange> range_;
    bool settingUp_ = false;
    Disposable confirmTap_, cancelTap_, sliderChange_;
    LifeToken life_;
};

} // namespace brivane
