#include "table/players/PlayerOppo.h"

#include "cards/CardCodes.h"
#include "core/Scheduler.h"
#include "state/GameData.h"
#include "state/Player.h"
#include "table/Controller.h"
#include "table/Seat.h"
#include "table/TableGeometry.h"
#include "table/players/PlayersTemplate.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/Accessibility.h"
#include "ui/toolkit/G.h"
#include "ui/tween/TweenEngine.h"
#include "ui/tween/Tweens.h"
#include "ui/widgets/RingArc.h"

#include <QLineF>
#include <QMetaObject>
#include <QQuickItem>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brivane {

using namespace ui;

PlayerOppo::PlayerOppo(QObject* owner) {
    View baseObject, particle;
    Load(PlayersTemplate::Url(QStringLiteral("PlayerOppo.qml")),
         NameTable(PoolName)
             .Add(QStringLiteral("BaseObject"), baseObject)
             .Add(QStringLiteral("NameLabel"), NameLabel)
             .Add(QStringLiteral("CardDescBanner"), CardDescBanner)
             .Add(QStringLiteral("CardDesc"), CardDesc)
             .Add(QStringLiteral("Cardfaces"), Cardfaces)
             .AddList(QStringLiteral("Cardfaces/OmahaCards"), OmahaCards, 2)
             .Add(QStringLiteral("cardParent"), cardParent)
             .AddList(QStringLiteral("cardParent/CardPlace"), cardPlaces, 4)
             .Add(QStringLiteral("CountdownSpin"), countdownSpin)
             .Add(QStringLiteral("countdownParticle"), particle),
         nullptr, owner);
    countdownParticle = ParticleEffect(particle);
    ui::Accessibility::Set(Cardfaces, QAccessible::Graphic, QStringLiteral("暗牌"));
    base_ = PlayerBase::Load(baseObject);
    // The avatar's own turn ring is the one ring drawn; a second one here would repaint the
    // same arc at every step of the turn.
    Countdown = base_->Ring->Ring();
    Countdown.Hide();
    FollowEndWithSparks();
    // The face-down pair and the shown cards stay in front of the base: under its circle
    // they would lie beneath the avatar and its plate.
    // A row hidden with its table (a tournament's move) lays its cards out only once it shows;
    // its edge is placed again then, or a right-hand seat's cards would cover its avatar.
    if (QQuickItem* row = cardParent.Item())
        QObject::connect(row, &QQuickItem::widthChanged, row,
                         [this] { cardParent.SetAnchoredPosition(cardsPosition_); });
}

PlayerOppo::~PlayerOppo() = default;

void PlayerOppo::FollowEndWithSparks() {
    auto* ring = qobject_cast<ui::RingArc*>(Countdown.Item());
    const QQuickItem* sparks = countdownParticle.Item().Item();
    const QQuickItem* holder = countdownSpin.Item();
    if (!ring || !sparks || !holder)
        return;
    // Where the template puts them is where the end is at twelve o'clock; they go round
    // their holder's middle at that distance. They fly within their box's round.
    const QPointF middle(sparks->x() + sparks->width() / 2, sparks->y() + sparks->height() / 2);
    sparksRadius_ = QLineF(QPointF(holder->width() / 2, holder->height() / 2), middle).length();
    const QPointF onRing = ring->mapFromItem(holder, middle);
    ring->SetEndArea(QLineF(QPointF(ring->width() / 2, ring->height() / 2), onRing).length(),
                     std::max(sparks->width(), sparks->height()) / 2);
}

void PlayerOppo::PlaceSparks(double fill) {
    QQuickItem* sparks = countdownParticle.Item().Item();
    const QQuickItem* holder = countdownSpin.Item();
    if (!sparks || !holder)
        return;
    // Clockwise from twelve o'clock, as the ring empties.
    const double angle = fill * 2 * std::numbers::pi;
    const QPointF middle =
        QPointF(holder->width() / 2, holder->height() / 2) + sparksRadius_ * QPointF(std::sin(angle), -std::cos(angle));
    sparks->setPosition(middle - QPointF(sparks->width() / 2, sparks->height() / 2));
    countdownParticle.StepTo(started_ - time_, fill * 360);
}

PoolTemplate PlayerOppo::Template() {
    return {PoolName, [](QObject* owner) { return std::make_unique<PlayerOppo>(owner); }};
}

PlayerOppo* PlayerOppo::Init(std::shared_ptr<Player> player, Seat& seat) {
    auto* view = PoolMan::Spawn<PlayerOppo>(Template(), seat.Root());
    if (!view)
        return nullptr;
    view->Root().SetAnchoredPosition({0, 0});
    view->init(std::move(player), seat);
    return view;
}

void PlayerOppo::init(std::shared_ptr<Player> player, Seat& seat) {
    player_ = std::move(player);
    seat_ = &seat;
    base_->Init(player_, seat, *this);
    Cardfaces.SetActive(player_->InGame && !cardParent.ActiveSelf());
    GameData& room = GameData::Shared();
    disposables += player_->Countdown.Subscribe([this](const Player::RestoreData& restore) {
        if (restore.seconds > 0)
            TurnTo(restore.data, restore.seconds);
    });
    disposables += room.Type.Subscribe([this](const GameType& type) {
        const bool omaha = type == GameType::Omaha;
        for (const Image& card : OmahaCards)
            card.SetEnabled(omaha);
        cardParent.SetProperty("spacing", omaha ? OmahaSpacing : 0.0);
    });
    disposables += seat.SeatPos.Subscribe([this](const SeatPosition& side) { placeHand(side); });
    disposables += seat.LowerHalf.SubscribeChanges([this](const bool&) { placeHand(seat_->SeatPos.Value()); });
    disposables += room.UserRemarkMap.Subscribe([this](const QJsonObject&) {
        NameLabel.SetText(GameData::Shared().GetRemarkOrName(player_->Uid, player_->Name));
    });
}

void PlayerOppo::placeHand(SeatPosition side) {
    const bool belowMiddle = seat_ && seat_->realVector().y() < G::CanvasSize().height() / 2;
    const auto hand = TableGeometry::Hand(side, belowMiddle);
    backsPosition_ = hand.Backs;
    cardsPosition_ = hand.Cards;
    Cardfaces.SetAnchoredPosition(backsPosition_);
    cardParent.SetPivot(hand.CardsPivot);
    placeCardRow();
    CardDescBanner.SetAnchoredPosition(hand.Banner);
}

void PlayerOppo::placeCardRow() {
    // The row lays its cards out later; its size must be known before its edge is placed.
    if (QQuickItem* row = cardParent.Item())
        QMetaObject::invokeMethod(row, "forceLayout");
    cardParent.SetAnchoredPosition(cardsPosition_);
}

void PlayerOppo::showCardType(int maxFiveRank) {
    const QString name = CardCodes::GetCardDesc(maxFiveRank, GameData::Shared().Type.Value());
    if (name.isEmpty())
        return;
    CardDescBanner.Show();
    CardDescBanner.SetAlpha(1);
    CardDesc.SetText(name);
}

void PlayerOppo::showTheCards(const QList<int>& cards, bool anim) {
    if (cards.size() < 2)
        return;
    cardParent.SetAlpha(1);
    base_->PlayerAct->SetActive(false, true);
    Cardfaces.Hide();
    if (std::none_of(cards.begin(), cards.end(), [](int code) { return code > 0; }))
        return;
    cardParent.Show();
    showCards(cards, anim);
}

void PlayerOppo::MakeShownCards() {
    // Made at the seat's first showdown: most seats of a table just entered show no cards.
    if (!cardContainers_.empty())
        return;
    for (const View& place : cardPlaces)
        cardContainers_.push_back(std::make_unique<CardContainer>(place));
}

void PlayerOppo::showCards(const QList<int>& cards, bool anim) {
    MakeShownCards();
    for (int i = 0; i < cards.size() && i < int(cardContainers_.size()); ++i) {
        cardPlaces[std::size_t(i)].Show();
        cardContainers_[std::size_t(i)]->CardInstance()->Show(cards[i], anim);
    }
    placeCardRow();
}

void PlayerOppo::hideCards() {
    for (const auto& container : cardContainers_)
        container->CardInstance()->Turnback(false);
    for (const View& place : cardPlaces)
        place.Hide();
}

void PlayerOppo::MoveOut() {
    base_->Ring->Disable();
    activated_ = false; // the running countdown ends at its next step
    Countdown.Hide();
    base_->Describe();
}

void PlayerOppo::TurnTo(const QJsonObject&, int left) {
    EndCountdown();
    StartCountdown(left);
}

void PlayerOppo::StartCountdown(double left) {
    Countdown.Show();
    activated_ = true;
    time_ = started_ = left;
    shown_ = -1;
    total_ = std::max<double>(GameData::Shared().ThinkTime, left);
    Countdown.SetColor(CircleMask::RingColor(0));
    Countdown.SetFillAmount(total_ > 0 ? std::min(1.0, time_ / total_) : 0);
    base_->Ring->Number().Show();
    countdownParticle.Play(true);
    PlaceSparks(CircleMask::Stepped(total_ > 0 ? std::min(1.0, time_ / total_) : 0));
    steppedAt_ = Scheduler::Shared().NowMs();
    ScheduleStep();
}

double PlayerOppo::NextChangeAt() const {
    // The ring moves a whole step at a time (its colour with it) and the number counts whole
    // seconds: in between the picture stays as it is.
    const double steps = std::ceil(std::min(1.0, time_ / total_) * CircleMask::RingSteps);
    const double ringMoves = total_ * (steps - 1) / CircleMask::RingSteps;
    const double numberTurns = std::ceil(time_) - 1;
    return std::max({ringMoves, numberTurns, 0.0});
}

void PlayerOppo::ScheduleStep() {
    // Woken when the picture changes rather than at a fixed rate: a 15-second turn repaints
    // some 16 times a second, and the number turns on the second.
    const double wait = total_ > 0 && time_ > 0 ? (time_ - NextChangeAt()) * 1000 : 0;
    const int ms = std::max(1, static_cast<int>(std::ceil(wait)));
    frames_ = Scheduler::Shared().After(ms, [this] {
        const std::int64_t now = Scheduler::Shared().NowMs();
        Step(static_cast<double>(now - steppedAt_) / 1000);
        steppedAt_ = now;
    });
}

void PlayerOppo::Step(double dt) {
    if (time_ <= 0 || !activated_ || total_ <= 0) {
        EndCountdown();
        return;
    }
    time_ -= dt;
    const double p = std::min(1.0, time_ / total_);
    base_->Ring->SetFillAmount(p, time_); // which colours the ring by the time left
    // The ring's head and its sparks move with the ring, a step at a time.
    const double shown = CircleMask::Stepped(p);
    if (shown != shown_) {
        shown_ = shown;
        PlaceSparks(shown);
    }
    ScheduleStep();
}

void PlayerOppo::EndCountdown() {
    frames_.Dispose();
    activated_ = false;
    Countdown.Hide();
    countdownParticle.Stop();
}

void PlayerOppo::Fold() {
    MoveOut();
    const QPointF logo = Cardfaces.AnchoredPositionForScenePoint(Controller::FoldTarget());
    const QEasingCurve flash = Ease::Flash();
    const View stack = Cardfaces;
    Tweens::Move(Cardfaces, logo, FoldSeconds).SetEase(flash).SetTag(base_->AnimID());
    Tweens::Fade(Cardfaces, 0, FoldSeconds).SetEase(flash).SetTag(base_->AnimID()).OnComplete([stack] {
        stack.Hide();
    });
}

void PlayerOppo::ResetTime(int time) {
    TurnTo({}, time);
}

void PlayerOppo::Despawn() {
    PoolMan::Despawn(this);
}

void PlayerOppo::ShowCard(const QList<int>& cards) {
    showTheCards(cards, player_->SeeCardAnim);
}

void PlayerOppo::HandOver(const GameOverJson& data) {
    showTheCards(data.cards, true);
    showCardType(data.maxFiveRank);
}

void PlayerOppo::WinEnd() {
    const double fade = PlayerBase::BannerFade;
    Tweens::Fade(cardParent, 0, fade).SetTag(base_->AnimID());
    if (!CardDescBanner.ActiveSelf())
        return;
    const View banner = CardDescBanner;
    Tweens::Fade(CardDescBanner, 0, fade).SetTag(base_->AnimID()).OnComplete([banner] { banner.Hide(); });
}

void PlayerOppo::OnDespawn() {
    if (TweenEngine::HasShared())
        Tweens::Kill(base_->AnimID());
    CardDescBanner.Hide();
    Cardfaces.SetAnchoredPosition(backsPosition_);
    Cardfaces.SetAlpha(1);
    MoveOut();
    EndCountdown();
    hideCards();
    cardParent.Hide();
    NameLabel.Show();
    base_->Reset();
    player_.reset();
    seat_ = nullptr;
}

} // namespace brivane
