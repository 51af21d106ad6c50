#pragma once

#include "core/LifeToken.h"
#include "table/players/ParticleEffect.h"
#include "table/players/PlayerBase.h"
#include "table/players/PlayerDelegate.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/Text.h"

#include <memory>
#include <vector>

namespace brivane {

class OP;
class SelfCards;

/// The player view of the local user's seat (the pooled view "PlayerSelf"): on top of the
/// shared PlayerBase it has the hole cards with their show-to-table eyes, the best hand's
/// name, the two pre-action buttons and their automatic use when the turn arrives, the start
/// of the action panel, the return-to-game button, the fold animation and the winner banner.
class PlayerSelf : public ui::PooledView, public PlayerDelegate {
public:
    static inline const QString PoolName = QStringLiteral("PlayerSelf");
    /// The hole cards rest right of the avatar, their left edge `CardsLeft` from the seat's
    /// centre, at `CardsScale` or smaller so that four omaha cards still end inside the window
    /// (`CardsRoom` wide); under the seat is the action panel's band.
    static constexpr double CardsLeft = 80;
    static constexpr double CardsRoom = 290;
    static constexpr double CardsScale = 0.8;
    static constexpr double CardsHeight = -20;
    /// The scale and the anchored position of a set of hole cards `width` wide.
    static double CardsScaleFor(double width);
    static QPointF CardsPositionFor(double width);
    static constexpr double FoldSeconds = 0.5;
    static constexpr double FoldScale = 0.4;
    static constexpr double WinSeconds = 0.5;

    explicit PlayerSelf(QObject* owner);
    ~PlayerSelf() override;

    static ui::PoolTemplate Template();
    /// Takes the view from the pool under `seat` and binds it to the local player.
    static PlayerSelf* Init(std::shared_ptr<Player> player, Seat& seat);

    /// Puts the hole cards back under the seat, upright and opaque.
    void resetCards();
    /// The pre-action buttons: check-or-fold and call.
    void AutoCheckOrFold() { toggleAutoBtns(0); }
    void AutoCall() { toggleAutoBtns(1); }
    /// Chooses pre-action `index` or drops it; at most one is chosen.
    void toggleAutoBtns(int index);
    /// The return-to-game button: "ready", then the player plays again.
    void BackGame();
    /// Raises the action panel for the turn (only while this view is in use).
    void showOP(const QJsonObject& data, int left, int buyTimeCost);
    /// The turn arrives: the panel, then a pre-chosen action or the "on_turn" sound (not
    /// for a turn restored after reconnecting).
    void turnTo(const QJsonObject& dict, int left, int buyTimeCost, bool restore);

    // PlayerDelegate.
    void MoveOut() override;
    void TurnTo(const QJsonObject& data, int left) override;
    void Fold() override;
    void SetFolded() override;
    void ResetTime(int time) override;
    void Despawn() override;
    void ShowCard(const QList<int>& cards) override;
    void HandOver(const GameOverJson& data) override;
    void WinEnd() override;

    PlayerBase& Base() { return *base_; }
    SelfCards* Cards() const { return selfCards_; }
    OP* OPMono() const { return opMono_; }

    ui::View ccParent, AutoArea, YouWin, BackGameBtnView;
    ui::Text CardDesc, AutoCallText;
    std::vector<ui::Button> AutoOperas;
    std::vector<ui::View> AutoSelected;
    ui::Button BackGameBtn;
    ParticleEffect WinParticle;

protected:
    void OnDespawn() override;

private:
    void init(std::shared_ptr<Player> player, Seat& seat);
    void SubscribeAutoActions();
    void SubscribeHand();
    void PlayFoldAnimation();
    void OnCallNumber(int amount);
    /// Marks the pre-action that `flag` arms, and no other.
    void ShowMarks(const QString& flag);
    /// What a screen reader says of the two pre-action buttons: their labels, and which one
    /// is armed.
    void DescribeAutoButtons();

    std::unique_ptr<PlayerBase> base_;
    std::shared_ptr<Player> player_;
    SelfCards* selfCards_ = nullptr;
    OP* opMono_ = nullptr;
    DisposableGroup taps_;
    LifeToken life_;
    QString autoCallLabel_;
};

} // namespace brivane
