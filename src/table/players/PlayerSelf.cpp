/*
 * Runs the local user's own seat: the hand, the action panel on a turn, the two automatic-action
 * buttons and the winner's banner. Init takes a view from the pool and binds it to a player; from
 * then on the shared base calls the PlayerDelegate steps, while subscriptions to the player and
 * the bus drive the rest. A turn arrives through TurnTo or through the player's Countdown, and
 * both end in turnTo, which opens the panel and then lets a chosen automatic action answer
 * instead. The choice lives in the player's Trust as a two-character flag, not in the view.
 * OnDespawn undoes the binding so that the view can serve another player.
 */
#include "table/players/PlayerSelf.h"

#include "betting/AutoAction.h"
#include "betting/OP.h"
#include "cards/CardCodes.h"
#include "core/Format.h"
#include "net/Connect.h"
#include "net/bus/RxSubjects.h"
#include "state/GameData.h"
#include "state/Player.h"
#include "table/Controller.h"
#include "table/HandHighlight.h"
#include "table/Seat.h"
#include "table/players/PlayersTemplate.h"
#include "table/players/SelfCards.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/Accessibility.h"
#include "ui/toolkit/G.h"
#include "ui/tween/TweenEngine.h"
#include "ui/tween/Tweens.h"

#include <algorithm>

namespace brivane {

using namespace ui;

PlayerSelf::PlayerSelf(QObject* owner) {
    View baseObject, winParticle;
    Load(PlayersTemplate::Url(QStringLiteral("PlayerSelf.qml")),
         NameTable(PoolName)
             .Add(QStringLiteral("BaseObject"), baseObject)
             .Add(QStringLiteral("ccParent"), ccParent)
             .Add(QStringLiteral("CardDesc"), CardDesc)
             .Add(QStringLiteral("AutoArea"), AutoArea)
             .AddList(QStringLiteral("AutoArea/AutoOpera"), AutoOperas, 2)
             .AddList(QStringLiteral("AutoArea/Selected"), AutoSelected, 2)
             .Add(QStringLiteral("AutoArea/Text"), AutoCallText)
             .Add(QStringLiteral("YouWin"), YouWin)
             .Add(QStringLiteral("WinParticle"), winParticle)
             .Add(QStringLiteral("BackGameBtn"), BackGameBtn),
         nullptr, owner);
    // Load fills the named views, so the particle effect, the base and the taps can only be made
    // after it.
    WinParticle = ParticleEffect(winParticle);
    base_ = PlayerBase::Load(baseObject);
    // Taps are connected once per view and outlive a binding, unlike the subscriptions that init
    // adds for each player. That is why toggleAutoBtns checks player_.
    if (AutoOperas.size() == 2) {
        taps_ += AutoOperas[0].OnClick([this] { AutoCheckOrFold(); });
        taps_ += AutoOperas[1].OnClick([this] { AutoCall(); });
    }
    taps_ += BackGameBtn.OnClick([this] { BackGame(); });
    ui::Accessibility::Set(BackGameBtn, QAccessible::Button, QStringLiteral("回到游戏"));
}

PlayerSelf::~PlayerSelf() = default;

PoolTemplate PlayerSelf::Template() {
    return {PoolName, [](QObject* owner) { return std::make_unique<PlayerSelf>(owner); }};
}

PlayerSelf* PlayerSelf::Init(std::shared_ptr<Player> player, Seat& seat) {
    auto* view = PoolMan::Spawn<PlayerSelf>(Template(), seat.Root());
    if (!view)
        return nullptr;
    view->Root().SetAnchoredPosition({0, 0});
    view->init(std::move(player), seat);
    return view;
}

// The cards are made before base_->Init hands this delegate to the shared part, because SetFolded
// and ShowCard do nothing while selfCards_ is null. The kind of hand is read from the room once,
// here, so a later change of game type does not rebuild it.
void PlayerSelf::init(std::shared_ptr<Player> player, Seat& seat) {
    player_ = std::move(player);
    GameData& room = GameData::Shared();
    const bool omaha = room.Type.Value() == GameType::Omaha;
    selfCards_ = SelfCards::Create(omaha ? SelfCards::Omaha() : SelfCards::Normal(), ccParent, player_);
    // The hand stays hidden until ShowCard has codes to show.
    if (selfCards_)
        selfCards_->Root().Hide();
    resetCards();
    base_->Init(player_, seat, *this);
    SubscribeAutoActions();
    SubscribeHand();
    RxSubjects& bus = RxSubjects::Shared();
    // Sent last, when the view is bound and subscribed, since listeners may react at once.
    // OnDespawn sends the matching Seating false.
    bus.ChangeVectorsByIndex.OnNext(room.MySeat());
    bus.Seating.OnNext(true);
}

void PlayerSelf::SubscribeAutoActions() {
    AutoDeposit& trust = player_->Trust;
    disposables += trust.ShouldShow.Subscribe([this](const bool& show) { AutoArea.SetActive(show); });
    // The marks follow the flag as the auto action reads it, so a cleared flag clears them.
    disposables += trust.SelectedFlag.Subscribe([this](const QString&) { ShowMarks(player_->Trust.FlagString()); });
    disposables += trust.CallNumber.Subscribe([this](const int& amount) { OnCallNumber(amount); });
    // A changed amount cancels a chosen call.
    disposables += trust.CallNumber.SubscribeChanges([this](const int&) {
        // Only a chosen call depends on the amount; "10" survives the change.
        if (player_->Trust.FlagString() == QLatin1String("01"))
            player_->Trust.SelectedFlag.Set(QStringLiteral("00"));
    });
    RxSubjects& bus = RxSubjects::Shared();
    disposables += bus.Deal.Subscribe([this](const RxData&) { player_->Trust.Hide(); });
    // This hides the area alone; the flag in Trust is left as it is.
    disposables += bus.GameOver.Subscribe([this](const RxData&) { AutoArea.Hide(); });
}

void PlayerSelf::ShowMarks(const QString& flag) {
    // Only the two flags the automatic play acts on are marked.
    if (AutoSelected.size() < 2)
        return;
    AutoSelected[0].SetActive(flag == QLatin1String("10"));
    AutoSelected[1].SetActive(flag == QLatin1String("01"));
    DescribeAutoButtons();
}

// Maps the amount to the second button's text: -1 is all-in, 0 an automatic check, a positive
// number a call of that size. Other negative values keep the previous text.
void PlayerSelf::OnCallNumber(int amount) {
    if (amount == -1) {
        AutoCallText.SetText(QStringLiteral("全下"));
        autoCallLabel_ = AutoCallText.PlainText();
    } else if (amount == 0) {
        AutoCallText.SetText(QStringLiteral("自动让牌"));
        autoCallLabel_ = AutoCallText.PlainText();
    } else if (amount > 0) {
        AutoCallText.SetRichText(QStringLiteral("跟注\n<size=40>%1</size>").arg(_::Num2CnDigit(amount)));
        // The spoken label is built separately because the visible text carries size markup and a
        // line break.
        autoCallLabel_ = QStringLiteral("跟注 ") + _::Num2CnDigit(amount);
    }
    DescribeAutoButtons();
}

// Reads the marks from the views themselves, so ShowMarks must set them before calling this. It
// runs after a change of either the marks or the amount, as both are part of the label.
void PlayerSelf::DescribeAutoButtons() {
    if (AutoOperas.size() < 2 || AutoSelected.size() < 2)
        return;
    const QString labels[] = {QStringLiteral("看或弃"), autoCallLabel_};
    for (std::size_t i = 0; i < 2; ++i)
        ui::Accessibility::Set(AutoOperas[i], QAccessible::CheckBox,
                               labels[i] + (AutoSelected[i].ActiveSelf() ? QStringLiteral("，已选") : QString()));
}

void PlayerSelf::SubscribeHand() {
    disposables += HandHighlight::Follow(
        [this](int rank) {
            // Rank 0 means there is no hand to name: the label is emptied and hidden.
            const QString name = rank == 0 ? QString() : CardCodes::GetCardDesc(rank, GameData::Shared().Type.Value());
            CardDesc.SetActive(rank != 0);
            CardDesc.SetText(name);
        },
        [this](const QList<int>& indices) {
            if (selfCards_)
                Card::HighlightCards(selfCards_->Cards(), indices);
        });
    // A countdown restored from the player's record goes through turnTo with restore set, which
    // keeps it silent. Zero or fewer seconds means no turn is running, so the panel goes.
    disposables += player_->Countdown.Subscribe([this](const Player::RestoreData& restore) {
        if (restore.seconds <= 0)
            OP::Despawn();
        else
            turnTo(restore.data, restore.seconds, restore.BuyTimeCost, true);
    });
    disposables += player_->PlayerStat.Subscribe([this](const PlayerState& state) {
        // A hanging player cannot act: the panel gives way to the avatar circle and the return
        // button. In Reserve only the button shows; any other state hides it.
        if (state == PlayerState::Hanging) {
            BackGameBtn.Show();
            OP::Despawn();
            base_->Circle.Show();
            return;
        }
        BackGameBtn.SetActive(state == PlayerState::Reserve);
    });
}

// Puts the hand back in its resting place, undoing the parent, position, alpha and scale that the
// fold animation changes. The width is measured first because both position and scale depend on
// it.
void PlayerSelf::resetCards() {
    if (!selfCards_)
        return;
    const View cards = selfCards_->Root();
    cards.SetParent(ccParent, false);
    const double width = cards.Item() ? cards.Item()->width() : 0;
    cards.SetAnchoredPosition(CardsPositionFor(width));
    cards.SetAlpha(1);
    cards.SetScale(CardsScaleFor(width));
}

// Shrinks a wide hand to fit CardsRoom but never enlarges it past CardsScale. With a room of 300,
// a width of 400 gives at most 0.75. An unknown width of 0 skips the division.
double PlayerSelf::CardsScaleFor(double width) {
    return width > 0 ? std::min(CardsScale, CardsRoom / width) : CardsScale;
}

// Adds half the scaled width to CardsLeft, so hands of different widths start at the same left
// edge when placed by their middle. A scaled width of 300 gives CardsLeft + 150.
QPointF PlayerSelf::CardsPositionFor(double width) {
    return {CardsLeft + width * CardsScaleFor(width) / 2, CardsHeight};
}

// Flips one choice and clears the other, so at most one is set. From "10", index 1 gives "01",
// while index 0 gives "00".
void PlayerSelf::toggleAutoBtns(int index) {
    if (!player_ || index < 0 || index > 1)
        return;
    // Pads or cuts the flag to exactly two characters, which makes the indexing below valid; an
    // empty flag becomes "00".
    QString flag = player_->Trust.FlagString().rightJustified(2, QLatin1Char('0')).right(2);
    flag[index] = flag[index] == QLatin1Char('1') ? QLatin1Char('0') : QLatin1Char('1');
    flag[1 - index] = QLatin1Char('0');
    player_->Trust.SelectedFlag.Set(flag);
}

void PlayerSelf::BackGame() {
    if (!Connect::HasShared())
        return;
    // The state changes only once the answer arrives. The handler looks the player up again and
    // does not capture this, as the view may be back in its pool by then.
    Connect::Shared().Emit(QJsonObject{{"f", "ready"}}, Connect::AnswerHandler([](const QJsonObject&, int) {
                               const std::shared_ptr<Player> me = GameData::Shared().GetMyPlayer();
                               if (me->IsValid())
                                   me->SetState(PlayerState::Normal, 0);
                           }),
                           Connect::ErrorHandler{}, Connect::kTimeoutSeconds);
}

void PlayerSelf::showOP(const QJsonObject& data, int left, int buyTimeCost) {
    // A turn can still arrive for a view that has gone back to the pool; it must not open the
    // panel.
    if (!IsSpawned())
        return;
    opMono_ = OP::Spawn();
    if (!opMono_)
        return;
    opMono_->StartWithCmds(data, left, buyTimeCost);
    // The panel replaces the avatar circle during the turn; MoveOut brings the circle back.
    base_->Circle.Hide();
}

// Opens the panel first, then asks AutoAction whether the chosen flag answers this offer. If it
// does, the panel is taken away and the action is sent at once, on a restored turn too. Otherwise
// the user decides, and only a fresh turn plays the sound and is announced.
void PlayerSelf::turnTo(const QJsonObject& dict, int left, int buyTimeCost, bool restore) {
    showOP(dict, left, buyTimeCost);
    const AutoAction::Play play =
        AutoAction::Decide(player_->Trust.FlagString(), player_->Trust.CallNumber.Value(), TurnOffer::FromTurn(dict));
    switch (play) {
    case AutoAction::Play::Check:
        OP::Despawn();
        OP::OPS::Check();
        break;
    case AutoAction::Play::Fold:
        OP::Despawn();
        OP::OPS::Fold();
        break;
    case AutoAction::Play::Call:
        OP::Despawn();
        OP::OPS::Call();
        break;
    case AutoAction::Play::AllIn:
        OP::Despawn();
        OP::OPS::AllIn();
        break;
    case AutoAction::Play::None:
        if (!restore) {
            G::PlaySound(QStringLiteral("on_turn"));
            if (OP* panel = OP::Instance())
                ui::Accessibility::Announce(panel->Root(), panel->TurnAnnouncement());
        }
        break;
    }
    // A choice serves one turn. It is cleared after Decide has read it, and the subscription to
    // the flag then removes the marks.
    player_->Trust.SelectedFlag.Set(QStringLiteral("00"));
}

void PlayerSelf::MoveOut() {
    OP::Despawn();
    base_->Circle.Show();
}

void PlayerSelf::TurnTo(const QJsonObject& data, int left) {
    turnTo(data, left, GameData::Shared().buyTimeFee, false);
}

void PlayerSelf::Fold() {
    MoveOut();
    PlayFoldAnimation();
}

void PlayerSelf::PlayFoldAnimation() {
    if (!selfCards_)
        return;
    const View cards = selfCards_->Root();
    // Moves the hand to the canvas, keeping its place on screen. This must come before the target
    // is computed, because an anchored position is relative to the parent.
    cards.SetParent(G::UICvs(), true);
    const QPointF logo = cards.AnchoredPositionForScenePoint(Controller::FoldTarget());
    const QEasingCurve flash = Ease::Flash();
    const TweenTag tag = base_->AnimID();
    Tweens::Scale(cards, FoldScale, FoldSeconds).SetEase(flash).SetTag(tag);
    Tweens::Fade(cards, FoldScale, FoldSeconds).SetEase(flash).SetTag(tag);
    const LifeToken::Watch alive = life_.Observe();
    Tweens::Move(cards, logo, FoldSeconds).SetEase(flash).SetTag(tag).OnComplete([this, alive] {
        // The view may be destroyed, or its cards given back, before the flight ends; the watch
        // covers the first case and the null check the second.
        if (alive.expired() || !selfCards_)
            return;
        // After the flight the hand returns to its place, darkened, so the user still sees what
        // was folded.
        resetCards();
        selfCards_->Darken();
    });
}

void PlayerSelf::SetFolded() {
    if (selfCards_)
        selfCards_->Darken();
}

void PlayerSelf::ResetTime(int time) {
    if (opMono_)
        opMono_->Reset(time);
}

void PlayerSelf::Despawn() {
    PoolMan::Despawn(this);
}

void PlayerSelf::ShowCard(const QList<int>& cards) {
    if (!selfCards_)
        return;
    selfCards_->Root().Show();
    // Without animation, cards and darkening are set in one call; the animated path shows the
    // cards first and darkens them afterwards. Either way a player out of the hand gets dark
    // cards.
    if (!player_->SeeCardAnim) {
        selfCards_->ShowIfDarken(cards, !player_->InGame);
        return;
    }
    selfCards_->Show(cards);
    if (!player_->InGame)
        selfCards_->Darken();
}

void PlayerSelf::HandOver(const GameOverJson& data) {
    // Set before ShowCard, which reads it to choose the animated path.
    player_->SeeCardAnim = true;
    ShowCard(data.cards);
    // Breaking even counts as no win, so the banner needs a gain above zero.
    if (data.Gain() <= 0)
        return;
    YouWin.SetScale(0);
    YouWin.SetAlpha(1);
    YouWin.Show();
    Tweens::Scale(YouWin, 1, WinSeconds).SetEase(QEasingCurve::OutBounce).SetTag(base_->AnimID());
    WinParticle.Play();
}

void PlayerSelf::WinEnd() {
    // The step also comes after hands without a win, when there is no banner to fade.
    if (!YouWin.ActiveSelf())
        return;
    const View banner = YouWin;
    Tweens::Fade(YouWin, 0, PlayerBase::BannerFade).SetTag(base_->AnimID()).OnComplete([banner] {
        banner.Hide();
        banner.SetAlpha(1);
    });
}

void PlayerSelf::OnDespawn() {
    // Running tweens are stopped first, or they would go on moving views already reset for the
    // next player. The engine itself may be gone at shutdown.
    if (TweenEngine::HasShared())
        Tweens::Kill(base_->AnimID());
    RxSubjects::Shared().Seating.OnNext(false);
    YouWin.Hide();
    YouWin.SetAlpha(1);
    WinParticle.Stop();
    CardDesc.Hide();
    AutoArea.Hide();
    ShowMarks(QString());
    // The member is emptied before the cards are given back, so callbacks find null. A fold cut
    // short leaves the cards on the canvas, hence the return to ccParent first.
    if (SelfCards* cards = std::exchange(selfCards_, nullptr)) {
        cards->Root().SetParent(ccParent, false);
        cards->Despawn();
    }
    OP::Despawn();
    opMono_ = nullptr;
    base_->Reset();
    player_.reset();
}

} // namespace brivane
