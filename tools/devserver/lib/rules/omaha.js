'use strict';

const { evaluateFive, combinations, best } = require('../evaluator');
const { potLimit } = require('./limits');
const { HOLDEM } = require('./holdem');

// Pot-limit omaha: four hole cards, and a hand is exactly two of them with exactly three of
// the board, so a flush or straight on the board plays for nobody who cannot add two cards.

/** The best hand of two hole cards and three board cards; null before the flop. */
function evaluateOmaha(hole, board) {
  if (hole.length < 2 || board.length < 3) return null;
  const hands = [];
  for (const two of combinations(hole, 2)) {
    for (const three of combinations(board, 3)) hands.push(evaluateFive([...two, ...three]));
  }
  return best(hands);
}

const OMAHA = Object.freeze({
  ...HOLDEM,
  type: 'omaha',
  holeCards: 4,
  evaluate: evaluateOmaha,
  maxBet: potLimit,
  // A pot-limit room has its limit rule on.
  limitRule: 1,
});

module.exports = { OMAHA, evaluateOmaha };
