#pragma once

#include "table/players/ParticleEffect.h"
#include "table/players/PlayerBase.h"
#include "table/players/PlayerDelegate.h"
#include "ui/card/CardContainer.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/Image.h"
#include "ui/toolkit/Text.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace brivane {

/// The player view of every seat held by somebody other than the local user (the pooled view
/// "PlayerOppo"): on top of the shared PlayerBase, the name or the local user's remark, a
/// small face-down stack while the player is in the hand, the countdown ring while the
/// player thinks, the cards shown and the best hand's name at showdown.
class PlayerOppo : public ui::PooledView, public PlayerDelegate {
public:
    static inline const QString PoolName = QStringLiteral("PlayerOppo");
    static constexpr double FoldSeconds = 0.5;
    /// Spacing of the shown cards: the four of "omaha" overlap, each showing its corner.
    static constexpr double OmahaSpacing = -26;

    explicit PlayerOppo(QObject* owner);
    ~PlayerOppo() override;

    static ui::PoolTemplate Template();
    /// Takes the view from the pool under `seat` and binds it to `player`.
    static PlayerOppo* Init(std::shared_ptr<Player> player, Seat& seat);

    /// Shows the best hand's name instead of the player's name (nothing for a rank value
    /// without a name).
    void showCardType(int maxFiveRank);
    /// Shows the cards of the showdown; a list of face-down codes only takes the stack away.
    void showTheCards(const QList<int>& cards, bool anim);
    void showCards(const QList<int>& cards, bool anim);
    void hideCards();

    // PlayerDelegate.
    void MoveOut() override;
    void TurnTo(const QJsonObject& data, int left) override;
    void Fold() override;
    void SetFolded() override {}
    void ResetTime(int time) override;
    void Despawn() override;
    void ShowCard(const QList<int>& cards) override;
    void HandOver(const GameOverJson& data) override;
    void WinEnd() override;

    bool Activated() const { return activated_; }
    PlayerBase& Base() { return *base_; }

    ui::Text NameLabel, CardDesc;
    ui::View CardDescBanner, Cardfaces, cardParent, countdownSpin;
    std::vector<ui::Image> OmahaCards;
    std::vector<ui::View> cardPlaces;
    /// The turn ring: the avatar's own ring (`PlayerBase::Ring`), coloured as the time runs out.
    ui::Image Countdown;
    ParticleEffect countdownParticle;

protected:
    void OnDespawn() override;

private:
    void init(std::shared_ptr<Player> player, Seat& seat);
    /// Puts the face-down pair, the shown cards and the hand's name beside the avatar, on the
    /// side the seat's place calls for.
    void placeHand(SeatPosition side);
    void placeCardRow();
    void MakeShownCards();
    void StartCountdown(double left);
    void Step(double dt);
    /// Waits for the next change of the picture, then steps.
    void ScheduleStep();
    /// The seconds left at which the ring or the number next changes.
    double NextChangeAt() const;
    void EndCountdown();
    /// Tells the ring where its sparks are, so that a step repaints them with its end.
    void FollowEndWithSparks();
    /// The sparks at the ring's end with `fill` of the ring left, turned with it.
    void PlaceSparks(double fill);

    std::unique_ptr<PlayerBase> base_;
    std::shared_ptr<Player> player_;
    Seat* seat_ = nullptr;
    QPointF backsPosition_, cardsPosition_;
    std::vector<std::unique_ptr<CardContainer>> cardContainers_;
    bool activated_ = false;
    double time_ = 0, total_ = 0;
    double started_ = 0;         ///< the seconds left when the countdown started
    double shown_ = -1;          ///< the ring's fill last drawn (CircleMask::Stepped)
    std::int64_t steppedAt_ = 0; ///< the scheduler's time of the last step
    double sparksRadius_ = 0;    ///< from the ring's centre to the sparks' middle
    Disposable frames_;
};

} // namespace brivane
