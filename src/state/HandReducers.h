#pragma once

#include "net/bus/InsuranceRecords.h"
#include "net/bus/RxData.h"

#include <QtGlobal>

namespace brivane {

class GameData;

/// Reducers of the hand in progress: cards dealt and seen, actions, the result, and the
/// app pause that cancels the deal's highlight timer.
class HandReducers {
public:
    /// Seconds one public card takes to turn; the highlight waits for every card.
    static constexpr int CardTurnMs = 300;
    /// The highlight delay of a deal without three or more public cards.
    static constexpr int HighlightDelayMs = 500;

    /// "deal": pot, hole and public cards; the best-hand highlight after the cards turned.
    static void OnDeal(GameData& data, const RxData& e);
    /// The highlight delay of a deal of `publicCards` public cards, in milliseconds.
    /// Capped at MaxHighlightDelayMs: a deal of absurdly many cards must not overflow.
    static int HighlightDelay(qsizetype publicCards);
    static constexpr int MaxHighlightDelayMs = 10000;
    /// "fold".
    static void OnFold(GameData& data, const RxData& e);
    /// "call", "check", "raise", "all_in": the action is named by the event.
    static void OnBetAction(GameData& data, const RxData& e);
    /// "seecard": a player's cards are revealed.
    static void OnSeeCard(GameData& data, const RxData& e);
    /// "gameover": every player's result, then the room's pots.
    static void OnGameOver(GameData& data, const RxData& e);
    /// The local user's own insurance offer, or a notice that somebody is buying: the
    /// insurance phase runs (the table falls silent).
    static void OnInsuranceOffer(GameData& data, const InsuranceOffer& offer);
    static void OnInsuranceNotice(GameData& data, const InsuranceNotice& notice);
    /// The app is paused (true) or resumed (false).
    static void OnGamePause(GameData& data, bool paused);
};

} // namespace brivane
