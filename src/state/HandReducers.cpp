#include "state/HandReducers.h"

#include "cards/CardCodes.h"
#include "core/CShapeExtensions.h"
#include "core/Scheduler.h"
#include "state/ActionStateExt.h"
#include "state/GameData.h"
#include "state/ISoundPlayer.h"
#include "state/Player.h"
#include "state/UserActionModel.h"

#include <algorithm>

namespace brivane {

using namespace brivane::CShapeExtensions;

namespace {

const QString kPublicKey = QStringLiteral("-1");

void DealSeat(GameData& data, const QString& key, const QList<int>& cards) {
    bool ok = false;
    const int seat = key.toInt(&ok);
    if (!ok)
        return;
    if (auto player = data.Players.TryGet(seat)) {
        (*player)->SeeCardAnim = true;
        (*player)->Cards.OnNext(cards);
    }
}

// Reads what the highlight needs now: the event may be long gone when the timer fires.
void ScheduleHighlight(GameData& data, const QJsonObject& args, qsizetype publicCards) {
    const bool hasRank = args.contains(QLatin1String("maxFiveRank"));
    const int rank = Int(args, u"maxFiveRank");
    const bool hasFive = args.contains(QLatin1String("maxFive"));
    const QList<int> maxFive = IL(args, u"maxFive");
    data.disposable +=
        Scheduler::Shared().After(HandReducers::HighlightDelay(publicCards), [&data, hasRank, rank, hasFive, maxFive] {
            if (hasRank)
                data.MaxFiveRank.Set(rank);
            if (hasFive)
                data.HighlightIndex.Set(
                    CardCodes::ExtractHighlightCards(maxFive, data.MaxFiveRank.Value(), data.Type.Value()));
        });
}

} // namespace

int HandReducers::HighlightDelay(qsizetype publicCards) {
    if (publicCards < 3)
        return HighlightDelayMs;
    const qsizetype cardsThatFit = (MaxHighlightDelayMs - HighlightDelayMs) / CardTurnMs;
    return static_cast<int>(std::min(publicCards, cardsThatFit)) * CardTurnMs + HighlightDelayMs;
}

void HandReducers::OnDeal(GameData& data, const RxData& e) {
    data.Pot.Set(Int(e.Data, u"pot"));
    if (e.Data.contains(QLatin1String("pots"))) {
        data.SetPots(DL(e.Data, u"pots"));
    }
    data.PublicCardAnimState = true;
    for (const auto& [seat, player] : data.Players) {
        player->PrChips.Set(0);
        player->ChipsChange = false;
    }
    const QJsonObject deals = Dict(e.Data, u"deals");
    const int state = Int(e.Data, u"state");
    for (auto it = deals.begin(); it != deals.end(); ++it) {
        const QList<int> cards = GetIL(it.value());
        if (cards.isEmpty())
            continue;
        if (it.key() == kPublicKey)
            data.setPbCards(cards, state);
        else
            DealSeat(data, it.key(), cards);
    }
    ScheduleHighlight(data, e.Data, GetIL(deals.value(kPublicKey)).size());
}

void HandReducers::OnFold(GameData& data, const RxData& e) {
    auto player = data.Players.TryGet(Int(e.Data, u"seat"));
    if (!player)
        return;
    (*player)->InGame = false;
    (*player)->ActState.OnNext(ActionState::Fold);
    ISoundPlayer::Play(QStringLiteral("foldpai"));
}

void HandReducers::OnBetAction(GameData& data, const RxData& e) {
    const auto action = ToObject<UserActionModel>(e.Data);
    data.Pot.Set(action.pot);
    auto player = data.Players.TryGet(action.seat);
    if (!player)
        return;
    (*player)->ChipsChange = true;
    (*player)->PrChips.Set(action.pr_chips);
    (*player)->Bankroll.Set(action.bankroll);
    const ActionState act = ActionStateExt::ToActionEnum(e.E);
    if (act == ActionState::Check)
        ISoundPlayer::Play(QStringLiteral("check"));
    else if (act == ActionState::Allin)
        ISoundPlayer::Play(QStringLiteral("allin"));
    (*player)->ActState.OnNext(act);
}

void HandReducers::OnSeeCard(GameData& data, const RxData& e) {
    if (auto player = data.Players.TryGet(Int(e.Data, u"seat"))) {
        (*player)->SeeCardAnim = true;
        (*player)->Cards.OnNext(IL(e.Data, u"cards"));
    }
}

void HandReducers::OnInsuranceOffer(GameData& data, const InsuranceOffer& offer) {
    if (offer.ForBuyer)
        data.InsuranceState.Set(true);
}

void HandReducers::OnInsuranceNotice(GameData& data, const InsuranceNotice& notice) {
    constexpr int kBuying = 3;
    if (notice.Type == kBuying)
        data.InsuranceState.Set(true);
}

void HandReducers::OnGameOver(GameData& data, const RxData& e) {
    data.InGame = false;
    if (data.NeedInsurance.Value())
        data.InsuranceState.Set(false);
    const QJsonObject scores = Dict(e.Data, u"scorelist");
    for (auto it = scores.begin(); it != scores.end(); ++it) {
        if (!it.value().isObject())
            continue;
        const GameOverJson result = GameOverJson::FromJson(it.value().toObject());
        bool ok = false;
        const int seat = it.key().toInt(&ok);
        if (!ok)
            continue;
        if (auto player = data.Players.TryGet(seat))
            (*player)->OverData.Set(result);
    }
    const QJsonObject room = Dict(e.Data, u"room");
    data.Pot.Set(Int(room, u"pot"));
    data.SetPots(DL(room, u"pots"));
}

void HandReducers::OnGamePause(GameData& data, bool paused) {
    if (paused)
        data.disposable.Clear();
}

} // namespace brivane
