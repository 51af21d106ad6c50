#pragma once

#include "state/PlayerState.h"
#include "ui/dialogs/DOPopup.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/Text.h"

#include <QString>

#include <memory>
#include <vector>

namespace brivane {

/// The table menu, a pooled popup: buy chips, stand up, keep the seat, sit out, cash out
/// early, rebuy or add-on, settings, rules help and leave. Which entries show and which are
/// usable follows the room, the local player's state and the server's command flags; it is
/// set up each time it is taken from its pool.
class MenuPopup : public ui::PooledView {
public:
    static inline const QString PoolName = QStringLiteral("MenuPopup");
    /// The alpha of an entry that cannot be used now.
    static constexpr double disabled = 0.4;
    /// Error code of a keep-seat answer that starts after the running hand.
    static inline const QString ReserveLater = QStringLiteral("这手牌结束后进入留座离状态");
    static inline const QString StandFolds = QStringLiteral("站起将直接弃牌，是否继续？");
    static inline const QString ExitFolds = QStringLiteral("现在退出将直接弃牌，是否强行退出？");
    static inline const QString CashOutAsk = QStringLiteral("将提前为您结算牌局，是否继续？");

    explicit MenuPopup(QObject* owner);
    ~MenuPopup() override;

    static ui::PoolTemplate Template();
    /// Takes the menu from its pool on the dialog layer (its set-up runs); nullptr without a
    /// pool.
    static MenuPopup* Spawn();

    DOPopup& Popup() { return *popup_; }

    // Entry handlers.
    void Supplement();
    void Standup();
    void OnReserve();
    void OnHang();
    void ExchangeMoney();
    void OnRebuyAddon();
    void Option();
    void Tips();
    void Exit();
    void Close();

    ui::View StandCG, SuppCG, HangGo, ReserveGo, ExchangeGo, ShareGo, RebuyAddonGo, OptionGo, TipsGo;
    ui::Text RebuyOrAddonText;
    std::vector<ui::View> SNGHideGos;

protected:
    void OnSpawn() override;

private:
    void ApplyPlayerState(PlayerState state);
    void SetUpRebuyAddon();
    static void SetUsable(const ui::View& entry, bool usable);
    /// The local player is in the running hand with chips: leaving folds the hand.
    static bool WouldFold();
    void Bind(const QString& name, void (MenuPopup::*handler)());

    std::unique_ptr<DOPopup> popup_;
    std::vector<Disposable> taps_;
    bool rebuyUsable_ = false;
};

} // namespace brivane
