/*
 * Shows one player at a seat and keeps the view in step with the game. The constructor loads the
 * template and builds the parts; Init binds a player, a seat and a delegate and then subscribes to
 * the bus and to the player's values. From there the handlers turn each change into labels,
 * badges, particles and timers, or pass it to the delegate. Reset undoes the binding, so that the
 * same view can take another player through Init. Describe rebuilds the spoken text from what
 * currently shows, so code that changes a part it reads calls it afterwards.
 */
#include "table/players/PlayerBase.h"

#include "betting/CurrentTurn.h"
#include "betting/OP.h"
#include "core/CShapeExtensions.h"
#include "core/Format.h"
#include "core/Log.h"
#include "core/Scheduler.h"
#include "net/bus/RxSubjects.h"
#include "state/GameData.h"
#include "state/MoreTimeModel.h"
#include "state/Player.h"
#include "table/ActionBadgeStyle.h"
#include "table/ChipsGo.h"
#include "table/ChipsGrp.h"
#include "table/Seat.h"
#include "table/players/PlayerDelegate.h"
#include "table/players/PlayersTemplate.h"
#include "ui/plugins/TablePlugins.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/Accessibility.h"
#include "ui/toolkit/PixelExact.h"
#include "ui/tween/TweenEngine.h"
#include "ui/tween/Tweens.h"

#include <QJsonDocument>

#include <algorithm>

using namespace brivane::CShapeExtensions;

namespace brivane {

using namespace ui;

namespace {
// The winnings banner rises onto the chip count's plate, which it replaces while it shows.
constexpr QPointF kBannerFrom{0, -99};
// On the plate, clear of the round picture above it.
constexpr QPointF kBannerTo{0, -62};
// The win percentage: beside the own seat's hole cards; on an opponent's picture, above the
// plate (beside the avatar it would cover the action badge, which stays up after an all-in).
constexpr QPointF kPercentSelf{191, -286};
constexpr QPointF kPercentOppo{0, -22};

QJsonObject ParseJson(const QString& json) {
    return QJsonDocument::fromJson(json.toUtf8()).object();
}
} // namespace

PlayerBase::PlayerBase(const View& parent) {
    // These only receive the named items: the effects are built from them after the load has
    // filled them in.
    ui::View winParticleItem, chipsParticleItem, allinParticleItem;
    ViewBase::Load(PlayersTemplate::Url(QStringLiteral("PlayerBase.qml")),
                   NameTable(QStringLiteral("PlayerBase"))
                       .Add(QStringLiteral("Avt"), Avt)
                       .Add(QStringLiteral("Circle"), Circle)
                       .Add(QStringLiteral("SpkText"), SpkText)
                       .Add(QStringLiteral("Volume"), Volume)
                       .Add(QStringLiteral("ScoreArea"), ScoreArea)
                       .Add(QStringLiteral("ScoreLabel"), ScoreLabel)
                       .Add(QStringLiteral("StateArea"), StateArea)
                       .Add(QStringLiteral("StateLabel"), StateLabel)
                       .Add(QStringLiteral("HandGo"), HandGo)
                       .Add(QStringLiteral("WinBanner"), WinBanner)
                       .Add(QStringLiteral("WinBg"), WinBg)
                       .Add(QStringLiteral("WinNumber"), WinNumber)
                       .Add(QStringLiteral("RankBadge"), RankBadge)
                       .Add(QStringLiteral("RankText"), RankText)
                       .Add(QStringLiteral("WinPercent"), WinPercent)
                       .Add(QStringLiteral("WinPercent/Bg"), WinPercentBg)
                       .Add(QStringLiteral("WinPercent/Text"), WinPercentText)
                       .Add(QStringLiteral("winParticle"), winParticleItem)
                       .Add(QStringLiteral("chipsParticle"), chipsParticleItem)
                       .Add(QStringLiteral("allinParticle"), allinParticleItem),
                   parent.Item());
    winParticle = ParticleEffect(winParticleItem);
    chipsParticle = ParticleEffect(chipsParticleItem);
    allinParticle = ParticleEffect(allinParticleItem);
    PlayerAct = std::make_unique<PlayerActGo>(Root());
    PlayerAct->AnimID = InstanceId();
    Ring = std::make_unique<CircleMask>(Avt);
    Picture = std::make_unique<Avatar>(Avt);
    // The ring's track, the picture and its frame are loaded at the size they are drawn: on a
    // screen that shows the table one to one they are copied, not smoothed, on every repaint.
    for (const View& holder : {Circle, Avt})
        for (int i = 0; i < holder.ChildCount(); ++i)
            PixelExact::Watch(holder.Child(i).Item());
}

PlayerBase::~PlayerBase() = default;

std::unique_ptr<PlayerBase> PlayerBase::Load(const View& parent) {
    std::unique_ptr<PlayerBase> base(new PlayerBase(parent));
    base->Root().SetAnchoredPosition({0, 0});
    base->Root().SetScale(1);
    return base;
}

double PlayerBase::BubbleTextShift(SeatPosition pos) {
    switch (pos) {
    case SeatPosition::TopLeft:
    case SeatPosition::Right:
        return -120;
    case SeatPosition::TopRight:
    case SeatPosition::Left:
        return 120;
    default:
        return 0;
    }
}

bool PlayerBase::IsMyTurn() const {
    // Without the check for an empty uid, a player who has none would count as on turn whenever
    // nobody is.
    return player_ && !player_->Uid.isEmpty() && CurrentTurn::Uid() == player_->Uid;
}

bool PlayerBase::IsLocal() const {
    return player_ && GameData::Shared().IsMe(player_->Uid);
}

bool PlayerBase::isSelfJson(const QString& json) const {
    // Audio and chat events on the bus reach the view of every bound player, so each view picks
    // out its own by uid.
    return player_ && String(ParseJson(json), u"uid") == player_->Uid;
}

// The seat and the delegate are kept as plain pointers, so both must outlive the binding, which
// ends with Reset.
void PlayerBase::Init(std::shared_ptr<Player> player, Seat& theSeat, PlayerDelegate& myDelegate) {
    player_ = std::move(player);
    theSeat_ = &theSeat;
    myDelegate_ = &myDelegate;
    setScoreText(player_->Bankroll.Value());
    Picture->Uid = player_->Uid;
    Picture->SetImage(player_->Avatar);
    PlayerAct->AnimID = AnimID();
    // The bubble is made once and survives Reset, so a reused view keeps the one it has.
    if (!bubble_)
        if (const auto& makeBubble = TablePlugins::Installed().ChatBubble)
            bubble_ = makeBubble(SpkText);
    // A player who is not in the running hand looks the same as one who has folded.
    if (GameData::Shared().InGame && !player_->InGame) {
        SetFolded();
        myDelegate_->SetFolded();
    }
    // This comes last because the handlers use the player, the seat and the delegate set above,
    // mostly without checking them.
    Subscribe();
}

void PlayerBase::Subscribe() {
    RxSubjects& bus = RxSubjects::Shared();
    Player& p = *player_;
    // Each subscription goes into `disposables`, which Reset clears before it drops the pointers
    // these handlers rely on.
    disposables += bus.ShowCard.Subscribe([this](const RxData& e) {
        if (String(e.Data, u"uid") != player_->Uid)
            return;
        player_->SeeCardAnim = true;
        myDelegate_->ShowCard(IL(e.Data, u"cards"));
    });
    disposables += bus.ShowAudio.Subscribe([this](const QString& json) {
        if (!isSelfJson(json))
            return;
        // The volume sign takes the place of the chip count until the matching HideAudio event.
        Volume.Show();
        ScoreLabel.Hide();
    });
    disposables += bus.HideAudio.Subscribe([this](const QString& json) {
        if (!isSelfJson(json))
            return;
        Volume.Hide();
        ScoreLabel.Show();
    });
    disposables += bus.SendChat.Subscribe([this](const QString& json) {
        if (!isSelfJson(json))
            return;
        if (bubble_)
            bubble_->ShowMessage(String(ParseJson(json), u"text"));
        else
            TablePlugins::Missing("ChatBubble");
    });
    disposables += theSeat_->SeatPos.Subscribe([this](const SeatPosition& pos) {
        PlayerAct->ChangePos(pos);
        if (bubble_)
            bubble_->ChangePos(IsLocal(), BubbleTextShift(pos));
        WinPercent.SetAnchoredPosition(IsLocal() ? kPercentSelf : kPercentOppo);
    });
    // A bet of 0 spawns no stack, but the description is still rebuilt so that the old bet is no
    // longer read out.
    disposables += p.PrChips.Subscribe([this](const int& chips) {
        if (chips != 0)
            setPrChips(chips);
        Describe();
    });
    disposables += p.Destroyed.Subscribe([this](const bool& destroyed) {
        if (destroyed)
            myDelegate_->Despawn();
    });
    disposables += p.PlayerStat.Subscribe([this](const PlayerState& state) {
        // Both signs are hidden first, so at most one shows and any other state leaves neither.
        HandGo.Hide();
        StateArea.Hide();
        if (state == PlayerState::Reserve)
            StateArea.Show();
        else if (state == PlayerState::Hanging)
            HandGo.Show();
    });
    disposables += p.ActState.Subscribe([this](const ActionState& state) { OnActState(state); });
    disposables += p.ReservedCD.Subscribe([this](const int& n) { OnReservedCD(n); });
    disposables += bus.GainChip.Subscribe([this](const GainChip& gain) { OnGainChip(gain); });
    disposables += p.Bankroll.Subscribe([this](const int& chips) { setScoreText(chips); });
    disposables += bus.MoveTurn.Subscribe([this](const RxData& e) { OnMoveTurn(e.Data); });
    disposables += bus.Moretime.Subscribe([this](const RxData& e) {
        const auto more = ToObject<MoreTimeModel>(e.Data);
        if (more.uid == player_->Uid && more.IsRound())
            myDelegate_->ResetTime(more.total);
    });
    disposables += bus.GameOver.Subscribe([this](const RxData&) { OnGameOver(); });
    disposables += p.Cards.Subscribe([this](const QList<int>& cards) {
        // A list of no cards or a single one is not shown.
        if (cards.size() > 1)
            myDelegate_->ShowCard(cards);
    });
    disposables += p.OverData.Subscribe([this](const std::optional<GameOverJson>& result) {
        if (result)
            OnResult(*result);
    });
    disposables += bus.MatchRank.Subscribe([this](const RxData&) {
        // The banner goes at once here, so its timer is dropped; otherwise it would run the same
        // ending a second time.
        bannerTimer_.Dispose();
        hideWinAnim();
    });
    disposables += p.Rank.Subscribe([this](const int& rank) {
        if (rank <= 0 || player_->readyState != 0)
            return;
        RankBadge.Show();
        RankText.SetRichText(QStringLiteral("第<size=42>%1</size>名").arg(rank));
    });
    disposables += p.WinPercent.Subscribe([this](const int& percent) { OnWinPercent(percent); });
}

void PlayerBase::Reset() {
    // Subscriptions and timers go first and the pointers last, so no event can reach a view that
    // is only half reset.
    disposables.Clear();
    bannerTimer_.Dispose();
    reserveTimer_.Dispose();
    chipsParticle.Stop();
    allinParticle.Stop();
    winParticle.Stop();
    if (TweenEngine::HasShared())
        Tweens::Kill(AnimID());
    Ring->Disable();
    WinBanner.Hide();
    // The tweens killed above may have left the banner half faded, so its alpha is put back by
    // hand.
    WinBanner.SetAlpha(1);
    // A fold or all-in left here would stop setAct from hiding the next player's badge.
    lastState_ = ActionState::None;
    ScoreArea.Show();
    ScoreArea.SetAlpha(1);
    PlayerAct->SetActive(false, false);
    Avt.SetAlpha(1);
    Circle.Show();
    RankBadge.Hide();
    Volume.Hide();
    ScoreLabel.Show();
    StateArea.Hide();
    HandGo.Hide();
    WinPercent.Hide();
    Picture->Uid.clear();
    player_.reset();
    theSeat_ = nullptr;
    myDelegate_ = nullptr;
}

void PlayerBase::setScoreText(int number) {
    // Only a zero can read as waiting, and only outside a match for a player who is not in the
    // hand; otherwise 0 is shown as a number.
    const bool show = number != 0 || (player_ && player_->InGame) || GameData::Shared().IsMatch();
    ScoreLabel.SetText(show ? _::Num2CnDigit(number) : QStringLiteral("等待"));
    Describe();
}

void PlayerBase::Describe() {
    if (!player_)
        return;
    // Who sits here, what they have and what they did: what a screen reader says of a seat.
    QString text = IsLocal() ? QStringLiteral("我") : GameData::Shared().GetRemarkOrName(player_->Uid, player_->Name);
    text += QStringLiteral("，筹码 ") + ScoreLabel.PlainText();
    // `lastState_` outlives the badge, so the action is read out only while the badge is showing.
    if (PlayerAct && PlayerAct->IsActive() && lastState_ != ActionState::None)
        text += QStringLiteral("，") + ActionBadgeStyle::Text(lastState_);
    if (const int bet = player_->PrChips.Value(); bet > 0)
        text += QStringLiteral("，下注 ") + _::Num2CnDigit(bet);
    if (IsMyTurn())
        text += QStringLiteral("，思考中");
    if (WinBanner.ActiveSelf())
        text += QStringLiteral("，本手 ") + WinNumber.PlainText();
    ui::Accessibility::Set(Root(), QAccessible::Grouping, text);
}

void PlayerBase::SetFolded() {
    Avt.SetAlpha(FoldedAlpha);
    ScoreArea.SetAlpha(FoldedAlpha);
}

void PlayerBase::dealAct(ActionState state) {
    // Set before setAct, which rebuilds the description from it.
    lastState_ = state;
    setAct(true, true);
    PlayerAct->SetAct(state);
    if (state == ActionState::Allin)
        allinParticle.Play();
    Describe();
}

void PlayerBase::setAct(bool active, bool anim) {
    // A fold or all-in badge ignores requests to hide it: it stays until another action replaces
    // the state or Reset clears it.
    const bool lasting = lastState_ == ActionState::Fold || lastState_ == ActionState::Allin;
    if (!active && lasting)
        return;
    PlayerAct->SetActive(active, anim);
    Describe();
}

void PlayerBase::setReserveCd(int number) {
    StateLabel.SetRichText(QStringLiteral("留座<b>%1s</b>").arg(number));
}

void PlayerBase::setPrChips(int) {
    if (!theSeat_)
        return;
    auto* stack = PoolMan::Spawn<ChipsGo>(ChipsGo::PoolName, theSeat_->Root());
    // When the pool gives no stack, the bet simply goes without chips.
    if (!stack)
        return;
    stack->Root().SetScale(1);
    stack->Root().SetAsLastSibling();
    stack->Create(*theSeat_, player_);
}

void PlayerBase::hideWinAnim() {
    winParticle.Stop();
    if (WinBanner.ActiveSelf()) {
        const View banner = WinBanner;
        const View score = ScoreArea;
        // The fade may finish after this view is destroyed. The callback therefore works on its
        // own copies of the two views and touches `this` only while the life token is still alive.
        const LifeToken::Watch alive = life_.Observe();
        Tweens::Fade(WinBanner, 0, BannerFade).SetTag(AnimID()).OnComplete([this, alive, banner, score] {
            banner.Hide();
            banner.SetAlpha(1);
            score.Show();
            if (!alive.expired())
                Describe(); // the result is no longer said with the seat
        });
    }
    // The delegate is told at once, not after the fade, and also when no banner was showing.
    if (myDelegate_)
        myDelegate_->WinEnd();
}

void PlayerBase::Despawn() {
    if (myDelegate_)
        myDelegate_->Despawn();
}

void PlayerBase::OnActState(ActionState state) {
    // None leaves the last badge and the remembered card count as they are.
    if (state == ActionState::None)
        return;
    if (state == ActionState::Fold) {
        SetFolded();
        myDelegate_->Fold();
    } else {
        myDelegate_->MoveOut();
    }
    dealAct(state);
    // OnMoveTurn compares this with the count at a later turn to see whether public cards have
    // come since the player acted.
    actCardsNumber_ = int(GameData::Shared().PublicCards.Count());
}

void PlayerBase::OnMoveTurn(const QJsonObject& event) {
    if (String(event, u"uid") == player_->Uid) {
        myDelegate_->TurnTo(event, GameData::Shared().ThinkTime);
        // The old badge goes without animation as the player's own turn starts, unless it is a
        // lasting one.
        setAct(false, false);
    } else {
        myDelegate_->MoveOut();
        // Other players' turns leave the badge up within a betting round. After an action with 3
        // public cards, a turn with 4 on the table hides it, as does an event that says cards were
        // dealt.
        if (Int(event, u"deal_card") == 1 || int(GameData::Shared().PublicCards.Count()) != actCardsNumber_)
            setAct(false, true);
    }
    // The auto-action offer of every turn is for the local player.
    if (player_ && IsLocal())
        player_->SetTrust(Dict(event, u"trust"));
}

void PlayerBase::OnGameOver() {
    myDelegate_->MoveOut();
    allinParticle.Stop();
    OP::Despawn();
}

void PlayerBase::OnReservedCD(int n) {
    // The old countdown ends before the test, so a value of 0 or less stops it.
    reserveTimer_.Dispose();
    if (n <= 0)
        return;
    setReserveCd(n);
    // The callback shares ownership of the count, which has to last from one tick to the next.
    auto left = std::make_shared<int>(n);
    reserveTimer_ = Scheduler::Shared().Every(1000, [this, left] {
        *left = std::max(*left - 1, 1);
        // The count never goes below 1: from 3 it shows 3, 2, 1 and then stays at 1 until the next
        // value or Reset.
        setReserveCd(*left);
    });
}

void PlayerBase::OnGainChip(const GainChip& gain) {
    // Without a chip group there is nothing to fly, and a gain of another uid belongs to another
    // view.
    if (!gain.Grp || gain.Uid != player_->Uid)
        return;
    const LifeToken::Watch alive = life_.Observe();
    const std::shared_ptr<Player> player = player_;
    gain.Grp->ToParent(Root(), [this, alive, player] {
        // The chips land later, when this view may be destroyed, reset, bound to another player or
        // hidden. The token is tested first, since the other tests read members. A burst that is
        // still playing is not restarted when further chips land.
        if (alive.expired() || player_ != player || !Root().ActiveInHierarchy() || chipsParticle.IsPlaying())
            return;
        const auto& result = player->OverData.Value();
        // Chips that arrive without an overall gain cause no burst.
        if (result && result->Gain() > 0)
            chipsParticle.Play();
    });
}

void PlayerBase::OnResult(const GameOverJson& result) {
    const int gain = result.Gain();
    if (gain > 0)
        winParticle.Play(true); // it plays on until the banner goes
    // The banner depends on the prize and the sparks on the gain: a prize of 40 with a gain of -10
    // shows the banner in its loss style, without sparks.
    if (result.prize > 0)
        ShowBanner(gain);
    myDelegate_->HandOver(result);
    // A timer left from an earlier result would take this banner down too soon.
    bannerTimer_.Dispose();
    if (!result.bury_card) // a buried hand's badge comes from the player's state
        setAct(false, true);
    bannerTimer_ = Scheduler::Shared().After(BannerMs, [this] {
        hideWinAnim();
        // This hides what the call above left out for a buried hand; a fold or all-in badge still
        // stays.
        setAct(false, true);
    });
}

void PlayerBase::ShowBanner(int gain) {
    WinBanner.Show();
    WinBanner.SetAlpha(0);
    Tweens::Fade(WinBanner, 1, BannerFade).SetTag(AnimID());
    WinBanner.SetAnchoredPosition(kBannerFrom);
    Tweens::Move(WinBanner, kBannerTo, BannerFade).SetTag(AnimID());
    const bool loss = gain < 0;
    // A loss drops the background and uses a larger number in its own colour; a gain of 0 counts
    // as no loss.
    WinBg.SetEnabled(!loss);
    WinNumber.SetFontSize(loss ? 42 : 36);
    WinNumber.SetColor(loss ? LossColor : GainColor);
    WinNumber.SetText(_::Number2Text(gain));
    // The chip count comes back when the fade in hideWinAnim completes, or with Reset.
    ScoreArea.Hide();
    // Called last because the description includes the banner's number once the banner is active.
    Describe();
}

void PlayerBase::OnWinPercent(int percent) {
    // -1 means there is no percentage to show, while 0 is a real value and appears as "0%".
    if (percent == -1) {
        WinPercent.Hide();
        return;
    }
    WinPercent.Show();
    WinPercentText.SetText(QString::number(percent) + QStringLiteral("%"));
    WinPercentBg.SetColor(PercentColor);
}

} // namespace brivane
