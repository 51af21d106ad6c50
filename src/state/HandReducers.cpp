/*
 * Applies the events of a running hand to GameData: deals, turns, bets, folds, shown cards,
 * insurance and the result. A reducer reads its event's JSON, finds the player by seat or uid and
 * publishes the new values on the observable fields the views follow. Sounds and the highlight
 * delay leave through `data.Effects` instead. Within a reducer the order of the steps matters,
 * since a subscriber to one value may read the others.
 */
#include "state/HandReducers.h"

#include "cards/CardCodes.h"
#include "core/CShapeExtensions.h"
#include "state/ActionStateExt.h"
#include "state/GameData.h"
#include "state/Player.h"
#include "state/UserActionModel.h"

#include <algorithm>

namespace brivane {

using namespace brivane::CShapeExtensions;

namespace {

// The key in "deals" that holds the public cards; the other keys are read as seat numbers.
const QString kPublicKey = QStringLiteral("-1");

// A key that is not a number, or a seat without a player, is skipped. `SeeCardAnim` is set before
// the cards go out, so a subscriber of `Cards` finds the flag already up.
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

// The rank is stored first because the highlight is worked out from `MaxFiveRank`. An event with
// "maxFive" alone uses the rank kept from before, and one with neither key changes nothing.
void TakeBestHand(GameData& data, const json::Value& args) {
    if (args.contains(QLatin1String("maxFiveRank")))
        data.MaxFiveRank.Set(Int(args, u"maxFiveRank"));
    if (args.contains(QLatin1String("maxFive")))
        data.HighlightIndex.Set(
            CardCodes::ExtractHighlightCards(IL(args, u"maxFive"), data.MaxFiveRank.Value(), data.Type.Value()));
}

// The prize goes back onto the player's stack; the local player's is also the room's.
void TakeResult(GameData& data, Player& player, const GameOverJson& result) {
    // The prize is added to the stack as it stands: 1500 with a prize of 300 becomes 1800.
    // Applying the same result twice would therefore pay twice.
    const int bankroll = player.Bankroll.Value() + result.prize;
    player.Bankroll.Set(bankroll);
    if (data.IsMe(player.Uid))
        data.Bankroll.Set(bankroll);
    // Published after the stack, so a subscriber of `OverData` reads a bankroll that already
    // includes the prize.
    player.OverData.Set(result);
    if (result.bury_card)
        player.ActState.OnNext(ActionState::BuryCard);
}

// Clears only what belongs to the running hand; the cards and the result in `OverData` stay.
void EndHand(Player& player) {
    player.InGame = false;
    player.PrChips.Set(0);
    player.WinPercent.OnNext(-1);
}

} // namespace

// Three cards give 3 * 300 + 500 = 1400 ms and five give 2000 ms; two or fewer give the plain 500
// ms.
int HandReducers::HighlightDelay(qsizetype publicCards) {
    if (publicCards < 3)
        return HighlightDelayMs;
    // Integer division gives (10000 - 500) / 300 = 31 cards, so the longest delay is 31 * 300 +
    // 500 = 9800 ms. The count is limited before the cast to int, which keeps both the cast and
    // the product in range.
    const qsizetype cardsThatFit = (MaxHighlightDelayMs - HighlightDelayMs) / CardTurnMs;
    return static_cast<int>(std::min(publicCards, cardsThatFit)) * CardTurnMs + HighlightDelayMs;
}

void HandReducers::OnDeal(GameData& data, const RxData& e) {
    // Announced first, so a view holds back the best hand that this deal changes.
    // Qt's object: the seats are dealt in its key order.
    const QJsonObject deals = Dict(e.Data, u"deals");
    data.Effects.HighlightDelay.OnNext(HighlightDelay(GetIL(deals.value(kPublicKey)).size()));
    data.Pot.Set(Int(e.Data, u"pot"));
    // A deal without "pots" leaves the earlier pots in place.
    if (e.Data.contains(QLatin1String("pots"))) {
        data.SetPots(ToObjects(DL(e.Data, u"pots")));
    }
    data.PublicCardAnimState = true;
    // `PrChips` counts one betting round, so the bets are cleared before the new cards go out.
    for (const auto& [seat, player] : data.Players) {
        player->PrChips.Set(0);
        player->ChipsChange = false;
    }
    const int state = Int(e.Data, u"state");
    // Keys are ordered as text: "-1" comes before any digit, so the public cards are set before
    // the seats, and seat "10" is dealt before seat "2".
    for (auto it = deals.begin(); it != deals.end(); ++it) {
        const QList<int> cards = GetIL(it.value());
        // An empty list deals nothing: the seat or the board keeps the cards it has.
        if (cards.isEmpty())
            continue;
        if (it.key() == kPublicKey)
            data.setPbCards(cards, state);
        else
            DealSeat(data, it.key(), cards);
    }
    // Runs after the cards are set, so a subscriber to the highlight finds them in place.
    TakeBestHand(data, e.Data);
}

// A uid that is not found at the table leaves the turn where it was.
void HandReducers::OnMoveTurn(GameData& data, const RxData& e) {
    const QString uid = String(e.Data, u"uid");
    if (data.FindPlayerIndex(uid) >= 0)
        data.TurnUid = uid;
}

void HandReducers::OnFold(GameData& data, const RxData& e) {
    auto player = data.Players.TryGet(Int(e.Data, u"seat"));
    if (!player)
        return;
    (*player)->InGame = false;
    (*player)->ActState.OnNext(ActionState::Fold);
    data.Effects.Sound.OnNext(QStringLiteral("foldpai"));
}

// The pot is updated even when the seat has no player. The chips and the bankroll are the server's
// new totals and replace the old values, so nothing is added up here.
void HandReducers::OnBetAction(GameData& data, const RxData& e) {
    const auto action = ToObject<UserActionModel>(e.Data);
    data.Pot.Set(action.pot);
    auto player = data.Players.TryGet(action.seat);
    if (!player)
        return;
    (*player)->ChipsChange = true;
    (*player)->PrChips.Set(action.pr_chips);
    (*player)->Bankroll.Set(action.bankroll);
    // One reducer serves four events, and the event's name tells them apart. Call and raise send
    // no sound from here.
    const ActionState act = ActionStateExt::ToActionEnum(e.E);
    if (act == ActionState::Check)
        data.Effects.Sound.OnNext(QStringLiteral("check"));
    else if (act == ActionState::Allin)
        data.Effects.Sound.OnNext(QStringLiteral("allin"));
    (*player)->ActState.OnNext(act);
}

// Unlike in a deal, the list is published even when it is empty.
void HandReducers::OnSeeCard(GameData& data, const RxData& e) {
    if (auto player = data.Players.TryGet(Int(e.Data, u"seat"))) {
        (*player)->SeeCardAnim = true;
        (*player)->Cards.OnNext(IL(e.Data, u"cards"));
    }
}

void HandReducers::OnShowCard(GameData& data, const RxData& e) {
    const QList<int> cards = IL(e.Data, u"cards");
    // One code above 0 is enough to store the whole list. A list of zeros only is ignored, so
    // cards revealed earlier are not overwritten.
    if (std::any_of(cards.begin(), cards.end(), [](int c) { return c > 0; }))
        data.FindPlayer(String(e.Data, u"uid"))->RevealedCards = cards;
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
        // As in a deal, a key that is not a seat number is passed over and the remaining results
        // still count.
        if (!ok)
            continue;
        if (auto player = data.Players.TryGet(seat))
            TakeResult(data, **player, result);
    }
    const QJsonObject room = Dict(e.Data, u"room");
    data.Pot.Set(Int(room, u"pot"));
    data.SetPots(DL(room, u"pots"));
    // Last, as the seats did it after the pots were paid out.
    for (const auto& [seat, player] : data.Players)
        EndHand(*player);
}

} // namespace brivane
