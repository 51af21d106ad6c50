'use strict';

const { freshDeck, rankOf } = require('../cards');
const { evaluate, CATEGORY, CATEGORY_SHIFT } = require('../evaluator');
const { noLimit } = require('./limits');
const { HOLDEM } = require('./holdem');

// Short deck: the twos to fives are taken out (36 cards, six to ace). With fewer low cards a
// flush is rarer than a full house and beats it, and three of a kind beats a straight; the
// ace plays low only in A-6-7-8-9, the lowest straight. The category codes on the wire stay
// those of hold'em, so the client names the hands with its normal table.

const PLACE = {
  [CATEGORY.HIGH]: 1,
  [CATEGORY.PAIR]: 2,
  [CATEGORY.TWO_PAIR]: 3,
  [CATEGORY.STRAIGHT]: 4,
  [CATEGORY.THREE]: 5,
  [CATEGORY.FULL_HOUSE]: 6,
  [CATEGORY.FLUSH]: 7,
  [CATEGORY.FOUR]: 8,
  [CATEGORY.STRAIGHT_FLUSH]: 9,
  [CATEGORY.ROYAL_FLUSH]: 10,
};

const SHORT_ORDER = Object.freeze({ lowStraightTop: 9, place: (category) => PLACE[category] });

const STRENGTH = {
  [CATEGORY.HIGH]: 0.15,
  [CATEGORY.PAIR]: 0.45,
  [CATEGORY.TWO_PAIR]: 0.7,
  [CATEGORY.STRAIGHT]: 0.8,
  [CATEGORY.THREE]: 0.86,
  [CATEGORY.FULL_HOUSE]: 0.9,
  [CATEGORY.FLUSH]: 0.95,
  [CATEGORY.FOUR]: 0.98,
  [CATEGORY.STRAIGHT_FLUSH]: 1,
  [CATEGORY.ROYAL_FLUSH]: 1,
};

const SIX_PLUS = Object.freeze({
  ...HOLDEM,
  type: 'six_plus',
  categoryShift: CATEGORY_SHIFT,
  deck: () => freshDeck().filter((c) => rankOf(c) >= 6),
  evaluate: (hole, board) => (board.length ? evaluate([...hole, ...board], SHORT_ORDER) : null),
  strength: (best) => STRENGTH[best.category],
  maxBet: noLimit,
});

module.exports = { SIX_PLUS, SHORT_ORDER };
