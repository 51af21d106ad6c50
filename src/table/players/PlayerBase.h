#pragma once

#include "core/LifeToken.h"
#include "net/bus/GainChip.h"
#include "state/ActionState.h"
#include "state/GameOverJson.h"
#include "table/PlayerActGo.h"
#include "table/SeatPosition.h"
#include "table/players/ParticleEffect.h"
#include "ui/toolkit/Image.h"
#include "ui/toolkit/Text.h"
#include "ui/toolkit/ViewBase.h"
#include "ui/widgets/Avatar.h"
#include "ui/widgets/CircleMask.h"

#include <QJsonObject>

#include <functional>
#include <memory>
#include <optional>

namespace brivane {

class ChatBubbleView;
class Player;
class PlayerDelegate;
class Seat;

/// The part every seat's player view shares: avatar with the turn ring, chip count, action
/// badge, voice indicator, chat place, reservation countdown, away marker, winnings banner,
/// tournament rank and all-in win percentage. It follows the player's record and the
/// table's events and hands the steps that differ to its owner (PlayerDelegate).
class PlayerBase : public ui::ViewBase {
public:
    /// Group alpha of a folded player's avatar and chips.
    static constexpr double FoldedAlpha = 0.4;
    /// How long the winnings banner stays.
    static constexpr int BannerMs = 4000;
    static constexpr double BannerFade = 0.3;
    /// Winnings text colours: a loss in green A200 without the background, a gain in gold.
    static inline const QColor LossColor = QColor(0x69, 0xF0, 0xAE);
    static inline const QColor GainColor = QColor(0xFA, 0xD0, 0x28);
    static inline const QColor PercentColor = QColor(0x86, 0x8D, 0x94);

    /// Makes a player base under `parent` at anchored position (0, 0) and scale 1.
    static std::unique_ptr<PlayerBase> Load(const ui::View& parent);
    ~PlayerBase() override;

    /// Binds the view to the player in `theSeat` and starts following them; `myDelegate`
    /// (the owning seat view) takes the steps of its kind.
    void Init(std::shared_ptr<Player> player, Seat& theSeat, PlayerDelegate& myDelegate);
    /// The tear-down when the owning view goes back to its pool.
    void Reset();

    /// The chip count, or "等待" for a player with nothing on the table who sits the hand
    /// out in a cash game.
    void setScoreText(int number);
    void SetFolded();
    void dealAct(ActionState state);
    /// Shows or hides the badge; a fold or all-in badge is not hidden before the result.
    void setAct(bool active, bool anim);
    void setReserveCd(int number);
    void setPrChips(int value);
    /// Takes the winnings banner away (faded) and tells the owner.
    void hideWinAnim();
    void Despawn();
    /// The JSON text names this player ("uid").
    bool isSelfJson(const QString& json) const;
    /// It is this player's turn.
    bool IsMyTurn() const;
    /// The view shows the local user.
    bool IsLocal() const;
    /// Names the seat for screen readers: the player, the stack, the last action, the turn.
    void Describe();

    qint64 AnimID() const { return InstanceId(); }

    // The named items the owners use.
    ui::View Avt, Circle, SpkText, Volume, ScoreArea, StateArea, HandGo, WinBanner, RankBadge, WinPercent;
    ui::Text ScoreLabel, StateLabel, WinNumber, RankText, WinPercentText;
    ui::Image WinBg, WinPercentBg;
    ParticleEffect winParticle, chipsParticle, allinParticle;
    std::unique_ptr<PlayerActGo> PlayerAct;
    std::unique_ptr<CircleMask> Ring;
    /// The player's picture on `Avt`, opening the profile when tapped.
    std::unique_ptr<Avatar> Picture;

    /// How far a seat's bubble moves its text sideways so that it stays on the table.
    static double BubbleTextShift(SeatPosition pos);

private:
    PlayerBase(const ui::View& parent);
    void Subscribe();
    void OnActState(ActionState state);
    void OnMoveTurn(const QJsonObject& event);
    void OnGameOver();
    void OnResult(const GameOverJson& result);
    void ShowBanner(int gain);
    void OnReservedCD(int n);
    void OnWinPercent(int percent);
    void OnGainChip(const GainChip& gain);

    std::shared_ptr<Player> player_;
    Seat* theSeat_ = nullptr;
    PlayerDelegate* myDelegate_ = nullptr;
    ActionState lastState_ = ActionState::None;
    int actCardsNumber_ = 0;
    Disposable bannerTimer_;
    Disposable reserveTimer_;
    std::unique_ptr<ChatBubbleView> bubble_;
    LifeToken life_;
};

} // namespace brivane
