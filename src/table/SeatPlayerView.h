#pragma once

#include "state/ActionState.h"
#include "table/CircleMask.h"
#include "table/PlayerActGo.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/Image.h"
#include "ui/toolkit/Text.h"

#include <QJsonObject>

#include <memory>
#include <optional>

namespace brivane {

class Player;
class Seat;
struct GameOverJson;

/// The view of a seated player until the own and the opponent seat views replace it: the
/// name (or the local user's remark for that player), the chip count, the action badge, the
/// turn ring, the bet stacks in front of the seat and the winnings flying in. A pooled view
/// ("SeatPlayerView") placed under its seat view. For the local user it also turns the table
/// to the user's seat and marks the user as seated (`RxSubjects::Seating`) while it shows.
class SeatPlayerView : public ui::PooledView {
public:
    static inline const QString PoolName = QStringLiteral("SeatPlayerView");
    /// How long the badge stays up after a hand's result.
    static constexpr int ResultBadgeMs = 4000;

    explicit SeatPlayerView(QObject* owner);
    /// Registers the template with the pool.
    static void Register();
    /// Takes a view from the pool under `seat` and binds it to `player`.
    static SeatPlayerView* Spawn(std::shared_ptr<Player> player, Seat& seat);

    /// Binds the view to the player in the seat and starts following both.
    void Init(std::shared_ptr<Player> player, Seat& seat);
    /// The chip count: "等待" for a player with nothing on the table who sits the hand out in
    /// a cash game.
    void setScoreText(int number);
    /// Shows the last action on the badge.
    void dealAct(ActionState state);
    /// Shows or hides the badge; a fold or all-in badge stays up until the hand's result.
    void setAct(bool active, bool anim);
    /// Takes a bet stack from the pool for the player's new bet.
    void setPrChips();

    const std::shared_ptr<Player>& ThePlayer() const { return player_; }
    Seat* TheSeat() const { return theSeat_; }
    const ui::Text& NameLabel() const { return nameLabel_; }
    const ui::Text& ScoreLabel() const { return scoreLabel_; }
    PlayerActGo* Badge() const { return badge_.get(); }
    CircleMask* Ring() const { return ring_.get(); }

protected:
    void OnDespawn() override;

private:
    void SetFolded(bool folded);
    void OnActState(ActionState state);
    void OnMoveTurn(const QJsonObject& data);
    void OnGameOver();
    void OnResult(const std::optional<GameOverJson>& result);
    bool IsLocal() const;

    ui::Text nameLabel_;
    ui::Text scoreLabel_;
    ui::View avatar_;
    ui::View scoreArea_;
    std::unique_ptr<PlayerActGo> badge_;
    std::unique_ptr<CircleMask> ring_;
    std::shared_ptr<Player> player_;
    Seat* theSeat_ = nullptr;
    ActionState lastState_ = ActionState::None;
    int actCardsNumber_ = 0;
    Disposable resultTimer_;
    bool local_ = false; ///< shows the local user (who then counts as seated)
};

} // namespace brivane
