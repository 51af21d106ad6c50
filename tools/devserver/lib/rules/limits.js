'use strict';

// Betting limits: the largest bet total a player may make now. The smallest is the same in
// every limit (the current bet plus the last full raise), so only the top differs.

/** No limit: everything the player has. */
function noLimit(hand, p) {
  return p.bet + p.stack;
}

/**
 * Pot limit: a raise may add at most the pot after calling, so the largest total is the
 * current bet plus the pot once the call is in (every bet still in front of the players
 * counts towards that pot).
 */
function potLimit(hand, p) {
  const toCall = Math.max(0, hand.currentBet - p.bet);
  const potAfterCall = hand.totalPot() + toCall;
  return Math.min(p.bet + p.stack, hand.currentBet + potAfterCall);
}

module.exports = { noLimit, potLimit };
