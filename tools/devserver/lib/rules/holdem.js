'use strict';

const { freshDeck } = require('../cards');
const { evaluate, CATEGORY, CATEGORY_SHIFT } = require('../evaluator');
const { noLimit } = require('./limits');

// No-limit hold'em: two hole cards, a five-card board in three streets, the best five of
// the seven cards.

const STRENGTH = {
  [CATEGORY.HIGH]: 0.15,
  [CATEGORY.PAIR]: 0.45,
  [CATEGORY.TWO_PAIR]: 0.7,
  [CATEGORY.THREE]: 0.8,
  [CATEGORY.STRAIGHT]: 0.86,
  [CATEGORY.FLUSH]: 0.9,
  [CATEGORY.FULL_HOUSE]: 0.95,
  [CATEGORY.FOUR]: 0.98,
  [CATEGORY.STRAIGHT_FLUSH]: 1,
  [CATEGORY.ROYAL_FLUSH]: 1,
};

const HOLDEM = Object.freeze({
  type: 'normal',
  holeCards: 2,
  /** Cards of each street after the hole cards: flop, turn, river. */
  streets: [3, 1, 1],
  categoryShift: CATEGORY_SHIFT,
  /** How much a made hand is worth to a bot, in [0, 1]. */
  strength: (best) => STRENGTH[best.category],
  deck: freshDeck,
  /** The best hand of hole cards and board: { value, category, cards }, or null before the flop. */
  evaluate: (hole, board) => (board.length ? evaluate([...hole, ...board]) : null),
  maxBet: noLimit,
  limitRule: 0,
});

module.exports = { HOLDEM };
