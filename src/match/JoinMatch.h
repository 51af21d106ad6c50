#pragma once

#include "core/LifeToken.h"
#include "ui/dialogs/DOPopup.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/Text.h"

#include <memory>

namespace brivane {

/// The tournament entry dialog, a pooled popup: the entry fee, the service charge, the
/// starting stack and the user's coins, and the "takecoin" call that pays the entry. It fills
/// itself each time it is taken from its pool; the page manager shows it.
class JoinMatch : public ui::PooledView {
public:
    static inline const QString PoolName = QStringLiteral("JoinMatch");
    static constexpr int ErrNoCoins = 1201;
    static constexpr int ErrNoCredit = 1203;

    explicit JoinMatch(QObject* owner);
    ~JoinMatch() override;
    static ui::PoolTemplate Template();
    /// Takes the dialog from its pool on the dialog layer; nullptr without a pool.
    static JoinMatch* Spawn();

    /// The confirm button: pays the entry fee shown.
    void TakeCoin();

    DOPopup& Popup() { return *popup_; }

    ui::Text EntryFee, InitialScoreboard, Coins, Charge;

protected:
    void OnSpawn() override;

private:
    void OnAnswer(int err);

    ui::Button confirm_;
    std::unique_ptr<DOPopup> popup_;
    Disposable confirmTap_;
    LifeToken life_;
};

} // namespace brivane
