#pragma once

#include "net/bus/InsuranceRecords.h"
#include "net/bus/RxData.h"

#include <QtGlobal>

namespace brivane {

class GameData;

/// Reducers of the hand in progress: cards dealt and seen, actions and the result. What the
/// views present of them (sounds, the highlight's delay) goes out on `GameData::Effects`.
class HandReducers {
public:
    /// Seconds one public card takes to turn; the highlight waits for every card.
    static constexpr int CardTurnMs = 300;
    /// The highlight delay of a deal without three or more public cards.
    static constexpr int HighlightDelayMs = 500;

    /// "deal": pot, hole and public cards and the best hand; the views show the best hand
    /// once the public cards have turned (`HighlightDelay`).
    static void OnDeal(GameData& data, const RxData& e);
    /// The highlight delay of a deal of `publicCards` public cards, in milliseconds.
    /// Capped at MaxHighlightDelayMs: a deal of absurdly many cards must not overflow.
    static int HighlightDelay(qsizetype publicCards);
    static constexpr int MaxHighlightDelayMs = 10000;
    /// "moveturn": the turn passes to a seated player.
    static void OnMoveTurn(GameData& data, const RxData& e);
    /// "fold".
    static void OnFold(GameData& data, const RxData& e);
    /// "call", "check", "raise", "all_in": the action is named by the event.
    static void OnBetAction(GameData& data, const RxData& e);
    /// "seecard": a player's cards are revealed.
    static void OnSeeCard(GameData& data, const RxData& e);
    /// "gameover": every player's result and prize, the room's pots, then the end of
    /// everybody's hand.
    static void OnGameOver(GameData& data, const RxData& e);
    /// "showcard": a player's hole cards turned up for everyone (kept as `RevealedCards`).
    static void OnShowCard(GameData& data, const RxData& e);
    /// The local user's own insurance offer, or a notice that somebody is buying: the
    /// insurance phase runs (the table falls silent).
    static void OnInsuranceOffer(GameData& data, const InsuranceOffer& offer);
    static void OnInsuranceNotice(GameData& data, const InsuranceNotice& notice);
};

} // namespace brivane
